#pragma once

#include "game/dialogs/login/SmUIHttpUpdate.h"
#include "game/dialogs/login/SmUILogo.h"
#include "game/shell/GameLayerUi.h"
#include "game/dialogs/root/CSmUIBase.h"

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

  // Start-up screens: the logo sequence and the update screen (whose build
  // starts the version check), both added to the layer.
  void StartLogo(gx::GxNode* layer);
  void HideLogo() { m_UILogo.ShowLogo(false); }
  void StartUpdate(gx::GxNode* layer);
  bool IsUpdateComplete() { return m_UIUpdate.IsUpdateComplete(); }
  // Stage 4: loading (status text cleared); stage 0: done.
  void SetUpdateStage(int stage) { m_UIUpdate.SetState(stage); }
  void SetUpdateProgress(int percent) { m_UIUpdate.SetProgRate(percent); }
  void HideUpdate() { m_UIUpdate.ShowDlg(false); }
  CSmUILogo& GetLogo() { return m_UILogo; }
  CSmUIHttpUpdate& GetUpdateScreen() { return m_UIUpdate; }

  // The UI root, initialised and added to the layer at the screen offset.
  void AddUIRoot(gx::GxNode* layer);
  void BuildUIRootStep(int step) { m_UIBase.BuildStep(step); }
  bool IsUIRootBuilt() { return m_UIBase.IsBuild(); }
  void ShowLogin() { m_UIBase.ShowLoginDlg(); }

  // First-run unpacking of the resource package (mode 1) in slices; true
  // when finished.
  void StartPreload(int mode) { m_UIBase.m_UIPreloadDlg.StartPreload(mode); }
  bool UpdatePreload() { return m_UIBase.m_UIPreloadDlg.PreloadStep(); }

  // The loading screen: shown (when hidden) at a progress, advanced by
  // points.
  void ShowLoading(int progress);
  void AddLoadingProgress(int points) { m_UIBase.m_UILoading.AddProgress(points); }
  void CloseAllDlgs() { m_UIBase.m_UIMainUp.CloseAllDlgs(); }
  // The top bar and the main screen show what the menu-open levels open.
  void ArrangeMenu() { m_UIBase.m_UIMainUp.ArrangeMenu(); }
  // The UTF-8 text as the short tip in the middle of the screen.
  void ShowTip(const std::string& text);
  // A system notice of a kind on the main screen.
  void AddSystemNotice(const std::string& text, int kind) { m_UIBase.m_UIMain.AddSystemNotice(text, kind); }
  // The centre message bar's one-shot effect (37234).
  void PlayCenterEffect(const SSimpleComMsg& msg) { m_UIBase.m_UICenterMessageTop.PlayEffect(msg); }
  // The common message box with OK only.
  void ShowMessage(const std::string& text);
  void HideMessageBox();

  // A node shown over every dialog (the scene's screen effects).
  void AddToUIRoot(gx::GxNode* node, int z) { m_UIBase.addChild(node, z); }
  void RefreshOwnPlayerDisplays() override;
  // The strengthen pages' costs follow the new factors.
  void ShowFactorBadges(const SPlayerCoff& factors) override;
  bool IsDynamicActivityVisible() override { return m_UIBase.m_DynamicActivityDlg.isVisible(); }
  void RefreshActivityContent() override { m_UIBase.m_DynamicActivityDlg.RefreshActivityContent(); }
  void RefreshActivityList() override { m_UIBase.m_DynamicActivityDlg.RefreshActivityList(); }
  void OnZhaoCaiShenFu(const S_GS_C_ZhaoCaiShenFu& info) override { m_UIBase.m_UIMain.OnZhaoCaiShenFu(info); }
  void SetTrackBadge(int count) override { m_UIBase.m_UIMain.SetTrackBadge(count); }
  void RefreshSkillDlgPage() override;
  void OnArenaPlayerInfoChanged() override { m_UIBase.m_UIGymkhana.OnPlayerInfoChanged(); }
  // The activity window: the wish tree's requirement, shown with its rows
  // rebuilt, its panel, the dead war's runs left.
  void SetWishTreeFlag(bool met) override { m_UIBase.m_UIActivitySelWnd.SetWishTreeFlag(met); }
  void RefreshSelectedInfo() override { m_UIBase.m_UIActivitySelWnd.RefreshSelectedInfo(); }
  // The story dialogue's part of a story step; the guide's answers to the
  // scene.
  void OnHomePetInfo(const SPlayerWishTreeInfoCmd& record) override { m_UIBase.m_UIHome.OnPetInfo(record); }
  void OnHomeAnswer(const SPlayerWishTreeInfoCmd& record) override;
  void SetHomeSpeechRange(int first, int last) override { m_UIBase.m_UIHome.SetSpeechTextRange(first, last); }
  void SetPayMonthCardItem(const SGS2CC_Pay_RequestRt& record) override {
    m_UIBase.m_UIPayDlg.SetMonthCardItem(record.m_Rows);
  }
  void OnPayListRt(const SGS2CC_Pay_RequestRt& record) override { m_UIBase.m_UIPayDlg.OnPayListRt(record); }
  void OnPayQueryResult(const SCS2GS_QueryGetPointRT& record) override {
    m_UIBase.m_UIPayDlg.OnQueryGetPointRt(record);
  }
  void OnKeepingInit(const SGS2CC_Keeping_Init& record) override;
  void OnKeepingOpen(const SGS2CC_Keeping_Open& record) override;

  void OnMallBuyResult(int goodsId, int count) override;
  void OfferRecharge(const std::string& text) override;

  CSmUIBase& GetUIBase() { return m_UIBase; }
  // The level-up dialog shows what is queued.
  void ShowLevelUp();
  // A companion's level-up queued for the level-up dialog, shown at once
  // while the main screen is.
  void AddBuddyLvUpShowInfo(const SBuddyLvUpShowInfo& info);
  // A foster's values changed: the own role window's fashion-refining page
  // redrawn, and the foster dialog while it shows.
  void UpdateFosterInfo();

  // The rewards' displays. See GameLayerUiRewards.cpp.
  void SetSysPrizeList(const SSysPrizeItemAll& prizes) override;
  void SetJingJiMark(int count) override;
  void RefreshVipButton() override;
  void StartTrialCountdown(int minutes) override;
  void SetVigorReward(const S_GS_C_Vigor& vigor) override;
  void SetOnlineRewardButton(const SGodOnlineRewardAtrr& record) override;
  void RefreshVipCounters() override;
  void OnQianDaoResult() override;
  void RefreshFuLiChests() override;

 private:
  CSmUILogo m_UILogo;
  CSmUIHttpUpdate m_UIUpdate;
  CSmUIBase m_UIBase;
};
