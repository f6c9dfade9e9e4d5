#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gx/base/GxObject.h"

namespace gx {
class GxNode;
}
struct SBattleRandAward_GS_C;
struct S_GS_C_DeadWar_Ask_Gate_AttrAdd;
struct S_GS_C_DeadWar_Ask_LastDay_AttrAdd;
struct S_GS_C_DeadWar_5GuanPrize;
struct S_GS_C_DeadWar_DoAwardRst;
struct S_GS_C_DeadWar_OpenDlgRt;
struct S_GS_C_DeadWar_SelGroup;
struct SBuddyLvUpShowInfo;
struct SGLItemInfo;
struct SSimpleComMsg;
struct SGS2CCNpcInfo;
struct SGodTaskMissionStruct;
struct SGodMissionListStruct;
struct PlayerHitBossFrontList;
struct PlayerHitBossInfo;
struct SHitBossSortInfo;
struct SAllBigHeroInfo;
struct SGS2CC_UseHeroExpItemRt;
struct SGS2CCJingYingItemSel;
struct S_GS_C_RoleFosterAttr;
struct S_GS_C_RefineEquipRt;
struct S_GS_C_ComposeEquipRt;
struct S_GS_C_EquipUpStarRt;
struct SGS2CC_EquipSmeltRt;
struct SGS2CC_EquipBeSetInfoRt;
struct SCC2GS_GemTakeOffInfoRt;
struct SGS2CC_GemCarveInfoRt;
struct SGS2CC_GemCompseInfoRt;
struct SGS2CAskItemListRt;
struct SActiveSwardPointInfo;

// The screens and dialogs the game layer drives: the logo and update screens
// of start-up, the UI root's build steps and login dialog, the loading and
// waiting screens, the message box and tip, and the displays a message
// refreshes. The game layer drives its own screens (CSmGameLayerUi) unless
// another is installed; the operations this base leaves empty belong to
// dialogs that join the UI root later.
class CGameLayerUi {
 public:
  virtual ~CGameLayerUi() = default;

  // Start-up screens: the logo sequence and the update screen (whose build
  // starts the version check), both added to the layer.
  virtual void StartLogo(gx::GxNode* /*layer*/) {}
  virtual void StartUpdate(gx::GxNode* /*layer*/) {}
  virtual bool IsUpdateComplete() { return true; }
  // Stage 4: loading (status text cleared); stage 0: done.
  virtual void SetUpdateStage(int /*stage*/) {}
  virtual void SetUpdateProgress(int /*percent*/) {}
  virtual void HideUpdate() {}
  virtual void HideLogo() {}

  // The UI root, initialised and added to the layer at the screen offset.
  virtual void AddUIRoot(gx::GxNode* /*layer*/) {}
  virtual void BuildUIRootStep(int /*step*/) {}
  virtual bool IsUIRootBuilt() { return true; }
  virtual bool HasUIRoot() { return false; }
  virtual void ShowLogin() {}
  // First-run unpacking of the resource package (mode 1) in slices; true
  // when finished.
  virtual void StartPreload(int /*mode*/) {}
  virtual bool UpdatePreload() { return true; }

  // The loading screen: shown (when hidden) at a progress, advanced by
  // points.
  virtual void ShowLoading(int /*progress*/) {}
  virtual void AddLoadingProgress(int /*points*/) {}

  virtual void CloseAllDlgs() {}
  // The top bar and the main screen show what the menu-open levels open.
  virtual void ArrangeMenu() {}
  // The common message box with OK only, its OK running `onOk` when set;
  // the quit prompt with OK and cancel.
  virtual void ShowMessage(const std::string& /*text*/) {}
  virtual void ShowQuitPrompt() {}
  virtual void HideMessageBox() {}
  virtual void ShowTip(const std::string& /*text*/) {}
  // A system notice of a kind on the main screen.
  virtual void AddSystemNotice(const std::string& /*text*/, int /*kind*/) {}
  // The centre message bar's one-shot effect (37234).
  virtual void PlayCenterEffect(const SSimpleComMsg& /*msg*/) {}
  // A companion's level-up for the level-up dialog, shown at once while the
  // main screen is.
  virtual void AddBuddyLvUpShowInfo(const SBuddyLvUpShowInfo& /*info*/) {}
  // The fate dialog's role card, after a companion list arrived.
  virtual void RefreshMingGeRoleCard() {}
  // The role windows (the own one, or the one inspecting another player):
  // shown or not, and taking their role index again in the next frame's
  // update.
  virtual bool IsRoleWndVisible(bool /*inspecting*/) { return false; }
  virtual void RoleWndUpdateAttrIndex(bool /*inspecting*/) {}
  // The own role window's bag item's cell.
  virtual void UpdateItemPanelCell(const SGLItemInfo& /*item*/, bool /*removed*/) {}
  // A foster's values changed: the own role window's fashion-refining page
  // redrawn, and the foster dialog while it shows; a refining result offered.
  virtual void UpdateFosterInfo() {}
  virtual void OnFosterResult(const S_GS_C_RoleFosterAttr& /*result*/) {}

  // A node shown over every dialog (the scene's screen effects).
  virtual void AddToUIRoot(gx::GxNode* /*node*/, int /*z*/) {}
  // The own player's money, level and experience displays, and the foster
  // dialog's purse while it shows (35153).
  virtual void RefreshOwnPlayerDisplays() {}
  // The top bar's menu badge; the own role window's count of companions
  // whose worn items can be refined; a role window's role area redrawn.
  virtual void SetMenuBadge(int /*count*/) {}
  virtual int GetBuddyNumWhoNeedRefine() { return 0; }
  virtual void RefreshEquipPanel(bool /*inspecting*/) {}
  // The item-obtained display: an item queued, and its wait for a battle.
  virtual void AddShowItemInfo(const SGLItemInfo& /*item*/) {}
  virtual void SetWaitFight(int /*wait*/) {}
  // The equipment-strengthening replies, each to the page that asked: refine,
  // compose, star-up, smelt, gem inlay, take-off, carving and composition.
  virtual void OnRefineEquipRt(const S_GS_C_RefineEquipRt& /*reply*/) {}
  virtual void OnComposeEquipRt(const S_GS_C_ComposeEquipRt& /*reply*/) {}
  virtual void OnEquipUpStarRt(const S_GS_C_EquipUpStarRt& /*reply*/) {}
  virtual void OnEquipSmeltRt(const SGS2CC_EquipSmeltRt& /*reply*/) {}
  virtual void OnEquipBeSetRt(const SGS2CC_EquipBeSetInfoRt& /*reply*/) {}
  virtual void OnGemTakeOffRt(const SCC2GS_GemTakeOffInfoRt& /*reply*/) {}
  virtual void OnGemCarveRt(const SGS2CC_GemCarveInfoRt& /*reply*/) {}
  virtual void OnGemComposeRt(const SGS2CC_GemCompseInfoRt& /*reply*/) {}
  // The identify reply to the equipment tip; a chat link's item shown.
  virtual void OnJudgeResult(uint8_t /*result*/, const SGLItemInfo& /*item*/) {}
  virtual void ShowLinkItemTip(const SGLItemInfo& /*item*/) {}
  // Requested item lists by their purpose: the compose page's list (then
  // redrawn), the daily task's rewards, the equipment frame's gem
  // composition, the activity reward's board and its reward list.
  virtual void OnAskItemListRt(const SGS2CAskItemListRt& /*list*/) {}
  virtual void OnRewardItems(const SGS2CAskItemListRt& /*list*/) {}
  virtual void OnGemComposeItemInfo(const SGS2CAskItemListRt& /*list*/) {}
  virtual void SetBoard(const SGS2CAskItemListRt& /*list*/) {}
  virtual void OnRewardList(const std::vector<SGLItemInfo>& /*items*/) {}
  // The activity points lottery's state, shown or not.
  virtual void SetPointInfo(const SActiveSwardPointInfo& /*info*/) {}
  // The notices over the screen: a gain (image and font names, amount).
  virtual void QueueNoticeTip(const char* /*image*/, const char* /*font*/, long long /*value*/) {}
  // The skill dialog's page in view redrawn, shown or not (the own honour changed).
  virtual void RefreshSkillDlgPage() {}
  // The arena's own standing redrawn, shown or not (the own honour changed).
  virtual void OnArenaPlayerInfoChanged() {}
  // The main screen: its experience bar; its instance or world buttons; the
  // own player walked by its stick.
  virtual void RefreshExpBar() {}
  virtual void SetEctypeMode(bool /*inEctype*/) {}
  virtual void MovePlayerByStick() {}
  // The daily-task window asks for the current daily task.
  virtual void RequestTaskList() {}
  // An NPC's offers without a stage offer: the NPC talk restarts with them.
  virtual void OnNpcInfo(const SGS2CCNpcInfo& /*info*/) {}
  // An NPC's stage offer opens its stage dialog: the story stages
  // (CSmUIMissionSelDlg::ShowDlg), the elite stages
  // (CSmUIJingYingMissionSelDlg::ShowDlg), the activity stages with the
  // offer's flag (CSmUIActivityMissionDlg::ShowDlg), the team expedition's
  // sub-window (CSmUITeamEyptSub::SetTaskMission) and the big-hero stages
  // (CSmUIBigHeroDlg::OpenBigHeroMissionDlg).
  virtual void ShowMissionSelDlg(const SGodTaskMissionStruct& /*mission*/) {}
  virtual void ShowJingYingMissionSelDlg(const SGodTaskMissionStruct& /*mission*/) {}
  virtual void ShowActivityMissionDlg(const SGodTaskMissionStruct& /*mission*/, bool /*flag*/) {}
  virtual void OpenTeamEyptMission(const SGodTaskMissionStruct& /*mission*/) {}
  virtual void OpenBigHeroMissionDlg(const SGodTaskMissionStruct& /*mission*/) {}
  // The big heroes and the use of a hero experience item
  // (CSmUIBigHeroDlg::UpdateBigHeroInfo, UseBigHeroExpRt); the elite stage
  // chosen by chapter and stage (CSmUIJingYingMissionSelDlg::ShowSelMission).
  virtual void UpdateBigHeroInfo(const SAllBigHeroInfo& /*info*/) {}
  virtual void UseBigHeroExpRt(const SGS2CC_UseHeroExpItemRt& /*result*/) {}
  virtual void ShowJingYingSelMission(const SGS2CCJingYingItemSel& /*selection*/) {}
  // The dialogs that take a chapter's stage list (35217), in the order the
  // list looks for the first one shown: the stages, the elite stages, the
  // activity stages (their dialog or the activity window shown), the team
  // expedition's sub-window, the big-hero chapters.
  enum class EMissionListDlg { eStages, eElite, eActivity, eExpedition, eBigHero };
  virtual bool IsMissionListDlgShown(EMissionListDlg /*dlg*/) { return false; }
  virtual void OnMissionList(EMissionListDlg /*dlg*/, const SGodMissionListStruct& /*list*/) {}
  // After the stamina costs changed (37110): the stage and elite dialogs'
  // stamina labels, the main screen's money and stamina; its stage-run badge
  // and the activity window's selected activity are the entries below.
  virtual void RefreshMissionTiLi() {}
  virtual void RefreshJingYingTiLi() {}
  virtual void RefreshMainVigor() {}
  // The world boss: the leading hitters and the own standing for its inner
  // dialog, the ranking for its result dialog, its list of running
  // activities redrawn.
  virtual void SetFrontList(const PlayerHitBossFrontList& /*list*/) {}
  virtual void SetSortInfo(const SHitBossSortInfo& /*sort*/) {}
  virtual void SetSelfInfo(const PlayerHitBossInfo& /*self*/) {}
  virtual void RefreshOpenActivity() {}

  // A relive refused for want of ingots (message box whose OK ends the
  // mission or restarts the team battle).
  virtual void ShowReliveRefused(const std::string& /*text*/) {}
  // The card-flip draw's reply (CBattleRandAwardDlg::OnRandAward).
  virtual void OnRandAward(const SBattleRandAward_GS_C& /*award*/) {}
  // The dead-war group dialog lets this battle be ended quickly
  // (CSmUIDeadWar_SelGroupDlg::IsCanQuickFight); the battle screen's
  // quick-end button shown.
  virtual bool IsDeadWarQuickFight() { return false; }
  virtual void ShowBattleQuickEnd() {}
  // The dynamic activity dialog: whether it is up; its shown activity
  // rebuilt from the game state; its name list reloaded (also while hidden).
  virtual bool IsDynamicActivityVisible() { return false; }
  virtual void RefreshActivityContent() {}
  virtual void RefreshActivityList() {}
  // The activity window's selected activity's details redrawn.
  virtual void RefreshSelectedInfo() {}

  // The scene rule of the map (36024): the world-boss dialog's wait for the
  // boss (kind 4); the party's header shown (kind 5); the boss's inner
  // dialog and the party's header hidden (other kinds).
  virtual void StartBossWaitTime() {}
  // The dead war's overview filled from the server's record and shown.
  virtual void ShowDeadWarOverview(const S_GS_C_DeadWar_OpenDlgRt& /*run*/) {}
  // The dead war's group selection for the next gate.
  virtual void ShowDeadWarSelGroup(const S_GS_C_DeadWar_SelGroup& /*gate*/) {}
  // The lucky draw opened face down, and turned over with the server's award.
  virtual void ShowDeadWarDraw() {}
  // The bonus offer after a won gate.
  virtual void ShowDeadWarGateBonus(const S_GS_C_DeadWar_Ask_Gate_AttrAdd& /*offer*/) {}
  // The last day's bonus offer.
  virtual void ShowDeadWarLastDayBonus(const S_GS_C_DeadWar_Ask_LastDay_AttrAdd& /*offer*/) {}
  // The star prize of the last five gates.
  virtual void ShowDeadWarPrize(const S_GS_C_DeadWar_5GuanPrize& /*prize*/) {}
  // The dead-war runs left today, for the activity window.
  virtual void SetDeadWarRemainTimes(int /*runs*/) {}
  virtual void ShowDeadWarDrawResult(const S_GS_C_DeadWar_DoAwardRst& /*award*/) {}
  // The main screen's prize marks switched on: the arena prize's (no sign of
  // its own) and the dead-war board prize's icon.
  virtual void ShowArenaPrizeMark() {}
  virtual void ShowDeadWarPrizeIcon() {}
  // The arena's left panel redrawn.
  virtual void RefreshArenaPlayerInfo() {}
};
