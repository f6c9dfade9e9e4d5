#include "game/protocol/WelfareRecords.h"

#include "game/protocol/RecordFields.h"

void SGodFuLiFlag::Serialize(CSerializer& ar) {
  SerializeArray(ar, m_ChestStates);
  SerializeInOrder(ar, m_SignedToday, m_Days, m_Message);
}

void SGodOnlineRewardAtrr::Serialize(CSerializer& ar) { SerializeInOrder(ar, m_Stage, m_Button, m_TimeLeft); }

void SCC2GS_OnlineReward::Serialize(CSerializer& ar) { SerializeValue(ar, m_Stage); }

void SCC2GS_FuLi::Serialize(CSerializer& ar) { SerializeInOrder(ar, m_Action, m_Index); }

void SCC2GS_FuLiNew::Serialize(CSerializer& ar) { SerializeInOrder(ar, m_Group, m_RewardKey); }
