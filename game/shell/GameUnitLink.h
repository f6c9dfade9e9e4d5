#pragma once

#include "game/combat/skill/CCombatUnitLink.h"

// What the client's battle units and hit resolution ask of the systems
// around them: the skill system's managers, the own player's moves by the
// direction pads, which the scene reports, and the running mission's rules
// for a death, its waves and its summons.
class CGameUnitLink : public CCombatUnitLink {
 public:
  void SendSelfMove(const gx::GxPoint& target) override;
  // The held attack of the HUD and the pad's walk, each while it shows.
  void UpdatePlayerControls(CSmBattleUnit& self, float dt) override;
  // The auto-fight banner with its auto-fight picture.
  void SetAutoFightMark(bool on) override;
  // The HUD and its pad hide.
  void HideBattleControls() override;
  // The tutorial's current step: cut, and its operation.
  bool IsTutorialStepCut() override;
  int GetTutorialOperator() override;
  // A fallen unit counts in a dead war; a fallen monster's follow-up comes
  // at its place, facing its way.
  void OnUnitDead(CSmBattleUnit& unit) override;
  bool SpawnFollowUpMonster(CSmBattleUnit& unit) override;
  int GetMissionType() override;
  int GetMissionID() override;
  void OnWaveMonsterDead(uint32_t refreshId) override;
  CSmNpcSummon* CreateSummon(int monsterId, int level) override;
  // The story mission, which revives at once; the last result's kind.
  int GetSpecialMissionID() override;
  int GetBattleKind() override;
  // The story mission revives the own player at once, any other asks.
  void OpenDeathOffer(bool special) override;
  void AbortMission() override;
  void FinishMission() override;
};
