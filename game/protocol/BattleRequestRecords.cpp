/*
 * Lists each request's fields in wire order, with the same call serving both reading and writing.
 * The records add no message id of their own.
 */
#include "game/protocol/BattleRequestRecords.h"

#include "game/protocol/WireFields.h"

void S_C_GS_BattleMissionBegin::Serialize(CSerializer& ar) { SerializeFields(ar, m_MissionID, m_Sweep, m_SecondFlag); }

void S_C_GS_BattleMission_Zhang::Serialize(CSerializer& ar) { SerializeFields(ar, m_ChapterID, m_bNotHeld); }

void S_C_GS_BattleMissionPrepare::Serialize(CSerializer& ar) { SerializeValue(ar, m_MissionID); }

// The list's count is a uint8_t, so it can express at most 255 fighters.
void S_C_GS_BattleAttackPos::Serialize(CSerializer& ar) { SerializeList<uint8_t>(ar, m_Fighters); }

void S_C_GS_BattleLootPrepare::Serialize(CSerializer& ar) { SerializeValue(ar, m_Target); }

void S_C_GS_BattleLootBegin::Serialize(CSerializer& ar) { SerializeValue(ar, m_Target); }

void S_C_GS_OpenActivityMissionDlg::Serialize(CSerializer& ar) { SerializeFields(ar, m_Activity, m_bFlag); }

void S_C_GS_GodCamp_SelCamp::Serialize(CSerializer& ar) { SerializeValue(ar, m_Camp); }
