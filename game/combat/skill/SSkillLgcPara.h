#pragma once

#include <cstdint>

class CGLSkillData_SwardSoul;
class CSmBattleUnit;
struct SAttackDataInfo;
struct SDamageDataInfo;
struct SSkillEffectInfo;
struct SSkillLgcDataInfo;

// One application of a skill's effects: who hits whom with which skill, the
// effect row being applied and the critical mark of the hit. The logic
// functions point the effect row (and, for effects on the attacker, the
// target) where they need it and restore the target afterwards.
struct SSkillLgcPara {
  CSmBattleUnit* m_pAttacker = nullptr;
  CSmBattleUnit* m_pTarget = nullptr;
  CGLSkillData_SwardSoul* m_pSkill = nullptr;
  const SSkillLgcDataInfo* m_pLgcData = nullptr;
  const SSkillEffectInfo* m_pEffect = nullptr;
  uint8_t m_bCritical = 0;
  uint8_t m_ExtraLevel = 0;  // of the current application
};

inline bool IsSkillLgcParaComplete(const SSkillLgcPara& para) {
  return para.m_pAttacker && para.m_pTarget && para.m_pSkill && para.m_pLgcData && para.m_pEffect;
}

// The results of one application: the physical, element and extra damage
// records and the attack record, all owned by the caller.
struct SSkillLgcEffect_Out {
  SDamageDataInfo* m_pPhysical = nullptr;
  SDamageDataInfo* m_pElement = nullptr;
  SDamageDataInfo* m_pExtra = nullptr;
  SAttackDataInfo* m_pAttack = nullptr;

  bool IsParaAllValid() const { return m_pPhysical && m_pElement && m_pExtra && m_pAttack; }
};
