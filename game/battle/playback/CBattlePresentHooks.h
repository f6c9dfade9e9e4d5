#pragma once

#include "game/battle/playback/BattleResultRecords.h"
#include "game/battle/playback/SBattlePresentEvent.h"

namespace gx {
class GxLabelProtocol;
}

// What the battle playback asks of the battle screen, the dialogs and the
// sound: the screen installs its own implementation; this one does nothing,
// so a playback without a screen still runs its clock and finishes.
class CBattlePresentHooks {
 public:
  virtual ~CBattlePresentHooks() = default;

  // The fighters arrived: the battle screen takes its fight state and shows.
  virtual void ShowBattleScreen() {}
  // A playback starts: the top bar hides and the item-obtained dialog waits
  // for the battle.
  virtual void OnPresentStarted() {}
  // Plays a background music file of "Images/god_res/music/".
  virtual void PlayBgMusic(const char* /*name*/, bool /*loop*/) {}
  // Seconds the battle screen's third-bout show takes.
  virtual float GetThirdBoutShowDuration() { return 0.0f; }
  // The damage-number label of a fighter slot, or null.
  virtual gx::GxLabelProtocol* GetNumberLabel(int /*side*/, int /*slot*/) { return nullptr; }
  // Shows one event on the battle screen.
  virtual void PlayEvent(const SBattlePresentEvent& /*event*/) {}
  // Hides the waiting box.
  virtual void HideWaitingBox() {}
  // Whether the stage dialog lets a stage battle be ended quickly, and the
  // battle screen's quick-end button.
  virtual bool IsStageQuickEndAllowed() { return false; }
  virtual void ShowQuickEndButton() {}
  // The battle is over: what follows by the result's kind.
  virtual void OnBattleFinished(const SGodBattle_Result& /*result*/) {}
  // The player leaves the battle view (returning: to the task in hand).
  virtual void OnBattleShowLeft(bool /*returning*/, const SGodBattle_Result& /*result*/) {}
  // The activity window asks for an activity's information.
  virtual void RequestActivityInfo(int /*activityId*/) {}
};
