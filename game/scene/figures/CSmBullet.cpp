/*
 * Turns a bullet record into a node that carries the skill's effect and moves over the map. Init
 * resolves the owner first, then the skill's presentation, and only then takes the effect, so a
 * failed call adds no effect child. SetBulletPos drives the node in map units afterwards, and
 * Rewind empties it for another Init.
 */
#include "game/scene/figures/CSmBullet.h"

#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/CommonFunctions.h"
#include "game/scene/CSmScene.h"
#include "game/scene/SceneEffects.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/ui/CreateLayer.h"

CSmBullet* CSmBullet::create() { return CreateLayer<CSmBullet>(); }

bool CSmBullet::Init(const SSkillBulletData& record) {
  setName("CSmBullet");
  m_OwnerID = record.m_OwnerID;
  const CSmScene* scene = GetScene();
  CSmPerson* owner = scene ? scene->GetPersonByTag(m_OwnerID) : nullptr;
  // The owner's facing and attach point are needed below, so a bullet whose owner is not on the
  // map is refused.
  if (!owner) return false;
  m_pSkill = FindSkillTemplate(record.m_SkillID);
  const SSkillPresentInfo* present = m_pSkill ? m_pSkill->GetPresentInfo() : nullptr;
  if (!present) return false;
  setPosition(gx::GxPoint(static_cast<float>(MapXtoScreenX(record.m_fStartX)),
                          static_cast<float>(MapYtoScreenY(record.m_fStartY))));
  CAtEffectPlayer* effect = TakeSceneEffect(static_cast<int>(present->m_nBulletEffectID));
  if (!effect) return false;
  // The effect leaves the owner's middle, head, foot or a height above or
  // below the middle, mirrored for an owner facing left.
  const auto* unit = dynamic_cast<CSmBattleUnit*>(owner);
  // This is an offset inside the node, not a map place; an owner that is no battle unit gets the
  // node's origin.
  effect->setPosition(unit ? unit->GetAttachPoint(static_cast<int>(present->m_nBulletPosKind)) : gx::GxPoint(0, 0));
  effect->Play(0, true, owner->GetPersonDir());
  addChild(effect);
  m_pEffect = effect;
  m_Record = record;
  m_fDuration = record.m_fDuration;
  setVisible(true);
  return true;
}

void CSmBullet::SetBulletPos(float x, float y) {
  setPosition(gx::GxPoint(static_cast<float>(MapXtoScreenX(x)), static_cast<float>(MapYtoScreenY(y))));
  if (gx::GxNode* parent = getParent()) parent->reorderChild(this, MapYtoScreenY(y * -100));
}

void CSmBullet::RemoveSelf() { removeFromParentAndCleanup(true); }

void CSmBullet::Rewind() {
  // The effect is held only as a child, so its pointer has to be cleared along with the removal.
  removeAllChildrenWithCleanup(true);
  m_pEffect = nullptr;
  m_OwnerID = UINT32_MAX;
  m_fDuration = 0;
  m_pSkill = nullptr;
  m_Record = SSkillBulletData();
  setPosition(gx::GxPoint(0, 0));
  setZOrder(0);
}
