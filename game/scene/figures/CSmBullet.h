#pragma once

#include "game/protocol/BattleUnitRecords.h"
#include "gx/scene/GxLayer.h"

#include <cstdint>

class CAtEffectPlayer;
struct SSkillTemplate;

// The projectile of a flying skill: the skill's bullet effect, leaving its
// owner at the point the skill's presentation names; the skill-bullet store
// moves it and takes it off the map.
class CSmBullet : public gx::GxLayer {
 public:
  static CSmBullet* create();

  // Places the effect at the record's start: false without the owner on the
  // map, without the skill's presentation row, or when the effect cannot be
  // built.
  virtual bool Init(const SSkillBulletData& record);
  // The node at a map position, reordered by its height on the screen.
  virtual void SetBulletPos(float x, float y);
  virtual void RemoveSelf();
  // A figure off the map made as create makes it, for a bullet pool: its
  // effect let go, at the origin with z order 0, no owner, no record.
  void Rewind();

  uint32_t GetOwnerID() const { return m_OwnerID; }
  float GetDuration() const { return m_fDuration; }
  const SSkillBulletData& GetRecord() const { return m_Record; }
  CAtEffectPlayer* GetEffect() const { return m_pEffect; }

 private:
  uint32_t m_OwnerID = UINT32_MAX;
  float m_fDuration = 0;
  const SSkillTemplate* m_pSkill = nullptr;
  CAtEffectPlayer* m_pEffect = nullptr;  // a child of the node
  SSkillBulletData m_Record;
};
