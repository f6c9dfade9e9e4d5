/*
 * Resets, serializes and copies the records that create scene objects. Each derived Serialize runs
 * its parent's first and then appends its own fields, so a change in a parent shifts the layout of
 * all its descendants. Serialize and Clone are virtual and work through a base pointer, while
 * Clear is not and acts on the static type.
 */
#include "game/protocol/CreateInfoRecords.h"

// m_ObjKind is left alone, so a cleared record still belongs to its class.
void SGSCreateInfoBase::Clear() {
  m_SceneID.mk_invalid();
  m_PosX = 0;
  m_PosY = 0;
  m_Value = 0;
  m_fFactor = 1.0f;
  m_Flag.Clear();
}

// Only the position travels; the scene id, value, factor and flags stay local.
void SGSCreateInfoBase::Serialize(CSerializer& ar) { SerializeFields(ar, m_PosX, m_PosY); }

// Every derived class needs its own override, since an inherited one would build the parent type
// and cut off the added fields.
std::unique_ptr<SGSCreateInfoBase> SGSCreateInfoBase::Clone() const {
  return std::make_unique<SGSCreateInfoBase>(*this);
}

// Factors return to 1, not 0. The kept members are not reset, and neither are the fields of
// derived classes without a Clear of their own, such as the NPC's attribute row.
void SGSCreateInfoBattleUnit::Clear() {
  SGSCreateInfoBase::Clear();
  m_BattleValues.fill(0);
  m_fFactor1 = 1.0f;
  m_fFactor2 = 1.0f;
  m_BattleValue11 = 0;
  m_BattleValue12 = 0;
  m_fFactor3 = 1.0f;
  m_Skills.clear();
}

void SGSCreateInfoBattleUnit::Serialize(CSerializer& ar) {
  SGSCreateInfoBase::Serialize(ar);
  SerializeFields(ar, m_BattleValues, m_fFactor1, m_fFactor2, m_BattleValue11, m_BattleValue12, m_fFactor3);
  SerializeList<int>(ar, m_Skills);
}

std::unique_ptr<SGSCreateInfoBase> SGSCreateInfoBattleUnit::Clone() const {
  return std::make_unique<SGSCreateInfoBattleUnit>(*this);
}

void SGSCreateInfoNpc::Serialize(CSerializer& ar) {
  SGSCreateInfoBattleUnit::Serialize(ar);
  SerializeFields(ar, m_AttrExcelID);
}

std::unique_ptr<SGSCreateInfoBase> SGSCreateInfoNpc::Clone() const { return std::make_unique<SGSCreateInfoNpc>(*this); }

// The full order is position, battle values, skills, attribute row, then the pet value.
void SGSCreateInfoNpcBattlePet::Serialize(CSerializer& ar) {
  SGSCreateInfoNpc::Serialize(ar);
  SerializeFields(ar, m_PetValue);
}

std::unique_ptr<SGSCreateInfoBase> SGSCreateInfoNpcBattlePet::Clone() const {
  return std::make_unique<SGSCreateInfoNpcBattlePet>(*this);
}

void SGSCreateInfoPet::Serialize(CSerializer& ar) {
  SGSCreateInfoBattleUnit::Serialize(ar);
  SerializeFields(ar, m_PetValue1, m_PetValue2, m_strText1, m_strText2, m_Byte1, m_PetValue3, m_Bytes);
}

std::unique_ptr<SGSCreateInfoBase> SGSCreateInfoPet::Clone() const { return std::make_unique<SGSCreateInfoPet>(*this); }

void SGSCreateInfoSoldier::Serialize(CSerializer& ar) {
  // The shared battle part ends with a list of variable length, so the player's own fields have no
  // fixed offset.
  SGSCreateInfoBattleUnit::Serialize(ar);
  SerializeFields(ar, m_GID, m_strName, m_Byte1, m_Profession, m_Byte3, m_strSecondText, m_Sex, m_FashionDressID,
                  m_BigHeroAttrID, m_BigHeroSkillLevel);
}

std::unique_ptr<SGSCreateInfoBase> SGSCreateInfoSoldier::Clone() const {
  return std::make_unique<SGSCreateInfoSoldier>(*this);
}

// Hides the parent's Clear and must call it, or the battle values would survive a reset.
void SGSCreateInfoTalismanPackage::Clear() {
  SGSCreateInfoBattleUnit::Clear();
  m_Byte = 255;
  m_IDs.fill(0xFFFFFFFF);
}

void SGSCreateInfoTalismanPackage::Serialize(CSerializer& ar) {
  SGSCreateInfoBattleUnit::Serialize(ar);
  SerializeFields(ar, m_Byte, m_IDs);
}

std::unique_ptr<SGSCreateInfoBase> SGSCreateInfoTalismanPackage::Clone() const {
  return std::make_unique<SGSCreateInfoTalismanPackage>(*this);
}

void SGSCreateInfoDeathPackage::Clear() {
  SGSCreateInfoBase::Clear();
  m_bFlag1 = false;
  m_IDs.clear();
  m_bFlag2 = false;
  m_Value2 = 0xFFFFFFFF;
  m_strText.clear();
}

// This record extends the base directly, so its first flag comes right after the position, with no
// battle values or skills between.
void SGSCreateInfoDeathPackage::Serialize(CSerializer& ar) {
  SGSCreateInfoBase::Serialize(ar);
  SerializeFields(ar, m_bFlag1);
  SerializeList<unsigned short>(ar, m_IDs);
  SerializeFields(ar, m_bFlag2, m_Value2, m_strText);
}

std::unique_ptr<SGSCreateInfoBase> SGSCreateInfoDeathPackage::Clone() const {
  return std::make_unique<SGSCreateInfoDeathPackage>(*this);
}
