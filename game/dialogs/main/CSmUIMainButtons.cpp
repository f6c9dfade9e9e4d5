// The main screen's button actions: requests to the game server and the
// dialogs of other features, reached through the top bar and the UI root.
#include <cstdio>

#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/main/CSmUIGongGaoDlg.h"
#include "game/dialogs/main/CSmUIMain.h"
#include "game/dialogs/main/CSmUIMainUp.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/social/CClientMail.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/KeepingRecords.h"
#include "game/protocol/PackageRecords.h"
#include "game/protocol/RewardCentreRecords.h"
#include "game/protocol/SceneCopyRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/WelfareRecords.h"
#include "game/scene/CSmScene.h"
#include "game/state/GameData.h"
#include "game/dialogs/missions/CSmUIActivitySelWnd.h"

namespace {

// The arena (flag 2) or dead-war (flag 3) board prize.
void SendBoardPrize(bool deadWar) {
  // Both prizes travel in the same message, so the conditional picks which field gets the 1. With
  // deadWar true, m_Flag3 becomes 1 and m_Flag2 keeps the record's initial value.
  S_DeadWar_GetBoardPrize prize;
  (deadWar ? prize.m_Flag3 : prize.m_Flag2) = 1;
  SendMsgClientToGameServer(NMSG_C_GS_DeadWarGetBoardPrize, prize, false);
}

// OnShouChongClicked asks with kind 1 and RequestPackageInclude2 with kind 2; both put up the
// waiting display before calling this.
void SendPackageInclude(uint8_t kind) {
  SCC2GS_RequestPackageInclude request;
  request.m_Kind = kind;
  SendMsgClientToGameServer(NMSG_C_GS_RequestPackageInclude, request, false);
}

}  // namespace

void CSmUIMain::OnLeaveEctypeClicked() {
  SSceneCopyRequest request;
  // The map id is narrowed to the field's 16 bits. Without a scene the request still goes out,
  // with the record's initial id.
  if (CSmScene* scene = GetScene()) request.m_MapID = static_cast<unsigned short>(scene->GetMapID());
  SendMsgClientToGameServer(NMSG_C_GS_SCENE_LeaveCopy, request, false);
}

void CSmUIMain::OnSkipGifClicked() {
  if (CSmScene* scene = GetScene()) scene->EndBattleShow();
}

void CSmUIMain::OnHuoDongClicked() {
  CSmUIActivitySelWnd::RequestActivityList();
  ShowWaiting();
}

// The rewards centre is a member of the UI root, so the pointer lives only as long as the root and
// must not be deleted by the caller.
CSmUIJiangLi* CSmUIMain::GetJiangLiDlg() {
  CSmUIBase* ui = GetUI();
  return ui != nullptr ? &ui->m_UIJiangLi : nullptr;
}

// The helper button opens the rewards centre as the arena-rewards one does.
void CSmUIMain::OnZhuShouClicked() { OnJingJiClicked(); }

// The other dialogs are closed first, so the closing cannot affect the one shown next. The rewards
// centre becomes visible before its list has arrived, which is why the waiting display follows the
// request. Without a root the request is sent all the same.
void CSmUIMain::OnJingJiClicked() {
  CloseAllDlgs();
  if (CSmUIBase* ui = GetUI()) ui->m_UIJiangLi.setVisible(true);
  SCC2GS_RequestList request;
  SendMsgClientToGameServer(NMSG_C_GS_RequestList, request, false);
  ShowWaiting();
}

void CSmUIMain::OnShangChengClicked() {
  if (CSmUIBase* ui = GetUI()) ui->m_UIMallDlg.RequestMallGoods(false);
}

void CSmUIMain::OnZhaoCaiClicked() {
  if (CSmUIBase* ui = GetUI()) ui->m_UIZhaoCaiShenFuDlg.ShowDlg();
}

void CSmUIMain::OnZhaoCaiShenFu(const S_GS_C_ZhaoCaiShenFu& info) {
  if (CSmUIBase* ui = GetUI()) ui->m_UIZhaoCaiShenFuDlg.SetZhaoCaiInfo(info);
}

void CSmUIMain::OnGymkhanaPrizeClicked() {
  SendBoardPrize(false);
  OnArenaPrizeHook(false);
}

// One click asks for one prize, the front of the list. The list is not changed here, so the next
// click names the same item until SetSysPrizeList brings a new one.
void CSmUIMain::OnSysPrizeClicked() {
  // The bag check comes before the empty-list check, so a full bag shows its message even when
  // there is no prize to fetch. Without a role window the check is skipped.
  if (m_pRoleWnd != nullptr && m_pRoleWnd->GetFreePos_ItemPanel() < 1) {
    ShowMsgBox(UTF8ToGB18030("背包空间不足，请清理背包空间！"));
    return;
  }
  if (m_SysPrizes.m_Items.empty()) return;
  SSysPrizeCmd command;
  command.m_Kind = 2;
  command.m_Item = m_SysPrizes.m_Items.front();
  SendMsgClientToGameServer(NMSG_C_GS_SysPrizeCmd, command, false);
  OnSysPrizeHook(false);
}

void CSmUIMain::OnDeadWarPrizeClicked() {
  SendBoardPrize(true);
  // The button is taken away as soon as the request is sent, without waiting for an answer. The
  // arena prize above differs: its hook has an empty body, so its button stays as it is.
  SetDeadWarPrizeButton(false);
}

void CSmUIMain::OnZhuiZongClicked() {
  if (CSmUIBase* ui = GetUI()) {
    // The idle hint is dealt with before the walk to the task starts. The badge refresh below sits
    // outside the root check and so runs in either case.
    ui->m_UINewHand.CheckIdleHint(false, true);
    ui->m_UITask.GoToCurrentTask();
  }
  RefreshTaskButton();
}

void CSmUIMain::OnMapClicked() {
  if (m_pMainUp != nullptr) m_pMainUp->OnMap();
}

void CSmUIMain::OnBossClicked() {
  // Opening the boss dialog counts as having seen the notice, so mark 6 goes off even when there
  // is no root to open the dialog.
  SetButtonTipMark(6, false);
  CloseAllDlgs();
  if (CSmUIBase* ui = GetUI()) ui->m_UIBoss.ShowDlg();
}

// The button is hidden on every click, but only a nonzero m_VigorReward leads to a message and a
// request. The amount and the gift index are the ones held in the members, so SetVigorReward has
// to have filled them beforehand.
void CSmUIMain::OnRewardVigorClicked() {
  if (gx::GxNode* button = Find("RewardVigor_bt")) button->setVisible(false);
  if (g_GameData.m_VigorReward == 0) return;
  char text[256];
  // The format is converted to GB18030 before the number goes in; %d is plain ASCII and survives
  // the conversion. The converted string is a temporary that lives until the call ends, and
  // snprintf cuts the result to 255 bytes plus the terminator.
  std::snprintf(text, sizeof text, UTF8ToGB18030("恭喜你领取%d体力, 每天中午12:00,下午6点均可领取一次！").c_str(),
                m_nVigorAmount);
  ShowMsgBox(text);
  SCC2GS_Vigor request;
  request.m_GiftIndex = m_byVigorKind;
  SendMsgClientToGameServer(NMSG_C_GS_Vigor, request, false);
  // Zeroing the pending reward makes a second click stop at the check above, so the same gift is
  // not requested twice.
  g_GameData.m_VigorReward = 0;
}

void CSmUIMain::OnChuMoClicked() {
  CloseAllDlgs();
  if (CSmUIBase* ui = GetUI()) {
    // The board is put into its waiting state before the query goes out, so the state is already
    // set when an answer is handled. Nothing here shows the board directly.
    ui->m_UICreditBaord.SetWaitOpen(true);
    ui->m_UICreditBaord.QueryBoard(CUICreditBaord::kCurrentType);
  }
  ShowWaiting();
}

void CSmUIMain::OnChatClicked() {
  if (m_pMainUp != nullptr) m_pMainUp->OnChat();
  // Passing false ends the blinking and leaves the hint steadily visible.
  SetChatHint(false);
}

void CSmUIMain::OnBaoYueClicked() {
  CSmUIBase* ui = GetUI();
  if (ui == nullptr) return;
  // Without a monthly card the dialog opens at once and nothing is sent; with one, the server is
  // asked first and the waiting display covers the gap.
  if (!ui->m_UIDoKeepingDlg.IsHaveKeeping()) {
    ui->m_UIDoKeepingDlg.ShowDlg(false);
    return;
  }
  SCC2GS_Keeping_RequestOpen request;
  SendMsgClientToGameServer(NMSG_C_GS_KeepingRequestOpen, request, false);
  ShowWaiting();
}

void CSmUIMain::OnShouChongClicked() {
  ShowWaiting();
  SendPackageInclude(1);
}

void CSmUIMain::RequestPackageInclude2() {
  ShowWaiting();
  SendPackageInclude(2);
}

void CSmUIMain::OnSystemClicked() {
  CloseAllDlgs();
  if (CSmUIBase* ui = GetUI()) ui->m_UISettings.setVisible(true);
}

void CSmUIMain::OnAddMoneyPointClicked() {
  if (CSmUIBase* ui = GetUI()) {
    ui->m_UIPayDlg.OpenPayDlg(CSmUIPayDlg::kFromMain);
    // The silver exchange dialog is hidden so that it does not stay open together with the pay
    // dialog.
    ui->m_UIZhaoCaiShenFuDlg.setVisible(false);
  }
}

void CSmUIMain::OnDynamicActivityClicked() {
  SSimpleComMsg request;
  SendMsgClientToGameServer(NMSG_C_GS_ACTIVITY_AskDynamicActivity, request, false);
  if (CSmUIBase* ui = GetUI()) ui->m_DynamicActivityDlg.setVisible(true);
}

void CSmUIMain::OnVipClicked() {
  if (CSmUIBase* ui = GetUI()) ui->m_UINewVipRightsShow.ShowDlg(false);
}

void CSmUIMain::OnRoleClicked() {
  if (m_pMainUp != nullptr) m_pMainUp->OnPersonAttr();
}

void CSmUIMain::OnJingYinClicked() {
  S_C_GS_OpenJingYingMessionDlg request;
  SendMsgClientToGameServer(NMSG_C_GS_OpenJingYingMissionDlg, request, false);
}

void CSmUIMain::OnYaoJiangClicked() {
  if (CSmUIBase* ui = GetUI()) ui->m_ActivityRewardDlg.ShowDlg(true);
}

void CSmUIMain::OnGongGaoClicked() {
  if (m_pNoticeDlg != nullptr) m_pNoticeDlg->ShowDlg(true);
}

void CSmUIMain::OnYouJianClicked() {
  GetClientMailSystem().SetMailViewed();
  // The mark is redrawn only after the mails are set as viewed; in the other order it would be
  // drawn from the old state.
  UpdateMailMark();
  if (CSmUIBase* ui = GetUI()) ui->m_MailDlg.ShowDlg(true);
}

void CSmUIMain::OnRiChangClicked() {
  if (CSmUIBase* ui = GetUI()) ui->m_UIDayTaskDlg.ShowDlg(true);
}

void CSmUIMain::OnQianDaoClicked() {
  CloseAllDlgs();
  if (CSmUIBase* ui = GetUI()) ui->m_UIFuLiNewDlg.ShowDlg();
}

void CSmUIMain::OnJingJiChangClicked() {
  if (m_pMainUp != nullptr) m_pMainUp->OpenGymkhana();
}

void CSmUIMain::OnGuideClicked() {
  CloseAllDlgs();
  if (CSmUIBase* ui = GetUI()) ui->m_UI360Helper.setVisible(true);
}

void CSmUIMain::RequestActivityMissionDlg(int id, int flag) {
  S_C_GS_OpenActivityMissionDlg request;
  request.m_Activity = id;
  // Any nonzero flag becomes true, so 2 and -1 are sent just like 1.
  request.m_bFlag = flag != 0;
  SendMsgClientToGameServer(NMSG_C_GS_OpenActivityMissionDlg, request, false);
}
