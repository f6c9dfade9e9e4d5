#pragma once

#include "game/battle/combat/skill/CCombatUnitHooks.h"
#include "game/shell/MissionSceneOps.h"

// What the client's battle units ask of the systems around them: the skill
// system's managers, and the own player's moves by the direction pads, which
// the scene reports.
class CGameUnitHooks : public CCombatUnitHooks {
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
};

// The client's mission scene as the game layer drives it: the walk to an NPC
// of the shown map.
class CGameMissionSceneOps : public CMissionSceneOps {
 public:
  void GoToNpc(int npcId) override;
};
