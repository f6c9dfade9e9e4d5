#pragma once

#include "game/battle/playback/CBattlePresentHooks.h"
#include "game/dialogs/battle/CBattleFinish.h"
#include "game/dialogs/battle/CBattleScreenEvents.h"

class CSmUIBattle;

// The battle screen's side of the playback: the screen opens for a battle,
// shows the events (CBattleScreenEvents), hands out its damage-number labels
// and its skip button, and the waiting box hides through the game layer.
class CBattleScreenPresenter : public CBattlePresentHooks {
 public:
  explicit CBattleScreenPresenter(CSmUIBattle& screen) : m_Screen(screen), m_Events(screen), m_Finish(screen) {}

  // Fight state 2, shown, every slot hidden until the line-up places them.
  void ShowBattleScreen() override;
  // A playback starts: the top bar hides and the item-obtained display waits.
  void OnPresentStarted() override;
  // The battle's music through the sound player.
  void PlayBgMusic(const char* name, bool loop) override;
  gx::GxLabelProtocol* GetNumberLabel(int side, int slot) override;
  // The playback waits the versus intro of a third bout.
  float GetThirdBoutShowDuration() override;
  void HideWaitingBox() override;
  void ShowQuickEndButton() override;
  // The stage dialog's selected stage may be swept.
  bool IsStageQuickEndAllowed() override;
  void PlayEvent(const SBattlePresentEvent& event) override { m_Events.PlayEvent(event); }
  // The end of the battle and the leaving of its view (CBattleFinish).
  void OnBattleFinished(const SGodBattle_Result& result) override;
  void OnBattleShowLeft(bool returning, const SGodBattle_Result& result) override;
  void RequestActivityInfo(int activityId) override;

 private:
  CSmUIBattle& m_Screen;
  CBattleScreenEvents m_Events;
  CBattleFinish m_Finish;
};
