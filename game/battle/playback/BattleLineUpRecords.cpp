/*
 * Moves the two line-up messages through an archive with one routine per record for both
 * directions, so the order of the calls is the wire order: the byte, side 0, side 1, and for the
 * prepare record its values last.
 */
#include "game/battle/playback/BattleLineUpRecords.h"

#include "game/net/ArchiveContainers.h"

namespace {

// Both fighter lists, each a byte count and its companion records.
void SerializeSides(CSerializer& ar, std::vector<SActBuddyInfo>& side0, std::vector<SActBuddyInfo>& side1) {
  if (!ar.IsStoring()) {
    // Reading replaces both lists, so a reused record keeps no fighters of an earlier message.
    side0.clear();
    side1.clear();
  }
  SerializeList<uint8_t>(ar, side0);
  SerializeList<uint8_t>(ar, side1);
}

}  // namespace

void SGodBattleNew_Begin::Clear() {
  m_Byte1 = 0;
  m_Side0.clear();
  m_Side1.clear();
}

void SGodBattleNew_Begin::Serialize(CSerializer& ar) {
  SerializeValue(ar, m_Byte1);
  SerializeSides(ar, m_Side0, m_Side1);
}

void SGodBattleNew_Prepare::Clear() {
  m_Side0.clear();
  m_Side1.clear();
  m_Values.Clear();
  m_Byte1 = 0;
}

void SGodBattleNew_Prepare::Serialize(CSerializer& ar) {
  SerializeValue(ar, m_Byte1);
  SerializeSides(ar, m_Side0, m_Side1);
  m_Values.Serialize(ar);
}
