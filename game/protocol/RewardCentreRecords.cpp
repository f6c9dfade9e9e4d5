/*
 * Fixes the field order of the reward messages, shared by reading and writing.
 */
#include "game/protocol/RewardCentreRecords.h"

#include "game/protocol/WireFields.h"

void SJiangLiInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_RewardID, m_Kind, m_Name, m_Description, m_Icon, m_Reached, m_CurrentValue, m_TargetValue);
}

void S_GS_C_JiangLiNumber::Serialize(CSerializer& ar) { SerializeValue(ar, m_ReadyCount); }

void S_GS_C_JiangLiList::Serialize(CSerializer& ar) {
  if (ar.IsLoading()) {
    // Cleared only when loading, since storing still needs the entries; the clear drops the
    // earlier list before the new one is read.
    m_Rewards.clear();
  }
  SerializeList<uint32_t>(ar, m_Rewards);
}

void S_GS_C_JiangLiAward::Serialize(CSerializer& ar) { SerializeFields(ar, m_ClaimedID, m_FollowUp); }

void SCC2GS_RequestAward::Serialize(CSerializer& ar) { SerializeValue(ar, m_RewardID); }
