#include "game/protocol/WelfareRecords.h"

#include "game/protocol/WireFields.h"

void SGodFuLiFlag::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_ChestStates);
  SerializeFields(ar, m_SignedToday, m_Days, m_Message);
}

void SGodOnlineRewardAtrr::Serialize(CSerializer& ar) { SerializeFields(ar, m_Stage, m_Button, m_TimeLeft); }

void SCC2GS_OnlineReward::Serialize(CSerializer& ar) { SerializeValue(ar, m_Stage); }

void SCC2GS_FuLi::Serialize(CSerializer& ar) { SerializeFields(ar, m_Action, m_Index); }

void SCC2GS_FuLiNew::Serialize(CSerializer& ar) { SerializeFields(ar, m_Group, m_RewardKey); }
