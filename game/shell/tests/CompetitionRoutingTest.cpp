// The board replies, the arena prize, the prize marks, the dead-war entry
// and the event log through the game layer's dispatcher.
#include <string>
#include <vector>

#include "game/dialogs/main/CSmUIMain.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "gx/base/GxAutoreleasePool.h"
#include "game/ui/tests/LayoutXml.h"

#include "game/net/RecordBytes.h"
#include "game/protocol/CreditBoardRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/EventLogRecords.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameData.h"

namespace {

using namespace shelltest;

// A board reply marked by its own count of ranked roles, and its place one
// below that count.
std::vector<uint8_t> Board(uint8_t kind, uint8_t group, size_t marker) {
  SCS2CC_QueryRoleCreditBoardInfoRet reply;
  reply.m_BoardKind = kind;
  reply.m_BoardGroup = group;
  reply.m_List1.resize(marker);
  reply.m_Rank = static_cast<uint32_t>(marker) - 1;
  return RecordBytes(reply);
}

struct CompetitionMessages : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    g_GameData.m_EventLog = SPlayerEventLogCmd();
    events.clear();
  }
  void TearDown() override {
    g_GameData.m_EventLog = SPlayerEventLogCmd();
    // The dialogs' finished actions go before the layer that holds the dialogs.
    gx::GxPoolManager::sharedPoolManager()->pop();
    GameLayerStage::TearDown();
  }
  // The dead war's dialogs that move (a drop-in, shown at its end; the
  // draw's turn of its squares); their motions are stopped.
  std::string Moving() {
    CSmUIBase& root = m_pGame->GetUIRoot();
    std::string moving;
    for (const auto& [dialog, name] : {std::pair<CSmUIXMLBase*, const char*>{&root.m_UIDeadWar_SelGroupDlg, "groups"},
                                       {&root.m_UIDeadWar_RandAward, "draw"},
                                       {&root.m_UIDeadWar_WinAttrAddDlg, "gate bonus"},
                                       {&root.m_UIPrizeDlg, "prize"}}) {
      if (dialog->numberOfRunningActions() == 0) continue;
      moving += (moving.empty() ? "" : ", ") + std::string(name);
      dialog->stopAllActions();
    }
    return moving;
  }
  // The dead war's dialogs of the layer's UI root log their shows and hides.
  void WatchDeadWar() {
    CSmUIBase& root = m_pGame->GetUIRoot();
    Watch(root.m_UIDeadWar_BgDlg, "backdrop shown", "backdrop hidden");
    Watch(root.m_UIDeadWar_ViewDlg, "overview shown", "overview hidden");
    Watch(root.m_UIDeadWar_SelGroupDlg, "groups shown", "groups hidden");
    Watch(root.m_UIDeadWar_RandAward, "draw shown", "draw hidden");
    Watch(root.m_UIDeadWar_WinAttrAddDlg, "gate bonus shown", "gate bonus hidden");
    Watch(root.m_UIDeadWar_LastAttrAddDlg, "last-day bonus shown", "last-day bonus hidden");
    Watch(root.m_UIPrizeDlg, "prize shown", "prize hidden");
  }
  // The dialogs of the layer's UI root that hold the reply of the marker:
  // the ranking boards (by the kind), the arena (its place shown one above
  // the reply's) and the dead-war board.
  std::string Receivers(uint8_t kind, size_t marker) {
    CSmUIBase& root = m_pGame->GetUIRoot();
    std::string receivers;
    if (root.m_UICreditBaord.GetCreditBoardRoleInfoList(kind).size() == marker) {
      receivers += "ranking board " + std::to_string(kind);
    }
    if (root.m_UIGymkhana.GetShownRank() == static_cast<int>(marker)) receivers += "arena board";
    const SCS2CC_QueryRoleCreditBoardInfoRet& deadWar = root.m_UIDeadWar_BoardDlg.GetReply();
    if (deadWar.m_List1.size() == marker) receivers += "dead-war board " + std::to_string(deadWar.m_BoardKind);
    return receivers;
  }
};

// Each reply reaches one dialog of the layer's UI root, after the waiting
// box is hidden.
TEST_F(CompetitionMessages, EachBoardKindReachesItsDialogAndAsksForTheBattleLog) {
  Connect();
  const struct {
    uint8_t kind;
    uint8_t group;
    const char* receiver;
  } cases[] = {
      {0, 0, "ranking board 0"},  {0, 1, "ranking board 0"}, {0, 2, "arena board"},     {0, 3, "ranking board 0"},
      {1, 1, "dead-war board 1"}, {3, 2, "dead-war board 3"}, {6, 1, "dead-war board 6"}, {7, 1, "ranking board 7"},
      {8, 2, "ranking board 8"},  {12, 1, ""},
  };
  size_t marker = 10;
  uint8_t kind = 0;
  std::string atHide = "(not hidden)";
  dialogkit::WatchShows(m_pGame->GetUIRoot().m_UIMessageWaiting, [&](bool shown) {
    if (!shown) atHide = Receivers(kind, marker);
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.group);
    events.clear();
    ++marker;
    kind = c.kind;
    ASSERT_TRUE(Dispatch(NMSG_CS_C_BOARD_QueryRoleCreditBoardInfoRet, Board(c.kind, c.group, marker)));
    EXPECT_EQ(events, Events{"waiting hidden"});
    EXPECT_EQ(atHide, "") << "the waiting box hides first";
    EXPECT_EQ(Receivers(c.kind, marker), c.receiver);
  }
  conn->WaitMessages(std::size(cases), 5000);
  ASSERT_EQ(conn->Messages().size(), std::size(cases));
  SPlayerEventLogCmd request;
  request.m_Command = 1;
  request.m_ShowFlag = 1;
  for (const nettest::SClientMsg& msg : conn->Messages()) {
    EXPECT_EQ(msg.id, NMSG_C_GS_PlayerEventLog);
    EXPECT_EQ(msg.payload, RecordBytes(request));
  }
}

TEST_F(CompetitionMessages, AnUnreadableBoardReplyIsDroppedWithoutARequest) {
  Connect();
  EXPECT_TRUE(Dispatch(NMSG_CS_C_BOARD_QueryRoleCreditBoardInfoRet, {1}));
  EXPECT_TRUE(events.empty());
  CSmUIBase& root = m_pGame->GetUIRoot();
  EXPECT_TRUE(root.m_UICreditBaord.GetCreditBoardRoleInfoList(0).empty());
  EXPECT_EQ(root.m_UIGymkhana.GetShownRank(), 0);
  EXPECT_TRUE(root.m_UIDeadWar_BoardDlg.GetReply().m_List1.empty());
  EXPECT_TRUE(SentIds(0).empty());
}

// The arena's battle log of the layer's UI root is rebuilt from the kept
// log only for the arena's.
TEST_F(CompetitionMessages, TheEventLogIsStoredAndOnlyTheArenasRebuildsTheLog) {
  const CSmUIGymkhana& arena = m_pGame->GetUIRoot().m_UIGymkhana;
  SPlayerEventLogCmd log;
  log.m_ShowFlag = 2;
  log.m_nEventCount = 1;
  log.m_Events.resize(1);
  log.m_Events[0].m_AttackerID = 55;
  ASSERT_TRUE(Dispatch(NMSG_GS_C_PlayerEventLog, RecordBytes(log)));
  EXPECT_EQ(g_GameData.m_EventLog.m_ShowFlag, 2);
  ASSERT_EQ(g_GameData.m_EventLog.m_Events.size(), 1u);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(arena.GetChatCount(), 0u);
  log.m_ShowFlag = 1;
  ASSERT_TRUE(Dispatch(NMSG_GS_C_PlayerEventLog, RecordBytes(log)));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(arena.GetChatCount(), 1u);
}

TEST_F(CompetitionMessages, ThePrizeReachesTheArena) {
  S_DeadWar_QueryBoardPrizeRt prize;
  prize.m_Prize = 12;
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarQueryBoardPrize, RecordBytes(prize)));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(m_pGame->GetUIRoot().m_UIGymkhana.GetPrize(), 12);
}

// The run reaches the overview, the gate the selection (which comes up
// without the own figure too), the award the draw and the offer the won
// gate's bonus; a short record reaches none.
TEST_F(CompetitionMessages, TheRunTheGateTheAwardAndTheBonusReachTheirDialogsOnceTheWaitingBoxIsHidden) {
  WatchDeadWar();
  S_GS_C_DeadWar_OpenDlgRt run;
  run.m_RemainingRuns = 2;
  S_GS_C_DeadWar_SelGroup gate;
  gate.m_GatesPassed = 5;
  S_GS_C_DeadWar_DoAwardRst award;
  award.m_Card = 3;
  S_GS_C_DeadWar_Ask_Gate_AttrAdd offer;
  offer.m_StarsAvailable = 4;
  S_GS_C_DeadWar_Ask_LastDay_AttrAdd lastDay;
  lastDay.m_Bonus = 8;
  const struct {
    uint16_t id;
    std::vector<uint8_t> record, shortRecord;
    Events receiver;
    const char* moving;
  } cases[] = {{NMSG_GS_C_DeadWarOpenDlg, RecordBytes(run), {1}, {"groups hidden", "overview shown", "backdrop shown"}, ""},
               {NMSG_GS_C_DeadWarSelGroup, RecordBytes(gate), {1, 0}, {}, "groups"},
               {NMSG_GS_C_DeadWarDoAwardRst, RecordBytes(award), {1}, {}, "draw"},
               {NMSG_GS_C_DeadWarAskGateAttrAdd, RecordBytes(offer), {1, 0, 2}, {}, "gate bonus"},
               {NMSG_GS_C_DeadWarAskLastDayAttrAdd, RecordBytes(lastDay), {3, 0},
                {"last-day bonus hidden", "groups hidden", "overview hidden", "gate bonus hidden", "draw hidden",
                 "last-day bonus shown", "backdrop shown"},
                ""}};
  CSmUIDeadWar_RandAward& draw = m_pGame->GetUIRoot().m_UIDeadWar_RandAward;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    events.clear();
    const bool resultShown = draw.IsResultShown();
    EXPECT_TRUE(Dispatch(c.id, c.shortRecord));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(draw.IsResultShown(), resultShown);
    ASSERT_TRUE(Dispatch(c.id, c.record));
    Events expected{"waiting hidden"};
    expected.insert(expected.end(), c.receiver.begin(), c.receiver.end());
    EXPECT_EQ(events, expected);
    EXPECT_EQ(Moving(), c.moving);
  }
  // The award turned the draw's squares.
  EXPECT_TRUE(draw.IsResultShown());
}

// The runs left reach the activity window; the waiting box stays.
TEST_F(CompetitionMessages, TheRunsLeftReachTheActivityWindow) {
  S_GS_C_DeadWar_RemainTimes runs;
  runs.m_RemainingRuns = 2;
  const CSmUIActivitySelWnd& window = m_pGame->GetUIRoot().m_UIActivitySelWnd;
  EXPECT_TRUE(Dispatch(NMSG_GS_C_DeadWarRemainTimes, {}));
  EXPECT_EQ(window.GetDeadWarUsed(), 0);
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarRemainTimes, RecordBytes(runs)));
  EXPECT_TRUE(events.empty());
  // Two of the day's three runs left: one used.
  EXPECT_EQ(window.GetDeadWarUsed(), 1);
}

// The prize shows without touching the waiting box; a short record shows nothing.
TEST_F(CompetitionMessages, ThePrizeOfFiveGatesReachesItsDialog) {
  WatchDeadWar();
  S_GS_C_DeadWar_5GuanPrize prize;
  prize.m_Stars = 11;
  EXPECT_TRUE(Dispatch(NMSG_GS_C_DeadWar5GuanPrize, {3, 11, 0}));
  EXPECT_TRUE(events.empty());
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWar5GuanPrize, RecordBytes(prize)));
  EXPECT_EQ(events, Events{"prize shown"});
}

TEST_F(CompetitionMessages, TheDrawOpensOnceTheWaitingBoxIsHidden) {
  WatchDeadWar();
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarDoOpenRandAward, RecordBytes(S_GS_C_DeadWar_DoOpenRandAward())));
  EXPECT_EQ(events, Events{"waiting hidden"});
  EXPECT_EQ(Moving(), "draw");
}

TEST_F(CompetitionMessages, TheEntryReplyOnlyHidesTheWaitingBox) {
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarDoDeadWar, RecordBytes(S_GS_C_DeadWar_DoDeadWarRt())));
  EXPECT_EQ(events, Events{"waiting hidden"});
}

// A flag of 0 leaves its mark as it is; the second flag puts the dead-war
// board's prize icon among the main screen's icons. The arena prize's mark
// has no sign of its own on the main screen.
TEST_F(CompetitionMessages, EachPrizeFlagSwitchesItsMarkOn) {
  dialogkit::WriteLayout(m_Bundle, "ui_Main.layout",
                         {dialog_test::Plain("main", 0, 0, 960, 640,
                                             {dialog_test::Button("bt_BoardPrize_DeadWar", 0, 0, 50, 50)})});
  dialogkit::WriteImageset(m_Bundle);
  ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
  CSmUIBase& root = m_pGame->GetUIRoot();
  CSmUIMain& main = root.m_UIMain;
  root.addChild(&main, 0);
  ASSERT_TRUE(main.BuildDlg());
  const struct {
    uint8_t deadWar, board;
    bool icon;
  } cases[] = {{0, 0, false}, {1, 0, false}, {0, 1, true}, {2, 5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deadWar * 10 + c.board);
    main.SetDeadWarPrizeButton(false);
    events.clear();
    S_GS_C_DeadWar_HaveBoardPrize prizes;
    prizes.m_DeadWarPrize = c.deadWar;
    prizes.m_BoardPrize = c.board;
    ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarHaveBoardPrize, RecordBytes(prizes)));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(main.HasMainIcon(CSmUIMain::kDeadWarPrizeIcon), c.icon);
  }
}

}  // namespace
