#pragma once

#include <array>
#include <cstdint>

#include "game/ui/CSmUIXMLBase.h"
#include "gx/base/GxGeometry.h"

class CSmLabel;
class CSmUIMain;
class CSmUIRoleWnd;

// The top menu bar, from "ui_Main_up.layout": the toggle bt_main_menu, the
// sliding menu panel ui_act_down with six feature buttons that the player's
// level unlocks, and the right-hand panel ui_act_right. Every full-screen
// dialog goes through it: CloseAllDlgs hides the feature dialogs before
// another opens, ShowCloseButton turns the toggle into Close while a dialog
// covers the screen (the bar stays up over the dialogs that show the small
// common background, which is how they are left), and SetBarHidden hides the
// bar under the dialogs over the large one, which ask it back when they
// close. The UI root holds the one bar and installs its dialogs.
class CSmUIMainUp : public CSmUIXMLBase {
 public:
  static constexpr int kMenuButtonCount = 6;
  // The arena's entry in the menu-open level table.
  static constexpr int kGymkhanaLevelEntry = 8;

  bool BuildDlg();

  // The UI root closes its feature dialogs (nothing without a root).
  void CloseAllDlgs();
  // The dialogs under which a checked show of the bar is ignored: the
  // battle screen and the first full-screen background.
  void SetBlockingDlgs(gx::GxNode* battle, gx::GxNode* fullBg);
  // The role window that the role and bag buttons open.
  void SetRoleWnd(CSmUIRoleWnd* roleWnd) { m_pRoleWnd = roleWnd; }
  // The main screen, whose button rows follow the menu.
  void SetMainScreen(CSmUIMain* main) { m_pMain = main; }

  // The toggle takes its Close look (whether the bar shows or not): the way
  // out of a dialog that has none of its own.
  void ShowCloseButton();
  // Hides (or shows) the menu panel, the right-hand panel and the toggle; a
  // checked show waits while the battle screen or the first full-screen
  // background is up.
  void SetBarHidden(bool hide, bool check);
  void SetMenuOpen(bool open);
  void OpenMenuAtOnce();
  bool IsMenuOpenOut() const { return m_bMenuOpenOut; }
  bool IsInsertMenuGif() const { return m_bInsertMenuGif; }
  bool IsBarHidden() const { return m_bBarHidden; }
  // The toggle is the Close button (ShowCloseButton), until it is tapped.
  bool IsCloseShown() const { return m_bShowClose; }
  bool IsMenuArranged() const { return m_bMenuArranged; }
  // Shows the menu buttons that the player's level has opened, packed to the
  // panel's right edge, and opens the menu.
  void ArrangeMenu();
  void SetMenuBadge(int count);
  void SetLineupFreeNum(int) {}

  // Button handlers, also called by the tutorial and other dialogs.
  void OnMainMenu();
  void OnChat();
  void OnPersonAttr();
  void OnBag();
  void OnQiangHua();
  void OnMail();
  void OnMap();
  void OnSys();
  // The root's message box asks whether to quit (bt_sys, the back key); OK
  // has the game layer end the game.
  void AskQuit();
  void OnJingXueClicked();
  void OnDaXia();
  void OnFpsInfo();
  // The openers: every feature dialog closed first, then (for a dialog
  // without a close button of its own) the toggle as its Close, then the
  // dialog shown.
  // The arena asks the servers and opens on their reply; below its level it
  // only says which level opens it.
  void OpenGymkhana();
  void OpenEquipStrongDlg(int tab);
  void OpenBigHeroTraining();
  // Unless the skill dialog is up; page 1 is its passive skills.
  void OpenSkillLearn(int page);
  // The skill dialog again, as after a lost stage.
  void ReopenSkillDlg();
  void OpenMingGeZhaoHun();
  void OpenDeadWar();
  void OpenCreditBoardDirect();
  // The tutorial's new-button animation: a menu button not yet shown
  // drops into its place while the buttons before it make room (255:
  // nothing); the tutorial continues when it lands.
  void InsertMenuButton(int index);
  void OnInsertMenuGifEnd();

  gx::GxMenuItem* GetMenuButton(int index) const;
  gx::GxMenuItem* GetMainMenuBtn() const { return m_pMainMenuBtn; }
  gx::GxNode* GetActDown() const { return m_pActDown; }
  const gx::GxRect& GetMenuRect() const { return m_rcMenu; }

 private:
  enum class ELook { kOpen, kRegain, kClose };
  void SetToggleLook(ELook look);
  void RegisterButtons();
  // The main screen's two button rows slide in (true) or away.
  void ShowMainRows(bool show);
  void ShowRoleWndPage(bool bag);

  std::array<gx::GxMenuItem*, kMenuButtonCount> m_pMenuBtn{};
  bool m_bInsertMenuGif = false;
  CSmLabel* m_pNoticeLabel = nullptr;
  gx::GxNode* m_pUpPic = nullptr;
  gx::GxNode* m_pActDown = nullptr;
  gx::GxNode* m_pActRight = nullptr;
  gx::GxRect m_rcActDown;
  gx::GxRect m_rcMenu;
  gx::GxRect m_rcActRight;
  bool m_bMenuOpenOut = false;
  bool m_bBarHidden = false;
  gx::GxMenuItem* m_pMainMenuBtn = nullptr;
  gx::GxMenuItem* m_pMapBtn = nullptr;
  bool m_bMenuArranged = false;
  bool m_bShowClose = false;
  CSmUIXMLBase* m_pBadgeZhaoMu = nullptr;
  CSmUIXMLBase* m_pBadgeCanWu = nullptr;
  CSmUIXMLBase* m_pBadgeQiangHua = nullptr;
  CSmUIXMLBase* m_pBadgeHunPo = nullptr;
  uint8_t m_nInsertIndex = 255;
  float m_fMenuWidth = 0;
  gx::GxPoint m_ptInsert;

  gx::GxNode* m_pBattleDlg = nullptr;
  gx::GxNode* m_pFullBgDlg = nullptr;
  CSmUIRoleWnd* m_pRoleWnd = nullptr;
  CSmUIMain* m_pMain = nullptr;
};
