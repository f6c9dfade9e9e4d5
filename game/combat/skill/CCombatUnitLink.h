#pragma once

#include "game/scene/figures/BattleUnitHooks.h"

class CSmPerson;
struct SActBuddyInfo;

// The battle units' side of the skill system and the AI: whether a unit has a skill, its
// skill manager's frame step, the skills of a server record, and the own
// player's manager, which the client skill system keeps. The game layer's
// unit link builds on it; tests install it as it is.
class CCombatUnitLink : public CBattleUnitHooks {
 public:
  bool HasSkillData(CSmBattleUnit& unit, uint32_t skill) override;
  // The skill engine starts the current skill whose wind-up ran out.
  int BeginUseSkill(CSmBattleUnit& unit, uint32_t skill) override;
  bool RequestUseSkill(CSmBattleUnit& unit, uint32_t skill) override;
  void ChainComboAttack(CSmBattleUnit& unit, uint32_t readySkill) override;
  // The cool-downs, then the intonating skill, cast when its time ends.
  void UpdateSkillMng(CSmBattleUnit& unit, float dt) override;
  // Each record whose skill the unit's manager lacks becomes a skill of it.
  void AddSkills(CSmBattleUnit& unit, const std::vector<SSkillDataInfo_SwardSoul>& skills) override;
  CGLSkillDataMng_SwardSoul* GetPlayerSkillMng() override;
  // The unit's automatic fighter, and its entry in the occupied points that
  // all fighters share.
  std::unique_ptr<CBattleUnitAI> CreateAIControl(CSmBattleUnit& unit) override;
  void SetOccupiedPoint(uint32_t id, const gx::GxPoint& point) override;
  // A buffer under the skill engine's death and stacking rules.
  void AddBuffer(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) override;
  // The skill engine's undo work of a leaving buffer, its tick, and the
  // burst of bullets of a type-165 buffer that ends.
  void OnBufferRemoved(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) override;
  void UpdateBufferTick(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) override;
  void BurstBullets(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) override;
};

// A player figure the server announced takes the learnt and put-on skills of
// its companion record, then its profession's combo skills; nothing for a
// figure that is no battle unit.
void AddPlayerSkills(CSmPerson* player, const SActBuddyInfo& record);

// A buffer of the skill-effect table at a level on a battle unit, under the
// skill engine's rules, cast by nobody (a ticking row hurts or heals the
// unit in no one's name); an id the table lacks applies nothing.
void AddTableBuffer(CSmPerson* unit, int effectId, int level);
