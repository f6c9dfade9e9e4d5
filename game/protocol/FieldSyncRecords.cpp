/*
 * Gives the field-sync records their wire layout, each through a single SerializeFields call that
 * serves reading and writing alike. A change to an argument list therefore changes both directions
 * at once, and the other end must follow it.
 */
#include "game/protocol/FieldSyncRecords.h"

#include "game/protocol/WireFields.h"

void SNewSync_Move::Serialize(CSerializer& ar) { SerializeFields(ar, m_ObjID, m_TargetX, m_TargetY); }
void SNewSync_UseSkill::Serialize(CSerializer& ar) { SerializeFields(ar, m_ObjID, m_SkillID, m_Dir); }
void SNewSync_Damage::Serialize(CSerializer& ar) { SerializeFields(ar, m_SourceID, m_TargetID, m_HPChange); }

void SRefreshNewNpcObj::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_ObjID, m_MonsterID, m_PosX, m_PosY, m_Dir, m_AttrParam, m_Value2);
}

void SRefreshNewPlayer::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_ObjID, m_PosX, m_PosY, m_Dir, m_GlobalID, m_Byte2, m_MoveSpeed, m_bVip, m_Value1, m_Value2,
                  m_PlayerData);
}

void SRefreshObjState::Serialize(CSerializer& ar) { SerializeFields(ar, m_ObjID, m_State); }
void SRefreshNewObjAttr::Serialize(CSerializer& ar) { SerializeFields(ar, m_ObjID, m_AttrNum, m_Value); }
void SCC2GS_TxpReLive::Serialize(CSerializer& ar) { SerializeFields(ar, m_Mode); }
void SGS2CC_TxpReliveR::Serialize(CSerializer& ar) { SerializeFields(ar, m_Mode, m_Result); }
// The 64-bit value travels before the double, the reverse of their declaration, so the struct's
// member order is no guide to the layout.
void SCompensateExp::Serialize(CSerializer& ar) { SerializeFields(ar, m_Value, m_dAmount); }
void S_GS_C_DynamicSceneShowRule::Serialize(CSerializer& ar) { SerializeFields(ar, m_RuleKind, m_Value); }
void S_GS_C_Chg_Ectype_Ping_State::Serialize(CSerializer& ar) { SerializeFields(ar, m_Values); }
