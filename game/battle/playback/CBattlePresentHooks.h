#pragma once

#include "game/battle/playback/BattleResultRecords.h"
#include "game/battle/playback/SBattlePresentEvent.h"

namespace gx {
class GxLabelProtocol;
}

// What the battle playback asks of the battle screen, the dialogs and the
// sound: the screen installs its own implementation, which answers every
// hook; a playback without a screen still runs its clock and finishes.
class CBattlePresentHooks {
 public:
  virtual ~CBattlePresentHooks() = default;

  // The fighters arrived: the battle screen takes its fight state and shows.
  virtual void ShowBattleScreen() = 0;
  // A playback starts: the top bar hides and the item-obtained dialog waits
  // for the battle.
  virtual void OnPresentStarted() = 0;
  // Plays a background music file of "Images/god_res/music/".
  virtual void PlayBgMusic(const char* name, bool loop) = 0;
  // Seconds the battle screen's third-bout show takes.
  virtual float GetThirdBoutShowDuration() = 0;
  // The damage-number label of a fighter slot, or null.
  virtual gx::GxLabelProtocol* GetNumberLabel(int side, int slot) = 0;
  // Shows one event on the battle screen.
  virtual void PlayEvent(const SBattlePresentEvent& event) = 0;
  // Hides the waiting box.
  virtual void HideWaitingBox() = 0;
  // Whether the stage dialog lets a stage battle be ended quickly, and the
  // battle screen's quick-end button.
  virtual bool IsStageQuickEndAllowed() = 0;
  virtual void ShowQuickEndButton() = 0;
  // The battle is over: what follows by the result's kind.
  virtual void OnBattleFinished(const SGodBattle_Result& result) = 0;
  // The player leaves the battle view (returning: to the task in hand).
  virtual void OnBattleShowLeft(bool returning, const SGodBattle_Result& result) = 0;
  // The activity window asks for an activity's information.
  virtual void RequestActivityInfo(int activityId) = 0;
};
