/*
 * Moves the silver, vigor gift and vigor cost messages to and from the archive, and turns a cost
 * from the received table into display text.
 */
#include "game/protocol/VigorRecords.h"

#include "game/data/TextFormat.h"
#include "game/protocol/WireFields.h"

void S_GS_C_ZhaoCaiShenFu::Serialize(CSerializer& ar) { SerializeFields(ar, m_UsesLeft, m_IngotCost, m_SilverBase); }

void S_GS_C_Vigor::Serialize(CSerializer& ar) { SerializeFields(ar, m_VigorAmount, m_GiftIndex); }

void SCC2GS_Vigor::Serialize(CSerializer& ar) { SerializeValue(ar, m_GiftIndex); }

void VigorConsumeInfo::Serialize(CSerializer& ar) {
  SerializeValue(ar, m_Selector);
  // All nine rows travel whatever m_Selector says; of m_A, just the first nine entries are used.
  for (int kind = 0; kind < kKindCount; ++kind) {
    SerializeFields(ar, m_A[kind], m_B[kind], m_C[kind], m_D[kind], m_E[kind]);
  }
}

std::string VigorConsumeInfo::GetConsumeVigorText(uint8_t kind) const {
  // Guards the array index: kind 9 gives an empty string, while kind 3 with m_C[3] = 20 gives
  // "本次消耗20体力".
  if (kind >= kKindCount) {
    return {};
  }
  return FormatToBuffer("本次消耗%d体力", static_cast<int>(m_C[kind]));
}
