#pragma once

#include "game/combat/skill/SkillEffectHooks.h"

// The skill engine's own damage, tick and undo work behind hit resolution:
// the damage effects, the counter, the lasting buffers' ticks and the
// attribute buffers' undo. The mission scene's side stays the base's.
class CSkillEffectHandlers : public CSkillEffectHooks {
 public:
  int EffectFunc_Damage(SSkillLgcPara& para, SSkillLgcEffect_Out& out) override;
  int EffectFunc_AreaDamage(SSkillLgcPara& para, SSkillLgcEffect_Out& out) override;
  int EffectFunc_Counter(CSmBattleUnit* attacker, CSmBattleUnit* owner, const SBattleUnitBuffer_SwordSoul& buffer,
                         SSkillLgcEffect_Out& out) override;
  bool IsBufferTickAllowed() override;
  int OnBufferTick(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) override;
  void RemoveBufferWork(int type, CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) override;
};
