#pragma once

#include <functional>

#include "gx/base/GxObject.h"

struct SExcelGutTalkTableListInfo;
struct SGodBattle_ResultDeadWar;
struct SGodBattle_ResultGymkhana;
struct SGodMission_Result;
class BattleControlDlg_2;
class CBattleControlDlg;

// What the end of a battle and the revive dialogue ask of parts that live
// elsewhere: the UI root's field-combat HUD, pad and story dialogue, the game
// layer's mission scene and story, and the dialogs of the stage, activity,
// dead-war and arena features, each installed by its owner. An empty entry is
// skipped, as when the dialog is not there.
struct SBattleFinishHooks {
  // The field-combat HUD and its direction pad; null without them.
  std::function<CBattleControlDlg*()> m_GetBattleHud;
  std::function<BattleControlDlg_2*()> m_GetBattlePad;
  // The story dialogue runs a talk, then the target's callback.
  std::function<void(const SExcelGutTalkTableListInfo& talk, gx::GxObject* target, gx::SEL_CALLFUNC onDone)>
      m_StartStoryTalk;
  // The mission scene's exit type; the game layer's story step reported and
  // the tutorial task manager resumed.
  std::function<void(int exitType)> m_SetMissionExitType;
  std::function<void()> m_ContinueStory;
  // The revive question with its countdown (the UI root's revive box).
  std::function<void()> m_ShowReliveBox;

  // The stage settlement with a stage result; the stage failure (kind, battle
  // kind, repeated loss); the dead-war result (won); the arena result.
  std::function<void(const SGodMission_Result& result)> m_ShowStageSucceed;
  std::function<void(int kind, int battleKind, bool repeatedLoss)> m_ShowStageFail;
  std::function<void(bool won, const SGodBattle_ResultDeadWar& result)> m_ShowDeadWarResult;
  std::function<void(const SGodBattle_ResultGymkhana& result)> m_ShowArenaResult;
  // The battle-knowledge dialog hidden; the item-obtained dialog told whether
  // a battle runs.
  std::function<void()> m_HideBattleKnow;
  std::function<void(int waitFight)> m_SetItemWaitFight;
  // The stage dialog's remembered last mission task, and the dialog shown
  // again on its stage list; the main screen's main task continued.
  std::function<bool()> m_IsLastMissionTask;
  std::function<void()> m_ResetLastMissionTask;
  std::function<void()> m_ReShowStageDlg;
  std::function<void()> m_ContinueMainTask;
  // The tutorial's pointers: the top bar's menu opened at an entry; the main
  // screen's panel entry.
  std::function<void(int entry)> m_PointAtMenu;
  std::function<void(int entry)> m_PointAtPanel;
  // The activity window asks for an activity's information.
  std::function<void(int activityId)> m_RequestActivityInfo;
};

SBattleFinishHooks& GetBattleFinishHooks();
