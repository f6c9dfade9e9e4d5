/*
 * Lays out the damage ranking and the running activities on the wire. One list routine serves both
 * ranking records, so a change to it or to the line layout reaches both.
 */
#include "game/protocol/WorldBossRecords.h"

#include <limits>

#include "game/protocol/WireFields.h"

void PlayerHitBossInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_PlayerID, m_strText1, m_llDamage, m_Value1, m_Byte, m_fDamageShare, m_strText2, m_Value2,
                  m_Rank);
}

bool SerializeHitBossList(CSerializer& ar, std::vector<PlayerHitBossInfo>& list) {
  if (ar.IsLoading()) {
    list.clear();
  }
  return SerializeList<int>(ar, list);
}

void SHitBossSortInfo::Serialize(CSerializer& ar) {
  m_Self.Serialize(ar);
  SerializeHitBossList(ar, m_Sort.m_List);
}

void SRefreshNewActivitySync::Serialize(CSerializer& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<int>(m_Activities.size());
    for (const auto& entry : m_Activities) {
      ar << entry.first;
    }
    return;
  }
  m_Activities.clear();
  int count = 0;
  if (!ReadArchiveCount(ar, count, std::numeric_limits<int>::max())) {
    return;
  }
  for (int i = 0; i < count; ++i) {
    uint32_t id = 0;
    ar >> id;
    // Checked before the insert, so a record cut short adds no activity with id 0.
    if (ar.IsFailed()) {
      return;
    }
    m_Activities[id] = 0;
  }
}
