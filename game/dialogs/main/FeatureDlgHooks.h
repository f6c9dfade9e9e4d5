#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "gx/base/GxObject.h"

class BattleControlDlg_2;
class CBattleControlDlg;
class CSmUIXMLBase;
struct SExcelGutTalkTableListInfo;
struct SGLItemInfo;
struct SGodBattle_ResultDeadWar;
struct SGodBattle_ResultGymkhana;
struct SGodMission_Result;
struct S_GS_C_ZhaoCaiShenFu;

namespace gx {
class GxNode;
class GxPoint;
}  // namespace gx

// What the feature dialogs ask of dialogs that live elsewhere: the UI root's
// common background, message tip and field-combat controls (installed by the
// root), the game layer's mission exit and story (installed by the shell),
// and the dialogs of other features, each installed by the feature that
// builds it. An empty entry is skipped, as when the dialog is not there.
struct SFeatureDlgHooks {
  // The common background behind a full-screen dialog, small or large.
  std::function<void(bool show, bool large)> m_ShowBg;
  // The tip bar with a GBK text.
  std::function<void(const std::string& gbkText)> m_ShowTip;

  // The ranking board opened again; the arena window shown or hidden.
  std::function<void()> m_ShowCreditBoard;
  std::function<void(bool show)> m_ShowGymkhana;
  // The fashion-dress dialog: where it returns when it closes (0 the role
  // page, 1 the bag page), and shown or hidden.
  std::function<void(int backType)> m_SetFashionBackType;
  std::function<void(bool show)> m_ShowFashionDress;
  // The foster dialog: whether it is up, and its values cleared or redrawn.
  std::function<bool()> m_IsFosterDlgVisible;
  std::function<void()> m_ClearFosterInfo;
  std::function<void()> m_RefreshFosterInfo;
  // The strengthening frame's role equipment panels draw one slot (null: empty).
  std::function<void(const SGLItemInfo* item, int slot)> m_UpdateRoleEquipGrid;
  // The better-equipment tips on (1) or off (0).
  std::function<void(int state)> m_SetEquipGetTipsState;
  // The item tips: the equipment and item tips hidden; the tip of an item by
  // its type (view only when inspecting another player), placed beside the
  // bag for bag items that are not equipment, opened by a tap on the control
  // (null: none), whose next tap the tip lets through; the equipment tip's take-off
  // of a worn item; a bag item's own action at once (equipment put on,
  // usable items used, nothing for the rest).
  std::function<void()> m_HideItemTips;
  std::function<void(const SGLItemInfo& item, bool viewOnly, gx::GxNode* opener)> m_ShowItemTipAt;
  std::function<void(const SGLItemInfo& item)> m_TakeOffEquip;
  std::function<void(const SGLItemInfo& item)> m_ActOnBagItem;
  // The NPC shop sells one unit of a bag item.
  std::function<void(unsigned long long itemID)> m_SellItem;
  // The item-obtained display waits (1) while a battle plays, or goes on (0).
  std::function<void(int wait)> m_SetWaitFight;

  // The dialogs the top bar opens and closes, each shown or hidden through
  // its own show (true) or hide (false).
  std::function<void(bool show)> m_SetCreditBoardVisible;  // the ranking board as it stands
  std::function<void(bool show)> m_ShowLineup;
  std::function<void(bool show)> m_ShowRefineDlg;
  std::function<void(bool show)> m_ShowMingGeDlg;
  std::function<void(bool show)> m_ShowMingGeHeCheng;
  std::function<void()> m_HideMingGeTip;
  // The soul tip of a soul, placed at a point of the UI root.
  std::function<void(const SGLItemInfo& soul, const gx::GxPoint& at)> m_ShowMingGeTipAt;
  std::function<void(bool show)> m_ShowTaskDlg;
  // The map dialog; shown with its buttons refreshed.
  std::function<void(bool show)> m_ShowMapDlg;
  std::function<void(bool show)> m_ShowEquipComposeDlg;
  std::function<void(bool show)> m_ShowMissionSelDlg;
  std::function<void(bool show)> m_ShowJingYingMissionSelDlg;
  std::function<void(bool show)> m_ShowActivityMissionDlg;
  std::function<void(bool show)> m_ShowActivitySelWnd;
  std::function<void(bool show)> m_ShowMingGeZhaoHun;
  std::function<void(bool show)> m_ShowDayTaskDlg;
  // The skill dialog; its passive-skill page; whether it is up.
  std::function<void(bool show)> m_ShowSkillLearnDlg;
  std::function<void()> m_ShowPassiveSkillPage;
  std::function<bool()> m_IsSkillLearnDlgVisible;
  std::function<void(bool show)> m_ShowJiangLi;
  std::function<void(bool show)> m_ShowChat;
  std::function<void(bool show)> m_ShowNpcDlg;
  std::function<void(bool show)> m_ShowFosterDlg;
  std::function<void(bool show)> m_ShowFuLiDlg;
  std::function<void(bool show)> m_ShowFuLiNewDlg;
  // The login-day rewards rebuilt from the game state and shown.
  std::function<void()> m_OpenFuLiNewDlg;
  // The activity window's flag of the wish-tree activity; the wish tree's
  // information asked for (opening the home when it arrives, or not).
  std::function<bool()> m_IsWishTreeFlag;
  std::function<void(bool open)> m_RequestWishTreeInfo;
  std::function<void()> m_HideZhaoCaiShenFu;
  std::function<void(bool show)> m_ShowSettings;
  std::function<void(bool show)> m_ShowGiftDuiHuan;
  // The NPC shop closed; with notify, a shown shop tells the server.
  std::function<void(bool notify)> m_CloseNpcShop;
  std::function<void(bool show)> m_ShowDeadWarBoardDlg;
  std::function<void(bool show)> m_ShowDeadWarLastAttrAddDlg;
  std::function<void(bool show)> m_ShowDeadWarResultDlg;
  std::function<void(bool show)> m_ShowDeadWarSelGroupDlg;
  std::function<void(bool show)> m_ShowDeadWarViewDlg;
  std::function<void(bool show)> m_ShowDeadWarWinAttrAddDlg;
  // The dead war's background; a delayed hide waits for its fade.
  std::function<void(bool show, bool delay)> m_ShowDeadWarBgDlg;
  // The group selection asks for its background when it opens.
  std::function<void(bool needBg)> m_SetDeadWarSelGroupNeedBg;
  // Every dead-war dialog hidden; the backdrop stays.
  std::function<void()> m_HideDeadWarDlgs;
  std::function<void(bool show)> m_ShowCreditBoardDlg;  // the camp credit board
  // The equipment strengthening frame and its tab.
  std::function<void(bool show)> m_ShowEquipStrongDlg;
  std::function<void(int tab)> m_SelectEquipStrongTab;
  std::function<void(bool show)> m_ShowBoss;
  // The big-hero dialog, its training page and whether it is up.
  std::function<void(bool show)> m_ShowBigHeroDlg;
  std::function<void()> m_ShowBigHeroLiLianPage;
  std::function<bool()> m_IsBigHeroDlgVisible;
  // The VIP privileges shown on the page after the player's level, or on
  // the page kept (keepPage); hidden; where their close returns and the
  // page they show next.
  std::function<void(bool keepPage)> m_ShowVipRights;
  std::function<void()> m_HideVipRights;
  std::function<void(uint8_t backType)> m_SetVipRightsBackType;
  std::function<void(int level)> m_SetVipShowLv;
  // The OKs other dialogs' money and VIP boxes borrow: the main screen's
  // silver-for-ingots button and ingot buying, the stage dialog's way to
  // the VIP privileges.
  std::function<void()> m_OnZhaoCaiClicked;
  std::function<void()> m_OnAddMoneyPointClicked;
  std::function<void()> m_OnGoVipOK;
  std::function<void(bool show)> m_ShowEyptCreate;
  std::function<void(bool show)> m_ShowMallDlg;
  std::function<void(bool show)> m_ShowHelper;
  // The arena opens when the server's reply arrives.
  std::function<void()> m_SetGymkhanaWaitServerRtToOpen;
  // The main screen's buttons reach these dialogs. The activity selection
  // asks for the activity list; the rewards centre shown and its values
  // redrawn; the mall asks for its goods; the fortune dialog refreshed and
  // shown, hidden, or given the server's info; the world boss; the credit
  // board told to open on its reply and asked for its board.
  std::function<void()> m_RequestActivityList;
  std::function<void()> m_RefreshJiangLi;
  std::function<void(int kind)> m_RequestMallGoods;
  std::function<void()> m_OpenZhaoCaiShenFu;
  std::function<void(const S_GS_C_ZhaoCaiShenFu& info)> m_SetZhaoCaiShenFu;
  std::function<void()> m_OpenBoss;
  std::function<void(bool wait)> m_SetCreditBoardWaitOpen;
  std::function<void()> m_QueryCreditBoard;
  // The monthly card: held, its point to take today, the first-recharge
  // flags both set; its dialog.
  std::function<bool()> m_IsHaveKeeping;
  std::function<bool()> m_IsTodayCanGetPoint;
  std::function<bool()> m_IsFirstRechargeTaken;
  std::function<void()> m_ShowDoKeepingDlg;
  // The pay dialog (by caller), dynamic activities and activity rewards
  // (settings, VIP privileges, welfare, the guide, the day tasks, the map
  // and the chat window are among the top bar's dialogs).
  std::function<void(int caller)> m_OpenPayDlg;
  std::function<void()> m_ShowDynamicActivity;
  std::function<void(bool show)> m_ShowActivityReward;
  // Mail: unread mail the player has not yet seen; marked seen; the dialog.
  std::function<bool()> m_HasUnseenMail;
  std::function<void()> m_SetMailSeen;
  std::function<void()> m_ShowMailDlg;
  // The task model: the current task lies in a stage; its text (GBK); the
  // walk to it.
  std::function<bool()> m_IsCurrentTaskInStage;
  std::function<std::string()> m_GetCurrentTaskText;
  std::function<void()> m_GoToCurrentTask;
  // What the task model, the day-task dialog and the map dialog ask of the
  // main screen: its task button redrawn from the model; the daily-task
  // badge (0 hides it); the notice mark of a button. The full-screen
  // background without picture (day tasks) and the first full-screen
  // background with its large picture (map).
  std::function<void()> m_RefreshTaskButton;
  std::function<void(int count)> m_SetDayTaskBadge;
  std::function<void(int index, bool show)> m_SetButtonTipMark;
  std::function<void(bool show)> m_ShowFullNoneBg;
  std::function<void(bool show)> m_ShowFullBg;
  // What the day task's go-to opens: equipment strengthening on a tab, the
  // skill dialog (unless up), the silver-buying dialog, an activity, the
  // big-hero dialog, soul summoning.
  std::function<void(int tab)> m_OpenEquipStrongDlg;
  std::function<void()> m_OpenSkillLearn;
  std::function<void()> m_OpenSilverBuy;
  std::function<void(int activityId)> m_EnterActivity;
  std::function<void()> m_OpenBigHero;
  std::function<void()> m_OpenMingGeZhaoHun;
  // The stage dialog's scene of the current task (-1: none).
  std::function<void(int sceneId)> m_SetNowTaskSceneID;
  // The tutorial: the idle hint checked; the guide of a type started; its
  // current type (255: none); a type finished.
  std::function<void(bool, bool)> m_CheckIdleHint;
  std::function<void(int type)> m_StartNewHand;
  std::function<int()> m_GetCurNewHandType;
  std::function<void(int type)> m_FinishNewHandType;
  // The guide moved on to its next target; its moving drag picture stopped.
  std::function<void()> m_ShowNextPoint;
  std::function<void()> m_StopDragGuide;
  // What the guide asks of the UI root: the dialog of a step's dialog type
  // (null: none); a background its hints must not cover is up.
  std::function<CSmUIXMLBase*(uint8_t type)> m_GetDlgByType;
  std::function<bool()> m_IsAnyBgDlgVisible;

  // The end of a battle and the revive dialogue ask the rest: the
  // field-combat HUD and its direction pad (null without them).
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
  // The dungeon-end question after the card-flip award of a later stage.
  std::function<void()> m_ShowDungeonEnd;
  // The battle-knowledge dialog hidden; the item-obtained dialog told whether
  // a battle runs.
  std::function<void()> m_HideBattleKnow;
  std::function<void(int waitFight)> m_SetItemWaitFight;
  // The stage dialog's remembered last mission task, and the dialog shown
  // again on its stage list; the main screen's main task continued.
  std::function<bool()> m_IsLastMissionTask;
  std::function<void()> m_ResetLastMissionTask;
  std::function<void()> m_ReShowStageDlg;
  // The selected stage may be swept (three stars): a stage battle's result
  // then offers the quick end.
  std::function<bool()> m_IsCanFastDo;
  std::function<void()> m_ContinueMainTask;
  // The tutorial's pointers: the top bar's menu opened at an entry; the main
  // screen's panel entry.
  std::function<void(int entry)> m_PointAtMenu;
  std::function<void(int entry)> m_PointAtPanel;
  // The activity window asks for an activity's information.
  std::function<void(int activityId)> m_RequestActivityInfo;
  // Where the activity window's activities lead besides the wish tree
  // (above): the arena opened; the team expedition's selection shown on a
  // chapter.
  std::function<void()> m_OpenGymkhana;
  std::function<void(int chapter)> m_OpenTeamEypt;
};

SFeatureDlgHooks& GetFeatureDlgHooks();
