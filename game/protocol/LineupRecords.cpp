/*
 * Transfers the line-up and the move request, and looks up positions and slots within the fixed
 * six-entry arrays.
 */
#include "game/protocol/LineupRecords.h"

#include <algorithm>

#include "game/protocol/WireFields.h"

void SGodLineupSInfo::Serialize(CSerializer& ar) {
  uint8_t count = std::min<uint8_t>(m_Count, kSlotCount);
  SerializeFields(ar, m_OtherPlayer, count);
  // Loading has replaced the count, so it is bounded again: 9 becomes 6, keeping the last index at
  // 5.
  count = std::min<uint8_t>(count, kSlotCount);
  if (ar.IsLoading()) {
    m_Count = count;
  }
  for (int i = 0; i < count; ++i) {
    SerializeFields(ar, m_IDs[i], m_Pos[i]);
  }
}

uint8_t SGodLineupSInfo::GetPosValue(int slot) const { return IsValidPos(slot) ? m_Pos[slot] : kNone; }

uint8_t SGodLineupSInfo::GetSlotOfPos(uint8_t pos) const {
  // Unused slots keep default positions: with m_Count 2, position 4 gives 255 although m_Pos[4]
  // starts as 4.
  const int count = std::min<int>(m_Count, kSlotCount);
  for (int i = 0; i < count; ++i) {
    if (m_Pos[i] == pos) {
      return static_cast<uint8_t>(i);
    }
  }
  return kNone;
}

void S_C_GS_GodLineupChange::Serialize(CSerializer& ar) { SerializeFields(ar, m_BuddyID, m_FromPos, m_ToPos); }
