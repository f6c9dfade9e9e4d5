#pragma once

#include "game/dialogs/login/SmUIHttpUpdate.h"
#include "game/dialogs/login/SmUILogo.h"
#include "game/dialogs/root/CSmUIBase.h"

struct SGS2CC_Keeping_Init;
struct SGS2CC_Keeping_Open;
struct SPlayerCoff;
struct SPlayerWishTreeInfoCmd;

// The game layer's screens over the client's dialogs: the logo and resource
// update screens and the UI root with every dialog it holds, owned here for
// the life of the game layer.
class CSmGameLayerUi {
 public:
  CSmGameLayerUi() = default;
  CSmGameLayerUi(const CSmGameLayerUi&) = delete;
  CSmGameLayerUi& operator=(const CSmGameLayerUi&) = delete;
  // Takes its screens off the layer.
  ~CSmGameLayerUi();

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
  // The own player's money, level and experience displays, and the foster
  // dialog's purse while it shows (35153).
  void RefreshOwnPlayerDisplays();
  // The activity factors arrived: each registered factor badge shows the
  // factor its kind takes (SPlayerCoff::GetBadgeFactor), one whose factor is
  // back at 1 hides; then the refine, soul-summoning and silver-exchange costs.
  void ShowFactorBadges(const SPlayerCoff& factors);
  // The home's answer to a plant, feed, harvest or release (the record's
  // type 1 to 4).
  void OnHomeAnswer(const SPlayerWishTreeInfoCmd& record);
  // The monthly card: its record kept, the main screen's card and
  // first-recharge buttons redrawn, the waiting box taken down and then the
  // shown VIP package list redrawn (37028); an open answer hides the offer,
  // keeps whether the card is held, fills the day list and redraws the
  // buttons (37029).
  void OnKeepingInit(const SGS2CC_Keeping_Init& record);
  void OnKeepingOpen(const SGS2CC_Keeping_Open& record);

  // The mall: a confirmed purchase counted (with the currency labels), and
  // a refusal for want of ingots whose OK opens the recharge as the main
  // screen's ingot button does.
  void OnMallBuyResult(int goodsId, int count);
  void OfferRecharge(const std::string& text);

  CSmUIBase& GetUIBase() { return m_UIBase; }
  // The level-up dialog shows what is queued.
  void ShowLevelUp();
  // A companion's level-up queued for the level-up dialog, shown at once
  // while the main screen is.
  void AddBuddyLvUpShowInfo(const SBuddyLvUpShowInfo& info);
  // A foster's values changed: the own role window's fashion-refining page
  // redrawn, and the foster dialog while it shows.
  void UpdateFosterInfo();
  // The dialogs that show VIP day counters redrawn when shown.
  void RefreshVipCounters();

 private:
  CSmUILogo m_UILogo;
  CSmUIHttpUpdate m_UIUpdate;
  CSmUIBase m_UIBase;
};
