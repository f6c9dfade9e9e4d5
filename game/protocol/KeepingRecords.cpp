/*
 * Transfers the card records in both directions, with the open flag deciding whether day states
 * follow.
 */
#include "game/protocol/KeepingRecords.h"

#include "game/protocol/WireFields.h"

void SGodKeeping::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_bOpen, m_Days);
  // On loading, this tests the flag just read; a closed card leaves m_DayState as it was.
  if (m_bOpen != 0) {
    SerializeFields(ar, m_DayState);
  }
}

void SGS2CC_Keeping_Init::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_HasCard, m_CanCollectToday, m_Price, m_Multiple, m_IngotsAtOnce, m_YuanBao, m_Byte3,
                   m_Byte4);
  if (ar.IsStoring()) {
    ar << static_cast<uint8_t>(kMarkCount);
    SerializeFields(ar, m_Marks);
    return;
  }
  uint8_t count = 0;
  if (!ReadArchiveCount(ar, count, UINT8_MAX)) {
    return;
  }
  // With a count of 12, marks 10 and 11 are still consumed but not stored.
  for (int i = 0; i < count; ++i) {
    uint8_t mark = 0;
    ar >> mark;
    if (i < kMarkCount) {
      m_Marks[i] = mark;
    }
  }
}
