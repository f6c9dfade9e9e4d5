// The top bar's buttons and the openers other dialogs call: each closes the
// feature dialogs first (but the toggle, the quit question and the frame
// statistics) and reaches the dialog it opens through the UI root.
#include <cstdio>

#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/main/CSmUIMainUp.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/CreditBoardRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/state/GameData.h"
#include "game/ui/GameLayerOps.h"
#include "gx/scene/GxDirector.h"

namespace {

// Without the game layer the box is skipped and the caller's request still goes out.
void ShowWaitingBox() {
  if (CGameLayerOps* ops = GetGameLayerOps()) ops->ShowWaiting(true);
}

}  // namespace

// Each row binds one layout button name to a handler that takes no arguments, so a new button
// needs only a row here. Several names may share one handler: bt_task and bt_ZhaoMu both open the
// bag page.
void CSmUIMainUp::RegisterButtons() {
  const struct {
    const char* name;
    void (CSmUIMainUp::*handler)();
  } buttons[] = {
      {"bt_main_menu", &CSmUIMainUp::OnMainMenu},
      {"bt_chat", &CSmUIMainUp::OnChat},
      {"bt_person_attr", &CSmUIMainUp::OnPersonAttr},
      {"bt_WuXing", &CSmUIMainUp::OnPersonAttr},
      {"bt_task", &CSmUIMainUp::OnBag},
      {"bt_ZhaoMu", &CSmUIMainUp::OnBag},
      {"bt_buzhen", &CSmUIMainUp::OpenCreditBoardDirect},
      {"bt_qianghua", &CSmUIMainUp::OnQiangHua},
      {"bt_HunPo", &CSmUIMainUp::OpenMingGeZhaoHun},
      {"bt_JuHun", &CSmUIMainUp::OpenMingGeZhaoHun},
      {"bt_Mail", &CSmUIMainUp::OnMail},
      {"bt_map", &CSmUIMainUp::OnMap},
      {"bt_sys", &CSmUIMainUp::OnSys},
      {"bt_Foster", &CSmUIMainUp::OnJingXueClicked},
      {"bt_JingXue", &CSmUIMainUp::OnJingXueClicked},
      {"bt_JingJi", &CSmUIMainUp::OpenGymkhana},
      {"bt_SanJie", &CSmUIMainUp::OpenDeadWar},
      {"bt_fps_info", &CSmUIMainUp::OnFpsInfo},
      {"bt_daxia", &CSmUIMainUp::OnDaXia},
  };
  for (const auto& button : buttons) RegisterCallFunc(button.name, gx::gxSelector(button.handler));
}

// One button does two jobs, chosen by m_bShowClose: while that is unset a press opens or folds the
// menu, otherwise it closes the dialogs and puts its own look back to the toggle.
void CSmUIMainUp::OnMainMenu() {
  if (!m_bShowClose) {
    SetMenuOpen(!m_bMenuOpenOut);
    return;
  }
  CloseAllDlgs();
  SetToggleLook(ELook::kRegain);
  // With the flag cleared, the next press works the menu again.
  m_bShowClose = false;
  // The inspecting role window, opened from the ranking board, leads back to it.
  if (CSmUIRoleWnd* inspect = GetCheckRoleWnd(); inspect != nullptr && inspect->IsNeedBackBoardWnd()) {
    if (CSmUIBase* ui = GetUI()) ui->m_UICreditBaord.ShowBoard();
    // The mark serves once; left set, a later press on the close button could bring the board back
    // again.
    inspect->SetNeedBackBoardWnd(false);
  }
}

void CSmUIMainUp::OnChat() {
  CloseAllDlgs();
  if (CSmUIBase* ui = GetUI()) ui->m_ChatTotalDlg.ShowDlg(true);
}

// Shared by the role and the bag buttons. The other dialogs are closed even when there is no role
// window, and the worn equipment is refreshed before either page shows.
void CSmUIMainUp::ShowRoleWndPage(bool bag) {
  CloseAllDlgs();
  if (m_pRoleWnd == nullptr) return;
  m_pRoleWnd->RefreshEquipPanel();
  if (bag) {
    m_pRoleWnd->ShowBagPage();
  } else {
    m_pRoleWnd->ShowRolePage();
  }
}

void CSmUIMainUp::OnPersonAttr() { ShowRoleWndPage(false); }

void CSmUIMainUp::OnBag() { ShowRoleWndPage(true); }

// Makes the board visible without going through ShowBoard, which OnMainMenu uses for the way back
// from an inspected role.
void CSmUIMainUp::OpenCreditBoardDirect() {
  CloseAllDlgs();
  if (CSmUIBase* ui = GetUI()) ui->m_UICreditBaord.setVisible(true);
}

void CSmUIMainUp::OnQiangHua() {
  CloseAllDlgs();
  ShowCloseButton();
  if (CSmUIBase* ui = GetUI()) ui->m_UIEquipStrongDlg.ShowDlg(true);
}

// Goes through OnQiangHua so that the dialog is already shown when its tab is chosen. The cast
// does no range check: a tab of -1 would arrive as 4294967295.
void CSmUIMainUp::OpenEquipStrongDlg(int tab) {
  OnQiangHua();
  if (CSmUIBase* ui = GetUI()) ui->m_UIEquipStrongDlg.SelectTab(static_cast<uint32_t>(tab));
}

void CSmUIMainUp::OpenMingGeZhaoHun() {
  CloseAllDlgs();
  if (CSmUIBase* ui = GetUI()) ui->m_UIMingGeZhaoHun.setVisible(true);
}

// Opened as the sign-in button opens it: its list drawn from the login-day
// table held, not left empty as made visible alone would.
void CSmUIMainUp::OnMail() {
  CloseAllDlgs();
  if (CSmUIBase* ui = GetUI()) ui->m_UIFuLiNewDlg.ShowDlg();
}

void CSmUIMainUp::OnMap() {
  CloseAllDlgs();
  if (CSmUIBase* ui = GetUI()) {
    ui->m_UIMapDlg.setVisible(true);
    // RefreshMap puts the player's figure on the current map's button; on a map that has no button
    // it leaves the figure as it was.
    ui->m_UIMapDlg.RefreshMap();
  }
}

void CSmUIMainUp::OnSys() { AskQuit(); }

void CSmUIMainUp::AskQuit() {
  // The literal is UTF-8 and is converted to GB18030 for the box. The callback looks the game
  // layer up again when it runs, so no pointer is held while the question is open.
  ShowMsgBox(UTF8ToGB18030("确实要退出游戏？"), true, [] {
    if (CGameLayerOps* game = GetGameLayerOps()) game->QuitGame();
  });
}

// Returns before anything is closed when the dialog is already shown, so the page asked for counts
// only on a fresh opening. Page 1 switches to the passive tab; other values keep the tab that
// ShowDlg leaves.
void CSmUIMainUp::OpenSkillLearn(int page) {
  CSmUIBase* ui = GetUI();
  if (ui != nullptr && ui->m_SkillLearnDlg.IsShown()) return;
  CloseAllDlgs();
  ShowCloseButton();
  if (ui != nullptr) {
    ui->m_UICommonBgDlg.ShowBg(true, false);
    ui->m_SkillLearnDlg.ShowDlg(true);
    if (page == 1) ui->m_SkillLearnDlg.OnPassiveTab();
  }
}

void CSmUIMainUp::OnJingXueClicked() { OpenSkillLearn(0); }

void CSmUIMainUp::ReopenSkillDlg() { OpenSkillLearn(0); }

// A press while the dialog is visible changes nothing, so the page the player is on stays.
void CSmUIMainUp::OnDaXia() {
  CSmUIBase* ui = GetUI();
  if (ui != nullptr && ui->m_UIBigHeroDlg.isVisible()) return;
  CloseAllDlgs();
  ShowCloseButton();
  if (ui != nullptr) ui->m_UIBigHeroDlg.ShowDlg(true);
}

// Unlike OnDaXia this has no early return: it has to reach the training page even when the dialog
// is already open on another one.
void CSmUIMainUp::OpenBigHeroTraining() {
  CloseAllDlgs();
  ShowCloseButton();
  if (CSmUIBase* ui = GetUI()) {
    ui->m_UIBigHeroDlg.ShowDlg(true);
    ui->m_UIBigHeroDlg.ShowLiLianPage();
  }
}

// Makes no dialog visible itself: it sets the background mark on the group dialog, raises the wait
// box and sends the request.
void CSmUIMainUp::OpenDeadWar() {
  CloseAllDlgs();
  if (CSmUIBase* ui = GetUI()) ui->m_UIDeadWar_SelGroupDlg.setNeedBg(true);
  ShowWaitingBox();
  SCC2GSMessageBase open;
  SendMsgClientToGameServer(NMSG_C_GS_DeadWarOpenDlg, open, false);
}

void CSmUIMainUp::OpenGymkhana() {
  const int needed = gFormulaPara_Orlyx.m_MenuOpenLevels[kGymkhanaLevelEntry];
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // A missing player counts as level 0 and is refused whenever the needed level is above 0. The
  // refusal comes before CloseAllDlgs, so the open dialogs stay.
  const int level = player != nullptr ? player->m_CharInfo.m_Level : 0;
  if (level < needed) {
    char text[64];
    // The six characters take 12 bytes in GB18030, the number at most 11 and the end mark one, so
    // 24 of the 64 bytes are enough.
    std::snprintf(text, sizeof text, UTF8ToGB18030("斗法开放等级%d").c_str(), needed);
    ShowMsgBox(text);
    return;
  }
  CloseAllDlgs();
  SCC2CS_QueryRoleCreditBoardInfo query;
  query.m_Board = 0;
  query.m_RequestKind = 2;
  // Two servers are asked: the center server for the board, the game server for the prize record
  // below.
  SendMsgClientToCenterServer(NMSG_C_CS_BOARD_QueryRoleCreditBoardInfo, query, false);
  S_DeadWar_GetBoardPrize prize;
  prize.m_Flag1 = 1;
  prize.m_Flag2 = 1;
  SendMsgClientToGameServer(NMSG_C_GS_DeadWarGetBoardPrize, prize, false);
  if (CSmUIBase* ui = GetUI()) ui->m_UIGymkhana.SetWaitServerRtToOpen();
  ShowWaitingBox();
  g_GameData.m_byDlgOrigin = 2;
}

// The new state is derived from the director's own, so the bar keeps no copy that could fall out
// of step.
void CSmUIMainUp::OnFpsInfo() {
  gx::GxDirector* director = gx::GxDirector::sharedDirector();
  director->setDisplayStats(!director->isDisplayStats());
}
