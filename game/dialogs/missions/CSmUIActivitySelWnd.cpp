// The activity window: its build and visibility, the list requests, the
// replies it takes and the ways into the activities.
#include "game/dialogs/missions/CSmUIActivitySelWnd.h"

#include "game/battle/playback/SBattlePresentMng.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/state/GameData.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/GameLayerOps.h"
#include "game/dialogs/root/CSmUIBase.h"

namespace {

// The rows the list starts with, before the first reply.
constexpr int kFirstRows = 5;
// The list and the single-activity request share one message and differ in this command; only the
// second fills in an activity id.
constexpr uint8_t kListRequest = 0;
constexpr uint8_t kOneActivityRequest = 1;
// Opening levels of the activities without an entry of their own.
constexpr int kNoOpenLevel = 1000;

}  // namespace

CSmUIActivitySelWnd::CSmUIActivitySelWnd() { SetTouchEnable(true); }

bool CSmUIActivitySelWnd::BuildDlg() {
  if (!BuildByXml("ui_HuoDong.layout")) return false;
  m_pScroll = GetScrollWindow("ScrollItems");
  // The scroll window is optional: without it the build still succeeds, and only a failed layout
  // returns false.
  if (m_pScroll != nullptr) {
    if (CSmTableView* table = m_pScroll->GetTableView()) table->setBounceable(true);
    m_pScroll->RefreshTableView(kFirstRows, true, true);
  }
  RegisterCallFunc("bt_close", gx::gxSelector(&CSmUIActivitySelWnd::CloseDlg));
  RegisterCallFunc("bt_qianwang", gx::gxSelector(&CSmUIActivitySelWnd::OnGoClicked));
  RefreshSelectedInfo();
  return true;
}

void CSmUIActivitySelWnd::setVisible(bool visible) {
  // The background and the top bar change only when the visibility really does, so repeated calls
  // do not switch them twice. The comparison must come before the base call, which changes the
  // state it reads.
  if (visible != isVisible()) {
    if (CSmUIBase* ui = GetUI()) {
      ui->m_UICommonFullBgDlg.ShowBg(visible, true);
      ui->m_UIMainUp.SetBarHidden(visible, true);
    }
  }
  CSmUIXMLBase::setVisible(visible);
  // Runs also when the window was already visible, so showing it again renews the selected
  // activity's details.
  if (visible) RefreshSelectedInfo();
}

void CSmUIActivitySelWnd::CloseDlg() {
  setVisible(false);
  // setVisible handles the full-screen background but not this common one, so closing hides it
  // separately.
  if (CSmUIBase* ui = GetUI()) ui->m_UICommonBgDlg.setVisible(false);
}

void CSmUIActivitySelWnd::RequestActivityList() {
  SGetActivityInfoCmd request;
  request.m_Command = kListRequest;
  SendMsgClientToGameServer(NMSG_C_GS_GetActivityInfo, request, false);
}

void CSmUIActivitySelWnd::RequestActivityInfo(int activityId) {
  // -1 stands for no activity, and nothing is sent for it.
  if (activityId == -1) return;
  SGetActivityInfoCmd request;
  request.m_Command = kOneActivityRequest;
  request.m_FirstInt = activityId;
  SendMsgClientToGameServer(NMSG_C_GS_GetActivityInfo, request, false);
}

void CSmUIActivitySelWnd::SetDeadWarRemainTimes(int remaining) {
  // More runs left than a day has counts as none used.
  m_DeadWarUsed = remaining < kDeadWarDailyRuns ? kDeadWarDailyRuns - remaining : 0;
  // Used and maximum are both set before the refresh, so that the details are drawn from a
  // matching pair.
  m_DeadWarMax = kDeadWarDailyRuns;
  RefreshSelectedInfo();
}

// Maps an activity to the kind its runs consume. It needs no window, so the activity stage dialog
// calls it too. Ids not listed give 0. The numbers do not follow the ids: 10007 gives 6 and 10008
// gives 5.
uint8_t CSmUIActivitySelWnd::GetActivityConsumeKind(int activityId) {
  switch (activityId) {
    case kDeadWar:
      return 255;
    case kElite:
      return 3;
    case kArena:
      return 2;
    case 10006:
      return 4;
    case 10007:
      return 6;
    case 10008:
      return 5;
    case kExpedition:
      return 7;
    default:
      return 0;
  }
}

// Each listed activity picks an entry in the menu's opening levels, so the arena reads entry 8.
// The other ids, the expedition among them, return 1000 before the lookup, and the starting -1 is
// never used as an index.
int CSmUIActivitySelWnd::GetActivityOpenLevel(int activityId) {
  int entry = -1;
  switch (activityId) {
    case kDeadWar:
      entry = 9;
      break;
    case kElite:
      entry = 13;
      break;
    case kArena:
      entry = 8;
      break;
    case kWishTree:
      entry = 15;
      break;
    case 10006:
      entry = 32;
      break;
    case 10008:
      entry = 33;
      break;
    default:
      return kNoOpenLevel;
  }
  return gFormulaPara_Orlyx.m_MenuOpenLevels[static_cast<size_t>(entry)];
}

// Closes the window for every id, then takes the activity's own way in: a dialog of the UI root, a
// message to the server, or both. Whichever way is taken, the activity and its kind are recorded
// at the end.
void CSmUIActivitySelWnd::EnterActivity(int activityId) {
  CloseDlg();
  switch (activityId) {
    case kArena:
      if (CSmUIBase* ui = GetUI()) ui->m_UIMainUp.OpenGymkhana();
      break;
    case kDeadWar: {
      // The other dialogs close and the waiting display goes up before the request is sent, so the
      // order on screen does not depend on how fast the server answers.
      if (CGameLayerOps* game = GetGameLayerOps()) game->CloseAllDlgs();
      if (CSmUIBase* ui = GetUI()) ui->m_UIDeadWar_SelGroupDlg.setNeedBg(true);
      ShowGameWaiting(true);
      SCC2GSMessageBase open;
      SendMsgClientToGameServer(NMSG_C_GS_DeadWarOpenDlg, open, false);
      break;
    }
    case kElite: {
      S_C_GS_OpenJingYingMessionDlg open;
      SendMsgClientToGameServer(NMSG_C_GS_OpenJingYingMissionDlg, open, false);
      break;
    }
    case kWishTree:
      if (CSmUIBase* ui = GetUI()) ui->m_UIWishTreeDlg.RequestWishTreeInfo(true);
      break;
    case kExpedition:
      if (CSmUIBase* ui = GetUI()) {
        // The expedition window is shown before its mission list is requested.
        ui->m_UITeamEyptSel.setVisible(true);
        ui->m_UITeamEyptSel.GetEypteWnd()->RequestMissionList(kExpedition);
      }
      break;
    default: {
      // Activities without a case of their own share this message and are told apart by the id in
      // it.
      S_C_GS_OpenActivityMissionDlg open;
      open.m_Activity = activityId;
      SendMsgClientToGameServer(NMSG_C_GS_OpenActivityMissionDlg, open, false);
      break;
    }
  }
  // The run after the battle comes back to this activity.
  g_BattlePresentMng.SetActivityID(activityId);
  // Set on entry, whether or not a run follows; the activity stage dialog writes it again before
  // each of its runs.
  g_GameData.m_byCurConsumeKind = GetActivityConsumeKind(activityId);
}
