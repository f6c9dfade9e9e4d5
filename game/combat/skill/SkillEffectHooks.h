#pragma once

#include <cstdint>

class CSmBattleUnit;
class CSmNpcSummon;
struct SBattleUnitBuffer_SwordSoul;
struct SSkillLgcEffect_Out;
struct SSkillLgcPara;

// What hit resolution hands on: the damage of effect types 0, 1 and 129 and
// the counter of type-127 buffers; the tick and the undo work of buffers;
// the mission scene's side of a death and of a summon. The installed set
// deals no damage, never ticks, undoes nothing and has no mission scene.
class CSkillEffectHooks {
 public:
  virtual ~CSkillEffectHooks() = default;

  virtual int EffectFunc_Damage(SSkillLgcPara& /*para*/, SSkillLgcEffect_Out& /*out*/) { return 1; }
  virtual int EffectFunc_AreaDamage(SSkillLgcPara& /*para*/, SSkillLgcEffect_Out& /*out*/) { return 1; }
  virtual int EffectFunc_Counter(CSmBattleUnit* /*attacker*/, CSmBattleUnit* /*owner*/,
                                 const SBattleUnitBuffer_SwordSoul& /*buffer*/, SSkillLgcEffect_Out& /*out*/) {
    return 1;
  }

  // Whether a lasting buffer's tick is due, and the tick's work.
  virtual bool IsBufferTickAllowed() { return false; }
  virtual int OnBufferTick(CSmBattleUnit& /*unit*/, const SBattleUnitBuffer_SwordSoul& /*buffer*/) { return 1; }
  // The undo work (apply flag 0) of a buffer type that has one.
  virtual void RemoveBufferWork(int /*type*/, CSmBattleUnit& /*unit*/, const SBattleUnitBuffer_SwordSoul& /*buffer*/) {}

  // The mission scene: a monster of a refresh row (wave index) died; the
  // mission is a dead war; a summoned figure of a monster id at a level
  // (null when none is made). HasMissionScene is false outside missions.
  virtual bool HasMissionScene() { return false; }
  virtual void OnWaveMonsterDead(uint32_t /*refreshId*/) {}
  virtual bool IsDeadWar() { return false; }
  virtual CSmNpcSummon* CreateSummon(int /*monsterId*/, int /*level*/) { return nullptr; }
};

// The installed set; a do-nothing one until another is installed.
CSkillEffectHooks& GetSkillEffectHooks();
void SetSkillEffectHooks(CSkillEffectHooks* hooks);
