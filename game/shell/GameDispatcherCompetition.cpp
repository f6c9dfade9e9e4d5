// The centre server's board replies and the game server's arena prize,
// prize marks, dead-war entry and event log: each board reply goes to the
// arena, the ranking boards or the dead-war board by its board kind and
// group, and every board reply read asks the game server for the arena's
// battle log.
#include "game/protocol/CreditBoardRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/EventLogRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DispatchRead.h"
#include "game/state/GameData.h"

namespace {

// Board kinds as OnCreditBoardInfo sorts them: 0 is split by group, 1 to 6 belong to the dead-war
// board, 7 and 8 to the ranking boards. Group 2 of kind 0 is the arena.
constexpr uint8_t kArenaBoard = 0;
constexpr uint8_t kArenaGroup = 2;
constexpr uint8_t kLastDeadWarBoard = 6;
constexpr uint8_t kLevelBoard = 7;
constexpr uint8_t kPowerBoard = 8;
constexpr int kArenaLog = 1;

// Asks for the log with flag 1. The answer arrives later as NMSG_GS_C_PlayerEventLog, and that
// case redraws the arena's list only when the log carries the same flag.
void RequestArenaLog() {
  SPlayerEventLogCmd request;
  request.m_Command = 1;
  request.m_ShowFlag = kArenaLog;
  SendMsgClientToGameServer(NMSG_C_GS_PlayerEventLog, request, false);
}

}  // namespace

void CSmGameLayer::OnCreditBoardInfo(const SCS2CC_QueryRoleCreditBoardInfoRet& reply) {
  ShowWaiting(false);
  CSmUIBase& root = GetUIRoot();
  const uint8_t kind = reply.m_BoardKind;
  // Kind 0 with group 1 goes to the ranking boards, kind 0 with group 2 to the arena, and kind 3
  // to the dead-war board. A kind of 9 or more reaches no board, yet the waiting box is closed and
  // the log requested all the same.
  if (kind == kLevelBoard || kind == kPowerBoard || (kind == kArenaBoard && reply.m_BoardGroup != kArenaGroup)) {
    root.m_UICreditBaord.SetCreditBoardInfo(reply);
  } else if (kind == kArenaBoard) {
    // The first test has already taken the other groups of kind 0, so only group 2 gets here.
    root.m_UIGymkhana.SetCreditBoardInfo(reply);
  } else if (kind <= kLastDeadWarBoard) {
    // Kind 0 never gets this far, so the upper bound alone selects 1 to 6. Moving this test up
    // would draw in the arena's replies.
    root.m_UIDeadWar_BoardDlg.SetCreditBoardInfo(reply);
  }
  RequestArenaLog();
}

// True means the id belongs here, whether or not its record could be read; on false the shops
// dispatcher is tried next. In most cases a failed read returns before ShowWaiting(false), so the
// waiting box then stays as it was.
bool CSmGameLayer::DispatchCompetitionCase(uint16_t id, const NFX30::MPackHeader& header) {
  switch (id) {
    case NMSG_CS_C_BOARD_QueryRoleCreditBoardInfoRet: {
      SCS2CC_QueryRoleCreditBoardInfoRet reply;
      if (Read(reply, header, "sCS2CC_QueryRoleCreditBoardInfoRet", __LINE__)) OnCreditBoardInfo(reply);
      return true;
    }
    case NMSG_GS_C_DeadWarOpenDlg: {
      S_GS_C_DeadWar_OpenDlgRt run;
      if (!Read(run, header, "sOpenDlgRt", __LINE__)) return true;
      ShowWaiting(false);
      GetUIRoot().m_UIDeadWar_ViewDlg.ShowDlg(run);
      GetUIRoot().m_UIMain.OnDeadWarStateHook();
      return true;
    }
    case NMSG_GS_C_DeadWarSelGroup: {
      // The own figure keeps the gate's state: the selection draws the next
      // gate's kinds from it and the battle's preparation reads it.
      S_GS_C_DeadWar_SelGroup gate;
      if (!Read(gate, header, "sSelGroup", __LINE__)) return true;
      // There may be no scene, or no own figure of this type; the cast then gives null and the
      // state is not kept, but the dialog still opens. The figure is set before ShowDlg because
      // the selection reads the gate from it.
      if (auto* self = m_pScene != nullptr ? dynamic_cast<CSmPlayer*>(m_pScene->GetSelfPlayer()) : nullptr)
        self->SetDeadWarSelGroup(gate);
      ShowWaiting(false);
      GetUIRoot().m_UIDeadWar_SelGroupDlg.ShowDlg(gate);
      return true;
    }
    case NMSG_GS_C_DeadWarAskLastDayAttrAdd: {
      S_GS_C_DeadWar_Ask_LastDay_AttrAdd offer;
      if (!Read(offer, header, "sAttrAdd", __LINE__)) return true;
      ShowWaiting(false);
      GetUIRoot().m_UIDeadWar_LastAttrAddDlg.ShowDlg(offer);
      return true;
    }
    case NMSG_GS_C_DeadWarAskGateAttrAdd: {
      S_GS_C_DeadWar_Ask_Gate_AttrAdd offer;
      if (!Read(offer, header, "sAttrAdd", __LINE__)) return true;
      ShowWaiting(false);
      GetUIRoot().m_UIDeadWar_WinAttrAddDlg.ShowDlg(offer);
      return true;
    }
    case NMSG_GS_C_DeadWar5GuanPrize: {
      // The waiting box stays as it is.
      S_GS_C_DeadWar_5GuanPrize prize;
      if (Read(prize, header, "sPrize", __LINE__)) GetUIRoot().m_UIPrizeDlg.ShowDlg(prize);
      return true;
    }
    case NMSG_GS_C_DeadWarRemainTimes: {
      S_GS_C_DeadWar_RemainTimes runs;
      if (Read(runs, header, "sOpenDlgRt", __LINE__)) {
        // The main screen's hook gets no data, neither here nor when the dead-war view opens; the
        // number of remaining runs goes to the activity window alone.
        GetUIRoot().m_UIMain.OnDeadWarStateHook();
        GetUIRoot().m_UIActivitySelWnd.SetDeadWarRemainTimes(runs.m_RemainingRuns);
      }
      return true;
    }
    case NMSG_GS_C_DeadWarDoOpenRandAward: {
      S_GS_C_DeadWar_DoOpenRandAward draw;
      // The record's content is not used: a good read is merely the condition for opening the
      // dialog. The award itself comes with NMSG_GS_C_DeadWarDoAwardRst and is shown by the same
      // dialog.
      if (!Read(draw, header, "sRandAward", __LINE__)) return true;
      ShowWaiting(false);
      GetUIRoot().m_UIDeadWar_RandAward.ShowDlg();
      return true;
    }
    case NMSG_GS_C_DeadWarDoAwardRst: {
      S_GS_C_DeadWar_DoAwardRst award;
      if (!Read(award, header, "sAwardRst", __LINE__)) return true;
      ShowWaiting(false);
      GetUIRoot().m_UIDeadWar_RandAward.ShowAwardResult(award);
      return true;
    }
    case NMSG_GS_C_DeadWarDoDeadWar: {
      S_GS_C_DeadWar_DoDeadWarRt entered;
      // Entering needs nothing from the record; a good read just closes the waiting box.
      if (Read(entered, header, "sDoDeadWarRt", __LINE__)) ShowWaiting(false);
      return true;
    }
    case NMSG_GS_C_DeadWarHaveBoardPrize: {
      // A flag of 0 leaves its mark as it is.
      S_GS_C_DeadWar_HaveBoardPrize prizes;
      if (!Read(prizes, header, "sHavePrize", __LINE__)) return true;
      // The two flags are independent, so one message can set both marks. Neither mark is ever
      // cleared from here.
      if (prizes.m_DeadWarPrize != 0) GetUIRoot().m_UIMain.OnArenaPrizeHook(true);
      if (prizes.m_BoardPrize != 0) GetUIRoot().m_UIMain.SetDeadWarPrizeButton(true);
      return true;
    }
    case NMSG_GS_C_DeadWarQueryBoardPrize: {
      S_DeadWar_QueryBoardPrizeRt prize;
      if (!Read(prize, header, "s_DeadWar_QueryBoardPrizeRt", __LINE__)) return true;
      // The prize has to be set first, as RefreshPlayerInfo is called without it.
      GetUIRoot().m_UIGymkhana.SetPerGetPrize(prize.m_Prize);
      GetUIRoot().m_UIGymkhana.RefreshPlayerInfo();
      return true;
    }
    case NMSG_GS_C_PlayerEventLog: {
      SPlayerEventLogCmd log;
      if (!Read(log, header, "sPlayerEventLogCmd", __LINE__)) return true;
      // The log is kept whatever its flag, replacing the one before, and it must be stored before
      // RefreshChatList, which is given no data. Only a log with flag 1 redraws the arena's list.
      g_GameData.m_EventLog = log;
      if (log.m_ShowFlag == kArenaLog) GetUIRoot().m_UIGymkhana.RefreshChatList();
      return true;
    }
    default:
      return false;
  }
}
