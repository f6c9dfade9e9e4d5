#pragma once

#include "game/combat/skill/CCombatUnitLink.h"

// The client's skill system and AI for battle units in a test, without the
// game layer's missions, screens and tutorial: those answer nothing. Test
// doubles override what they watch.
class CSilentCombatLink : public CCombatUnitLink {
 public:
  void UpdatePlayerControls(CSmBattleUnit& /*self*/, float /*dt*/) override {}
  void SetAutoFightMark(bool /*on*/) override {}
  void OnUnitDead(CSmBattleUnit& /*unit*/) override {}
  bool SpawnFollowUpMonster(CSmBattleUnit& /*unit*/) override { return false; }
  int GetMissionType() override { return 0; }
  int GetMissionID() override { return -1; }
  void OnWaveMonsterDead(uint32_t /*refreshId*/) override {}
  CSmNpcSummon* CreateSummon(int /*monsterId*/, int /*level*/) override { return nullptr; }
  int GetSpecialMissionID() override { return -1; }
  int GetBattleKind() override { return 0; }
  void OpenDeathOffer(bool /*special*/) override {}
  void HideBattleControls() override {}
  void AbortMission() override {}
  void FinishMission() override {}
  bool IsTutorialStepCut() override { return false; }
  int GetTutorialOperator() override { return 0; }
  void SendSelfMove(const gx::GxPoint& /*target*/) override {}
};
