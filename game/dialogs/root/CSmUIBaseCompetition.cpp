// The UI root's part in the arena, the boards and the dead war: what they
// reach of the root, and the entries through which the main screen, the top
// bar, the role window and the dead war's dialogs open and close them.
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/root/CSmUIBase.h"

// Wires the arena, the boards and the dead war into the root in two ways. First the dialogs
// receive pointers to the root's other members they work with; then the shared hook table receives
// lambdas that forward to the dialogs. Each lambda captures the root itself, so the hooks are
// valid only as long as the root exists, and UninstallCompetition empties the same set.
void CSmUIBase::InstallCompetition() {
  m_UIGymkhana.SetDialogs(&m_UICommonBgFullDlg, &m_UIMain, &m_UICheckRoleWnd);
  m_UICreditBaord.SetDialogs(&m_UICommonBgDlg, &m_UICheckRoleWnd);
  // The two boards get different full-screen backgrounds, so showing or hiding one board's
  // background leaves the other's alone.
  m_UICreditBoardDlg.SetDialogs(&m_UICommonFullBgDlg, &m_UIGymkhana);
  m_UIDeadWar_BoardDlg.SetDialogs(&m_UICommonFullBgDlg2, &m_UIMain);
  m_UIDeadWar_BgDlg.SetTopBar(&m_UIMainUp);
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  // Opening goes through ShowBoard, while m_SetCreditBoardVisible below only switches the same
  // dialog's visibility. m_UICreditBoardDlg is a separate dialog with its own hook.
  features.m_ShowCreditBoard = [this] { m_UICreditBaord.ShowBoard(); };
  features.m_ShowGymkhana = [this](bool show) { m_UIGymkhana.setVisible(show); };
  features.m_SetCreditBoardVisible = [this](bool show) { m_UICreditBaord.setVisible(show); };
  features.m_ShowCreditBoardDlg = [this](bool show) { m_UICreditBoardDlg.setVisible(show); };
  features.m_ShowDeadWarBoardDlg = [this](bool show) { m_UIDeadWar_BoardDlg.setVisible(show); };
  features.m_ShowDeadWarViewDlg = [this](bool show) { m_UIDeadWar_ViewDlg.setVisible(show); };
  features.m_ShowDeadWarBgDlg = [this](bool show, bool delayed) { m_UIDeadWar_BgDlg.ShowDlg(show, delayed); };
  features.m_ShowDeadWarSelGroupDlg = [this](bool show) { m_UIDeadWar_SelGroupDlg.setVisible(show); };
  features.m_SetDeadWarSelGroupNeedBg = [this](bool need) { m_UIDeadWar_SelGroupDlg.setNeedBg(need); };
  // The background stays up after this; taking it down as well needs m_ShowDeadWarBgDlg with
  // false.
  features.m_HideDeadWarDlgs = [this] { HideDeadWarDlgs(); };
  features.m_ShowDeadWarWinAttrAddDlg = [this](bool show) { m_UIDeadWar_WinAttrAddDlg.setVisible(show); };
  features.m_ShowDeadWarLastAttrAddDlg = [this](bool show) { m_UIDeadWar_LastAttrAddDlg.setVisible(show); };
  features.m_ShowDeadWarResultDlg = [this](bool show) { m_UIDeadWar_ResultDlg.setVisible(show); };
  // Hands over the outcome and the server's result, whereas m_ShowDeadWarResultDlg only toggles
  // visibility and passes no data.
  features.m_ShowDeadWarResult = [this](bool won, const SGodBattle_ResultDeadWar& result) {
    m_UIDeadWar_ResultDlg.ShowDlg(won, result);
  };
  // The arena's result opens in m_UIPVPResult, not in the arena dialog.
  features.m_ShowArenaResult = [this](const SGodBattle_ResultGymkhana& result) { m_UIPVPResult.ShowDlg(result); };
  features.m_SetGymkhanaWaitServerRtToOpen = [this] { m_UIGymkhana.SetWaitServerRtToOpen(); };
  features.m_SetCreditBoardWaitOpen = [this](bool wait) { m_UICreditBaord.SetWaitOpen(wait); };
  features.m_QueryCreditBoard = [this] { m_UICreditBaord.QueryBoard(0xFF); };
}

// Mirrors the hooks set in InstallCompetition: a hook added there needs its reset here, or its
// lambda would outlive the root it captured. The pointers given to the dialogs stay set.
void CSmUIBase::UninstallCompetition() {
  // Other parts of the root fill the same table, so entries are cleared one by one instead of
  // resetting the whole struct.
  SFeatureDlgHooks& features = GetFeatureDlgHooks();
  features.m_ShowCreditBoard = nullptr;
  features.m_ShowGymkhana = nullptr;
  features.m_SetCreditBoardVisible = nullptr;
  features.m_ShowCreditBoardDlg = nullptr;
  features.m_ShowDeadWarBoardDlg = nullptr;
  features.m_ShowDeadWarViewDlg = nullptr;
  features.m_ShowDeadWarBgDlg = nullptr;
  features.m_ShowDeadWarSelGroupDlg = nullptr;
  features.m_SetDeadWarSelGroupNeedBg = nullptr;
  features.m_HideDeadWarDlgs = nullptr;
  features.m_ShowDeadWarWinAttrAddDlg = nullptr;
  features.m_ShowDeadWarLastAttrAddDlg = nullptr;
  features.m_ShowDeadWarResultDlg = nullptr;
  features.m_ShowDeadWarResult = nullptr;
  features.m_ShowArenaResult = nullptr;
  features.m_SetGymkhanaWaitServerRtToOpen = nullptr;
  features.m_SetCreditBoardWaitOpen = nullptr;
  features.m_QueryCreditBoard = nullptr;
}
