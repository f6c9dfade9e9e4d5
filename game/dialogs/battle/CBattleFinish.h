#pragma once

#include "game/battle/playback/BattleResultRecords.h"
#include "gx/base/GxObject.h"

class CSmUIBattle;

// The end of a battle on the battle screen: the own figure stops fighting,
// then what follows depends on the result's kind (the win or loss show of a
// stage battle, leaving the mission, the dead-war and arena results, the
// return to the field after a story battle); and the steps of leaving the
// battle view, which the result dialogs start.
class CBattleFinish : public gx::GxObject {
 public:
  explicit CBattleFinish(CSmUIBattle& screen) : m_Screen(screen) {}

  // A result of a kind no step knows leaves the battle view at once.
  void Finish(const SGodBattle_Result& result, bool repeatedLoss);
  // The win of a stage battle: its music, the tint fading, the settlement.
  void ShowWin();
  void ShowStageSucceed();
  // The screen hides and the map's screens come back, a tutorial step
  // pointing on at its menu or panel entry; returning from the stage of the
  // task the stage dialog remembered walks on with the main task, else a
  // common stage battle reopens the stage list; the items the battle gave
  // may pop up.
  void Leave(bool returning, const SGodBattle_Result& result, bool commonMission);

 private:
  void FinishStage(const SGodBattle_Result& result);

  CSmUIBattle& m_Screen;
  SGodBattle_Result m_Result;  // kept for the win show after a story dialogue
};
