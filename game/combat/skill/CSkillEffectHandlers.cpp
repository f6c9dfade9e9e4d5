/*
 * Passes the damage, counter, tick and undo hooks to the one shared skill engine and hands its
 * results back unchanged. Units that arrive by reference go on as pointers. Nothing is stored or
 * checked here, so what happens with incomplete parameters, null units or rows is decided by the
 * engine's own methods.
 */
#include "game/combat/skill/CSkillEffectHandlers.h"

#include "game/combat/skill/BattleUnitSkillCommonManager.h"

namespace {
BattleUnitSkillCommonManager& Engine() { return GetBattleUnitSkillCommonManager(); }
}  // namespace

int CSkillEffectHandlers::EffectFunc_Damage(SSkillLgcPara& para, SSkillLgcEffect_Out& out) {
  return Engine().EffectFunc_Damage(para, out);
}

int CSkillEffectHandlers::EffectFunc_AreaDamage(SSkillLgcPara& para, SSkillLgcEffect_Out& out) {
  return Engine().EffectFunc_AreaDamage(para, out);
}

int CSkillEffectHandlers::EffectFunc_Counter(CSmBattleUnit* attacker, CSmBattleUnit* owner,
                                             const SBattleUnitBuffer_SwordSoul& buffer, SSkillLgcEffect_Out& out) {
  return Engine().EffectFunc_Counter(attacker, owner, buffer, out);
}

// Asked of the class, not of the engine object, as the answer needs no instance.
bool CSkillEffectHandlers::IsBufferTickAllowed() { return BattleUnitSkillCommonManager::IsBufferTickAllowed(); }

int CSkillEffectHandlers::OnBufferTick(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) {
  return Engine().OnBufferTick(&unit, buffer);
}

void CSkillEffectHandlers::RemoveBufferWork(int type, CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) {
  Engine().RemoveBufferWork(type, &unit, buffer);
}
