#pragma once

#include "game/dialogs/login/SmUIHttpUpdate.h"
#include "game/dialogs/login/SmUILogo.h"
#include "game/shell/GameLayerUi.h"
#include "game/dialogs/root/CSmUIBase.h"

struct SGS2CC_Keeping_Init;
struct SGS2CC_Keeping_Open;
struct SPlayerCoff;
struct SPlayerWishTreeInfoCmd;

// The game layer's screens over the client's dialogs: the logo and resource
// update screens and the UI root with every dialog it holds, owned here for
// the life of the game layer.
class CSmGameLayerUi : public CGameLayerUi {
 public:
  CSmGameLayerUi() = default;
  CSmGameLayerUi(const CSmGameLayerUi&) = delete;
  CSmGameLayerUi& operator=(const CSmGameLayerUi&) = delete;
  // Takes its screens off the layer.
  ~CSmGameLayerUi() override;

  void StartLogo(gx::GxNode* layer) override;
  void HideLogo() override { m_UILogo.ShowLogo(false); }
  void StartUpdate(gx::GxNode* layer) override;
  bool IsUpdateComplete() override { return m_UIUpdate.IsUpdateComplete(); }
  void SetUpdateStage(int stage) override { m_UIUpdate.SetState(stage); }
  void SetUpdateProgress(int percent) override { m_UIUpdate.SetProgRate(percent); }
  void HideUpdate() override { m_UIUpdate.ShowDlg(false); }

  void AddUIRoot(gx::GxNode* layer) override;
  void BuildUIRootStep(int step) override { m_UIBase.BuildStep(step); }
  bool IsUIRootBuilt() override { return m_UIBase.IsBuild(); }
  bool HasUIRoot() override { return true; }
  void ShowLogin() override { m_UIBase.ShowLoginDlg(); }

  void StartPreload(int mode) override { m_UIBase.m_UIPreloadDlg.StartPreload(mode); }
  bool UpdatePreload() override { return m_UIBase.m_UIPreloadDlg.PreloadStep(); }

  void ShowLoading(int progress) override;
  void AddLoadingProgress(int points) override { m_UIBase.m_UILoading.AddProgress(points); }
  void CloseAllDlgs() override { m_UIBase.m_UIMainUp.CloseAllDlgs(); }
  void ArrangeMenu() override { m_UIBase.m_UIMainUp.ArrangeMenu(); }
  void ShowTip(const std::string& text) override;
  void AddSystemNotice(const std::string& text, int kind) override { m_UIBase.m_UIMain.AddSystemNotice(text, kind); }
  void PlayCenterEffect(const SSimpleComMsg& msg) override { m_UIBase.m_UICenterMessageTop.PlayEffect(msg); }
  void AddBuddyLvUpShowInfo(const SBuddyLvUpShowInfo& info) override;
  void ShowMessage(const std::string& text) override;
  // The refusal's OK ends the mission or restarts the team battle; a granted
  // revive revives the own figure (CBattleRelive).
  void ShowReliveRefused(const std::string& text) override;
  void ShowBattleQuickEnd() override { m_UIBase.m_UIBattle.SetCanQuickEndVisible(); }
  void ShowQuitPrompt() override;
  void HideMessageBox() override;
  void RefreshMingGeRoleCard() override { m_UIBase.m_UIMingGeDlg.RefreshRoleCard(); }
  bool IsRoleWndVisible(bool inspecting) override { return RoleWnd(inspecting).isVisible(); }
  void RoleWndUpdateAttrIndex(bool inspecting) override { RoleWnd(inspecting).UpdateAttrIndexInFrame(); }
  void UpdateItemPanelCell(const SGLItemInfo& item, bool removed) override {
    m_UIBase.m_UIRoleWnd.UpdateItemPanelCell(item, removed);
  }
  void UpdateFosterInfo() override;
  void OnFosterResult(const S_GS_C_RoleFosterAttr& result) override {
    m_UIBase.m_UIRoleWnd.GetFosterPage().OnFosterResult(result);
  }

  void AddToUIRoot(gx::GxNode* node, int z) override { m_UIBase.addChild(node, z); }
  void RefreshOwnPlayerDisplays() override;
  void SetMenuBadge(int count) override { m_UIBase.m_UIMainUp.SetMenuBadge(count); }
  int GetBuddyNumWhoNeedRefine() override { return m_UIBase.m_UIRoleWnd.GetBuddyNumWhoNeedRefine(); }
  void RefreshEquipPanel(bool inspecting) override { RoleWnd(inspecting).RefreshEquipPanel(); }
  void OnJudgeResult(uint8_t result, const SGLItemInfo& item) override {
    m_UIBase.m_UIEquipTip.OnJudgeResult(result, item);
  }
  void ShowLinkItemTip(const SGLItemInfo& item) override { m_UIBase.m_ChatTotalDlg.ShowLinkItemTip(item); }
  void OnRefineEquipRt(const S_GS_C_RefineEquipRt& reply) override {
    m_UIBase.m_UIEquipStrongDlg.GetEquipRefineDlg()->OnRefineEquipRt(reply);
  }
  void OnComposeEquipRt(const S_GS_C_ComposeEquipRt& reply) override {
    m_UIBase.m_UIEquipStrongDlg.GetEquipComposeDlg()->OnComposeEquipRt(reply);
  }
  void OnAskItemListRt(const SGS2CAskItemListRt& list) override {
    CSmUIEquipComposeDlg* compose = m_UIBase.m_UIEquipStrongDlg.GetEquipComposeDlg();
    compose->OnAskItemListRt(list);
    compose->Refresh();
  }
  void OnEquipUpStarRt(const S_GS_C_EquipUpStarRt& reply) override {
    m_UIBase.m_UIEquipStrongDlg.GetEquipUpStarDlg()->OnEquipUpStarRt(reply);
  }
  void OnEquipBeSetRt(const SGS2CC_EquipBeSetInfoRt& reply) override { m_UIBase.m_UIEquipStrongDlg.OnEquipBeSetRt(reply); }
  void OnGemTakeOffRt(const SCC2GS_GemTakeOffInfoRt& reply) override { m_UIBase.m_UIEquipStrongDlg.OnGemTakeOffRt(reply); }
  void OnGemCarveRt(const SGS2CC_GemCarveInfoRt& reply) override { m_UIBase.m_UIEquipStrongDlg.OnGemCarveRt(reply); }
  void OnGemComposeRt(const SGS2CC_GemCompseInfoRt& reply) override { m_UIBase.m_UIEquipStrongDlg.OnGemComposeRt(reply); }
  void OnGemComposeItemInfo(const SGS2CAskItemListRt& list) override {
    m_UIBase.m_UIEquipStrongDlg.OnGemComposeItemInfo(list);
  }
  void OnEquipSmeltRt(const SGS2CC_EquipSmeltRt& reply) override {
    m_UIBase.m_UIEquipStrongDlg.GetEquipSmeltDlg()->OnEquipSmeltRt(reply);
  }
  // The activity factors arrived: each registered factor badge shows the
  // factor its kind takes (SPlayerCoff::GetBadgeFactor), the others hide;
  // then the refine, soul-summoning and silver-exchange costs.
  void ShowFactorBadges(const SPlayerCoff& factors);
  bool IsDynamicActivityVisible() override { return m_UIBase.m_DynamicActivityDlg.isVisible(); }
  void RefreshActivityContent() override { m_UIBase.m_DynamicActivityDlg.RefreshActivityContent(); }
  void RefreshActivityList() override { m_UIBase.m_DynamicActivityDlg.RefreshActivityList(); }
  void OnRewardItems(const SGS2CAskItemListRt& list) override { m_UIBase.m_UIDayTaskDlg.OnRewardItems(list); }
  void SetBoard(const SGS2CAskItemListRt& list) override { m_UIBase.m_ActivityRewardDlg.SetBoard(list); }
  void OnRewardList(const std::vector<SGLItemInfo>& items) override { m_UIBase.m_ActivityRewardDlg.OnRewardList(items); }
  void SetPointInfo(const SActiveSwardPointInfo& info) override { m_UIBase.m_ActivityRewardDlg.SetPointInfo(info); }
  void AddShowItemInfo(const SGLItemInfo& item) override { m_UIBase.m_UIItemGetShowDlg.AddShowItemInfo(item); }
  void SetWaitFight(int wait) override { m_UIBase.m_UIItemGetShowDlg.SetWaitFight(wait); }
  void OnRandAward(const SBattleRandAward_GS_C& award) override { m_UIBase.m_BattleRandAwardDlg.OnRandAward(award); }
  void QueueNoticeTip(const char* image, const char* font, long long value) override {
    m_UIBase.m_SceneNotifyTips.QueueTip(image, font, value);
  }
  void RefreshSkillDlgPage() override;
  void OnArenaPlayerInfoChanged() override { m_UIBase.m_UIGymkhana.OnPlayerInfoChanged(); }
  void RefreshExpBar() override { m_UIBase.m_UIMain.RefreshExpBar(); }
  void SetEctypeMode(bool inEctype) override { m_UIBase.m_UIMain.SetEctypeMode(inEctype); }
  void MovePlayerByStick() override { m_UIBase.m_UIMain.MovePlayerByStick(); }

  void RequestTaskList() override { m_UIBase.m_UIDayTaskDlg.RequestDayTask(); }
  void OnNpcInfo(const SGS2CCNpcInfo& info) override { m_UIBase.m_UINpcDlg.OnNpcInfo(info); }
  void ShowMissionSelDlg(const SGodTaskMissionStruct& mission) override { m_UIBase.m_UIMissionSelDlg.ShowDlg(mission); }
  void OpenTeamEyptMission(const SGodTaskMissionStruct& task) override {
    m_UIBase.m_UITeamEyptSel.GetEypteWnd()->SetTaskMission(task);
  }
  // The big heroes: the chapters of an NPC's offer, the heroes, a learning result.
  void OpenBigHeroMissionDlg(const SGodTaskMissionStruct& task) override { m_UIBase.m_UIBigHeroDlg.OpenBigHeroMissionDlg(task); }
  void UpdateBigHeroInfo(const SAllBigHeroInfo& info) override { m_UIBase.m_UIBigHeroDlg.UpdateBigHeroInfo(info); }
  void UseBigHeroExpRt(const SGS2CC_UseHeroExpItemRt& result) override { m_UIBase.m_UIBigHeroDlg.UseBigHeroExpRt(result); }
  void ShowJingYingMissionSelDlg(const SGodTaskMissionStruct& mission) override {
    m_UIBase.m_UIJingYingMissionSelDlg.ShowDlg(mission);
  }
  void ShowActivityMissionDlg(const SGodTaskMissionStruct& mission, bool flag) override {
    m_UIBase.m_UIActivityMissionDlg.ShowDlg(mission, flag);
  }
  void ShowJingYingSelMission(const SGS2CCJingYingItemSel& selection) override {
    m_UIBase.m_UIJingYingMissionSelDlg.ShowSelMission(selection);
  }
  bool IsMissionListDlgShown(EMissionListDlg dlg) override;
  void OnMissionList(EMissionListDlg dlg, const SGodMissionListStruct& list) override;
  void RefreshMissionTiLi() override { m_UIBase.m_UIMissionSelDlg.RefreshTiLi(); }
  void RefreshJingYingTiLi() override { m_UIBase.m_UIJingYingMissionSelDlg.RefreshTiLi(); }
  // The activity window: its panel, the dead war's runs left.
  void RefreshSelectedInfo() override { m_UIBase.m_UIActivitySelWnd.RefreshSelectedInfo(); }
  void SetDeadWarRemainTimes(int runs) override { m_UIBase.m_UIActivitySelWnd.SetDeadWarRemainTimes(runs); }
  void RefreshMainVigor() override { m_UIBase.m_UIMain.RefreshMoneyAndVigor(); }
  // The world boss: the fight panel's lists, the ranking, the running set,
  // the re-entry wait; the team header by the scene's rule.
  void SetFrontList(const PlayerHitBossFrontList& list) override { m_UIBase.m_UIBossInner.SetFrontList(list); }
  void SetSortInfo(const SHitBossSortInfo& sort) override { m_UIBase.m_UIBossResult.SetSortInfo(sort); }
  void SetSelfInfo(const PlayerHitBossInfo& self) override { m_UIBase.m_UIBossInner.SetSelfInfo(self); }
  void RefreshOpenActivity() override { m_UIBase.m_UIBoss.RefreshOpenActivity(); }
  void StartBossWaitTime() override { m_UIBase.m_UIBoss.StartWaitTime(); }
  // The story dialogue's part of a story step; the guide's answers to the
  // scene.

  void ShowDeadWarOverview(const S_GS_C_DeadWar_OpenDlgRt& run) override { m_UIBase.m_UIDeadWar_ViewDlg.ShowDlg(run); }
  void ShowDeadWarSelGroup(const S_GS_C_DeadWar_SelGroup& gate) override {
    m_UIBase.m_UIDeadWar_SelGroupDlg.ShowDlg(gate);
  }
  void ShowDeadWarDraw() override { m_UIBase.m_UIDeadWar_RandAward.ShowDlg(); }
  // The home's answer to a plant, feed, harvest or release (the record's
  // type 1 to 4).
  void OnHomeAnswer(const SPlayerWishTreeInfoCmd& record);
  // The monthly card: its record kept and the main screen's card and
  // first-recharge buttons redrawn (37028); an open answer hides the offer,
  // keeps whether the card is held, fills the day list and redraws the
  // buttons (37029).
  void OnKeepingInit(const SGS2CC_Keeping_Init& record);
  void OnKeepingOpen(const SGS2CC_Keeping_Open& record);
  void ShowDeadWarGateBonus(const S_GS_C_DeadWar_Ask_Gate_AttrAdd& offer) override {
    m_UIBase.m_UIDeadWar_WinAttrAddDlg.ShowDlg(offer);
  }
  void ShowDeadWarPrize(const S_GS_C_DeadWar_5GuanPrize& prize) override { m_UIBase.m_UIPrizeDlg.ShowDlg(prize); }
  void ShowDeadWarLastDayBonus(const S_GS_C_DeadWar_Ask_LastDay_AttrAdd& offer) override {
    m_UIBase.m_UIDeadWar_LastAttrAddDlg.ShowDlg(offer);
  }
  void ShowDeadWarDrawResult(const S_GS_C_DeadWar_DoAwardRst& award) override {
    m_UIBase.m_UIDeadWar_RandAward.ShowAwardResult(award);
  }
  bool IsDeadWarQuickFight() override { return m_UIBase.m_UIDeadWar_SelGroupDlg.IsCanQuickFight(); }
  void ShowArenaPrizeMark() override { m_UIBase.m_UIMain.OnArenaPrizeHook(true); }
  void ShowDeadWarPrizeIcon() override { m_UIBase.m_UIMain.SetDeadWarPrizeButton(true); }
  void RefreshArenaPlayerInfo() override { m_UIBase.m_UIGymkhana.RefreshPlayerInfo(); }

  // The mall: a confirmed purchase counted (with the currency labels), and
  // a refusal for want of ingots whose OK opens the recharge as the main
  // screen's ingot button does.
  void OnMallBuyResult(int goodsId, int count);
  void OfferRecharge(const std::string& text);

  CSmUIBase& GetUIBase() { return m_UIBase; }
  // The level-up dialog shows what is queued.
  void ShowLevelUp();
  // The dialogs that show VIP day counters redrawn when shown.
  void RefreshVipCounters();

 private:
  CSmUIRoleWnd& RoleWnd(bool inspecting) { return inspecting ? m_UIBase.m_UICheckRoleWnd : m_UIBase.m_UIRoleWnd; }

  CSmUILogo m_UILogo;
  CSmUIHttpUpdate m_UIUpdate;
  CSmUIBase m_UIBase;
};
