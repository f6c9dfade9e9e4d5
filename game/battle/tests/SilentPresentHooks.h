#pragma once

#include "game/battle/playback/CBattlePresentHooks.h"

// The playback hooks of a test: no battle screen, nothing shown. Test doubles
// override what they watch.
class CSilentPresentHooks : public CBattlePresentHooks {
 public:
  void ShowBattleScreen() override {}
  void OnPresentStarted() override {}
  void PlayBgMusic(const char* /*name*/, bool /*loop*/) override {}
  float GetThirdBoutShowDuration() override { return 0.0f; }
  gx::GxLabelProtocol* GetNumberLabel(int /*side*/, int /*slot*/) override { return nullptr; }
  void PlayEvent(const SBattlePresentEvent& /*event*/) override {}
  void HideWaitingBox() override {}
  bool IsStageQuickEndAllowed() override { return false; }
  void ShowQuickEndButton() override {}
  void OnBattleFinished(const SGodBattle_Result& /*result*/) override {}
  void OnBattleShowLeft(bool /*returning*/, const SGodBattle_Result& /*result*/) override {}
  void RequestActivityInfo(int /*activityId*/) override {}
};
