/*
 * Moves the welfare records and requests to and from the archive and records claimed rewards. A
 * reward counts as claimed by its key being present in m_ClaimedKeys, so both reading and
 * MarkClaimed store a plain 0 as the value.
 */
#include "game/protocol/WelfareRecords.h"

#include <vector>

#include "game/protocol/WireFields.h"

void SGodFuLiFlag::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_ChestStates);
  SerializeFields(ar, m_SignedToday, m_Days, m_Message);
}

void SGodQianDaoAtrr::Serialize(CSerializer& ar) { SerializeFields(ar, m_Item, m_FuLiFlag, m_Text); }

void SGodOnlineRewardAtrr::Serialize(CSerializer& ar) { SerializeFields(ar, m_Stage, m_Button, m_TimeLeft); }

void SCC2GS_OnlineReward::Serialize(CSerializer& ar) { SerializeValue(ar, m_Stage); }

void SCC2GS_FuLi::Serialize(CSerializer& ar) { SerializeFields(ar, m_Action, m_Index); }

void SCC2GS_FuLiNew::Serialize(CSerializer& ar) { SerializeFields(ar, m_Group, m_RewardKey); }

void SFuLiRewardInfoNew::Serialize(CSerializer& ar) {
  if (ar.IsLoading()) {
    Clear();
  }
  SerializeMap<int>(ar, m_Requirements);
  // Claimed keys travel as a bare list without their values: keys 3 and 7 go out as a count of 2,
  // then 3 and 7. The temporary vector is filled before writing and unpacked after reading.
  std::vector<uint32_t> keys;
  if (ar.IsStoring()) {
    for (const auto& entry : m_ClaimedKeys) {
      keys.push_back(entry.first);
    }
  }
  SerializeList<int>(ar, keys);
  if (ar.IsLoading()) {
    for (uint32_t key : keys) {
      m_ClaimedKeys[key] = 0;
    }
  }
  SerializeMap<int>(ar, m_Rewards);
  SerializeValue(ar, m_Progress);
}

void SFuliRewardInfoNewTotal::Serialize(CSerializer& ar) { SerializeFields(ar, m_Groups); }

void SFuliRewardInfoNewTotal::MarkClaimed(uint32_t group, uint32_t key) {
  // A group outside the table is ignored, and marking the same key twice leaves one entry.
  if (group < kGroupCount) {
    m_Groups[group].m_ClaimedKeys[key] = 0;
  }
}
