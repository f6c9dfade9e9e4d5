// The activity window on server lists: which entries are listed, the counts
// and cost per activity, the go button's refusals in order, the ways into the
// activities with their requests, and the dead war's runs.
#include "game/dialogs/missions/CSmUIActivitySelWnd.h"
#include "game/dialogs/missions/tests/EliteActivityFixture.h"
#include "game/dialogs/missions/tests/TeamLayouts.h"
#include "game/dialogs/role/ListCells.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/CreditBoardRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/HomeRecords.h"
#include "extensions/gui/GxTableViewCell.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/scene/GxScene.h"

namespace missiontest {
namespace {

using Requests = std::vector<std::pair<uint16_t, wire::Bytes>>;
using SActivityInfo = CSmUIActivitySelWnd::SActivityInfo;

// The window's controls by the names the code looks up: the row template with its highlight lin_2,
// the panel fram_right whose labels the tests read through Panel, and the close and go buttons.
std::vector<SWnd> HuoDongLayout() {
  const SWnd row = Plain("row", 0, 0, 300, 80, {Image("lin_2", 0, 0, 300, 80), Text("label_Pic", 0, 0, 80, 80)});
  const SWnd panel = Plain("fram_right", 400, 0, 960, 600,
                           {Text("lab_siwang", 0, 0, 300, 30), Text("lab_wenzi", 0, 30, 300, 60),
                            Text("lab_zi0", 0, 60, 100, 90), Text("lab_dengji", 0, 90, 100, 120),
                            Text("lab_zi2", 0, 120, 100, 150), Text("lab_zi3", 0, 150, 100, 180),
                            Text("lab_zi4", 0, 180, 100, 210), Text("lab_shijian", 100, 60, 500, 90),
                            Text("lab_dengji1", 100, 90, 500, 120), Text("lab_cishu", 100, 120, 500, 150),
                            Text("lab_xiaohao", 100, 150, 500, 180), Text("lab_jiangli", 100, 180, 500, 210)});
  return {Plain("huodong", 0, 0, 960, 640,
                {dialog_test::List("ScrollItems", 0, 0, 300, 600, row), panel, Button("bt_close", 900, 0, 960, 60),
                 Button("bt_qianwang", 700, 560, 800, 620), Image("PIC_NewHandPos0", 0, 0, 10, 10)})};
}

// The defaults make an entry that is listed, so a test names only the field that should change
// this. The title carries the id, which lets a panel label tell whose data it shows. The reward
// text holds conversion marks on purpose, to catch it being used as a format.
SActivityInfo Entry(int id, const char* openTime = "A", uint32_t timeState = 0, int needType = 0,
                    uint32_t showState = 1) {
  SActivityInfo entry;
  entry.m_ActivityID = id;
  entry.m_Text5 = openTime;
  entry.m_Values8To10[0] = timeState;
  entry.m_Values8To10[2] = showState;
  entry.m_ConditionKind = needType;
  entry.m_Title = "activity " + std::to_string(id);
  entry.m_RewardText = "%s%n reward";
  return entry;
}

// A request's bytes as the client writes its record.
template <class Record>
wire::Bytes WireOf(Record record) {
  const CMemoryBuffer bytes = WriteRecord(record);
  return wire::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength());
}

// Runs the window over the global activity list, stamina table and opening levels, under a real UI
// root. Tests fill the globals, then call the window or press its buttons, and read the outcome
// from the panel, the log and the sent messages.
class ActivitySelWndTest : public EliteActivityTest {
 protected:
  void SetUp() override {
    // The UI root whose top bar and wish tree the arena and the wish tree
    // lead to; made first, so that the fixture's hooks stand in for its own.
    m_pRoot = std::make_unique<dialogkit::CTestRoot>(m_Stage.Stage());
    (*m_pRoot)->m_UINpcShop.setVisible(false);  // as the loading steps leave it
    EliteActivityTest::SetUp();
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_HuoDong.layout", HuoDongLayout());
    // The list and the opening levels are globals shared by all tests of the program; TearDown
    // puts both back.
    m_SavedInfo = g_GameData.m_ActivityInfo;
    m_SavedLevels = gFormulaPara_Orlyx.m_MenuOpenLevels;
    m_pWnd = m_Stage.Add<CSmUIActivitySelWnd>(2);
    ASSERT_TRUE(m_pWnd->BuildDlg());
    m_pWnd->setVisible(false);
    WatchMessageBox(**m_pRoot);
    // Building may log and send by itself; clearing last gives each test an empty start.
    ClearLog();
  }
  void TearDown() override {
    g_GameData.m_ActivityInfo = m_SavedInfo;
    gFormulaPara_Orlyx.m_MenuOpenLevels = m_SavedLevels;
    // The watch is on the root's message box and the root stands on the fixture's stage, so they
    // go in the reverse order of their making: watch, root, then the base fixture.
    m_pBoxWatch.reset();
    m_pRoot.reset();
    EliteActivityTest::TearDown();
  }
  // A count of -1 stands for the number of entries. Any other value is stored as it is, so a test
  // can make the count disagree with the entries held.
  void SetList(std::vector<SActivityInfo> entries, int count = -1) {
    SGetActivityInfoCmd& info = g_GameData.m_ActivityInfo;
    info.m_Command = 0;
    // The size is read before the entries are moved out on the next line; the other way round the
    // count would come from an emptied vector.
    info.m_nActivityCount = count < 0 ? static_cast<int>(entries.size()) : count;
    info.m_Activities = std::move(entries);
  }
  std::vector<int> ListedIDs() {
    std::vector<int> ids;
    // The shown activities are numbered without gaps from 0, and null marks the end, so the loop
    // needs no count.
    for (int n = 0; const SActivityInfo* entry = CSmUIActivitySelWnd::GetShownActivity(n); ++n) {
      ids.push_back(entry->m_ActivityID);
    }
    return ids;
  }
  std::string Panel(const char* name) { return TextOf(::GetLabel(m_pWnd->FindWnd("fram_right"), name)); }
  CSmUIXMLScrollBase* Scroll() { return m_pWnd->GetScrollWindow("ScrollItems"); }

  std::unique_ptr<dialogkit::CTestRoot> m_pRoot;
  CSmUIActivitySelWnd* m_pWnd = nullptr;

 private:
  SGetActivityInfoCmd m_SavedInfo;
  std::array<unsigned short, 46> m_SavedLevels{};
};

// Of the nine entries counted, 1, 2, 4 and 8 are listed. Entry 3 has time state 1 and is left out,
// while 4 has state 0 and stays. Entries 7 and 8 differ only in the show state: with condition
// kind -2, state 0 hides and state 1 lists. Entry 10 would be listed but lies past the count.
TEST_F(ActivitySelWndTest, TheListingRulesKeepTheStoredOrder) {
  SetList({Entry(1, "A"), Entry(2, "TTP0102"), Entry(3, "PTP0102", 1), Entry(4, "PTP9"), Entry(5, "NS"), Entry(6, ""),
           Entry(7, "A", 0, -2, 0), Entry(8, "A", 0, -2, 1), Entry(9, "TT"), Entry(10, "A")},
          9);
  EXPECT_EQ(ListedIDs(), (std::vector<int>{1, 2, 4, 8})) << "the count covers nine entries";
  m_pWnd->RefreshActivityList();
  EXPECT_EQ(Scroll()->GetCellCount(), 4);
  // The search by id skips the listing rules but still respects the count.
  EXPECT_EQ(CSmUIActivitySelWnd::FindActivity(5)->m_ActivityID, 5) << "found, listed or not";
  EXPECT_EQ(CSmUIActivitySelWnd::FindActivity(10), nullptr) << "past the count";

  SetList({Entry(1)}, 0);
  m_pWnd->RefreshActivityList();
  EXPECT_EQ(Scroll()->GetCellCount(), 4) << "a count of 0 keeps the rows";
  // The walk is bounded by the entries held as well as by the count; going by the count of 5 alone
  // would read past the two entries.
  SetList({Entry(1), Entry(2)}, 5);
  EXPECT_EQ(ListedIDs(), (std::vector<int>{1, 2})) << "a count above the entries held";
}

TEST_F(ActivitySelWndTest, CountsAndCostPerActivity) {
  VigorConsumeInfo& vigor = g_GameData.m_VigorConsumeInfo;
  // Three separate number ranges show both the kind and the table a value came from. Activity
  // 10002 uses kind 3: cost 13, day count 23, used 3.
  for (int kind = 0; kind < VigorConsumeInfo::kKindCount; ++kind) {
    vigor.m_C[kind] = static_cast<uint16_t>(10 + kind);
    vigor.m_D[kind] = static_cast<uint16_t>(kind);
    vigor.m_E[kind] = static_cast<uint16_t>(20 + kind);
  }
  // Kind 0 counts down: its used runs are the limit less the count.
  vigor.m_D[0] = 5;
  // Kind 0 with a limit of 20 and a count of 5 gives 15 used runs, expected for both 10005 and
  // 10042.
  SetList({Entry(10001), Entry(10002), Entry(10003), Entry(10004), Entry(10005), Entry(10006), Entry(10007),
           Entry(10008), Entry(10009), Entry(10042)});
  // 10001 and 10004 both cost 0 but read differently: the first has no stamina entry and shows a
  // word for none, the second shows a plain 0.
  const struct {
    int id, day, used, cost;
    const char* costText;
  } cases[] = {{10001, 0, 0, 0, "无"},    {10002, 23, 3, 13, "13体力"}, {10003, 22, 2, 12, "12体力"},
               {10004, 0, 0, 0, "0体力"}, {10005, 20, 15, 10, "10体力"}, {10006, 24, 4, 14, "14体力"},
               {10007, 26, 6, 16, "16体力"}, {10008, 25, 5, 15, "15体力"}, {10009, 27, 7, 17, "17体力"},
               {10042, 20, 15, 10, "10体力"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    m_pWnd->ShowActivityInfo(12345);  // none: nothing changes
    m_pWnd->ShowActivityInfo(c.id);
    EXPECT_EQ(m_pWnd->GetDayCount(), c.day);
    EXPECT_EQ(m_pWnd->GetUsedCount(), c.used);
    EXPECT_EQ(m_pWnd->GetVigorCost(), c.cost);
    EXPECT_EQ(Panel("lab_xiaohao"), c.costText);
  }
  // The panel still shows the last case, 10042, with its limit of 20 and 15 used runs.
  EXPECT_EQ(Panel("lab_cishu"), "20 （已参加 15 次）") << "the colours taken out of the text";
  EXPECT_EQ(Panel("lab_jiangli"), "%s%n reward") << "a server's text is never a format";
  EXPECT_EQ(Panel("lab_shijian"), "全天");
  EXPECT_EQ(Panel("lab_siwang"), "activity 10042");
}

TEST_F(ActivitySelWndTest, TheDeadWarCountsFollowTheRunsLeft) {
  SetList({Entry(10001)});
  m_pWnd->ShowActivityInfo(10001);
  // Until the remaining runs are set, the day count is 0.
  EXPECT_EQ(m_pWnd->GetDayCount(), 0);
  const struct {
    // The used runs are 3 less the remaining ones and never below 0: 1 left gives 2 used, and 5
    // left gives 0, not -2.
    int remaining, used;
  } cases[] = {{3, 0}, {1, 2}, {0, 3}, {5, 0}};
  for (const auto& c : cases) {
    m_pWnd->SetDeadWarRemainTimes(c.remaining);
    EXPECT_EQ(m_pWnd->GetDayCount(), 3) << c.remaining;
    EXPECT_EQ(m_pWnd->GetUsedCount(), c.used) << c.remaining;
  }
}

// The refusals are checked in a fixed order and only the first is shown. The first case fails all
// three checks and must report stamina; each later case mends one more, so the next message comes
// up.
TEST_F(ActivitySelWndTest, GoRefusesStaminaThenRunsThenLevel) {
  // Entry 13 is the opening level that 10002 is held to: level 19 is refused and level 20 passes.
  gFormulaPara_Orlyx.m_MenuOpenLevels[13] = 20;
  VigorConsumeInfo& vigor = g_GameData.m_VigorConsumeInfo;
  // Kind 3 belongs to 10002. Stamina equal to the cost is enough: 9 is refused and 10 passes.
  vigor.m_C[3] = 10;
  SetList({Entry(10002)});
  const struct {
    const char* name;
    int stamina, level;
    uint16_t day, used;
    const char* message;
  } cases[] = {
      {"stamina short, no runs, low level", 9, 1, 3, 3, "message 体力值不足！"},
      {"no runs left, low level", 10, 1, 3, 3, "message 剩余次数不足"},
      {"low level", 10, 19, 3, 2, "message 未达到开放等级！"},
      {"day count 0 is no limit", 10, 20, 0, 7, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_Players.m_Own.m_CharInfo.m_Vigor = c.stamina;
    m_Players.m_Own.m_CharInfo.m_Level = static_cast<unsigned short>(c.level);
    vigor.m_E[3] = c.day;
    vigor.m_D[3] = c.used;
    // The accepted case hides the window, so it is shown again before each press.
    m_pWnd->setVisible(true);
    ClearLog();
    PressOn(m_pWnd, "bt_qianwang");
    EXPECT_EQ(Lines(m_Log, "message"), c.message ? Log{c.message} : Log{});
    EXPECT_EQ(SentMsgs(), (c.message ? Requests{} : Requests{{30219, {}}}));
    // A refusal leaves the window open for another choice; only going to the activity closes it.
    EXPECT_EQ(m_pWnd->isVisible(), c.message != nullptr);
  }
}

// An activity of kind 0 has no runs left once its count has come down to 0.
TEST_F(ActivitySelWndTest, AKindZeroActivityRefusesItsRunsFromTheCountLeft) {
  VigorConsumeInfo& vigor = g_GameData.m_VigorConsumeInfo;
  // A cost of 0 takes stamina out of the question, leaving the runs and the level to decide.
  vigor.m_C[0] = 0;
  // With a limit of 3, a count of 3 means no run used and a count of 1 means two used. A count of
  // 0 means all three used, which is refused.
  vigor.m_E[0] = 3;
  SetList({Entry(10005)});
  // The level is checked after the runs, so the level message in the first two cases proves that
  // the run check let them through.
  const struct {
    uint16_t count;
    const char* message;
  } cases[] = {{3, "message 未达到开放等级！"}, {1, "message 未达到开放等级！"}, {0, "message 剩余次数不足"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    vigor.m_D[0] = c.count;
    m_pWnd->setVisible(true);
    ClearLog();
    PressOn(m_pWnd, "bt_qianwang");
    EXPECT_EQ(Lines(m_Log, "message"), Log{c.message});
  }
}

TEST_F(ActivitySelWndTest, EachActivityLeadsItsWayAndStoresItsKindAndId) {
  // No activity is held back by the player's level here; what is tested is where each one leads.
  gFormulaPara_Orlyx.m_MenuOpenLevels.fill(0);
  // The top bar's arena asks for its board and its prize; the wish tree for
  // the home it opens.
  SCC2CS_QueryRoleCreditBoardInfo board;
  board.m_Board = 0;
  board.m_RequestKind = 2;
  S_DeadWar_GetBoardPrize prize;
  prize.m_Flag1 = prize.m_Flag2 = 1;
  SPlayerWishTreeInfoCmd home;
  home.m_Command = 0;
  home.m_bData = true;
  // The requests are compared in order, which matters for 10003 with its two. The kind 255 of
  // 10001 means no stamina entry, while 10004 stores 0.
  const struct {
    int id;
    Requests sent;
    uint8_t kind;
  } cases[] = {
      // The dead war's group selection and the expedition's selection: below.
      {10001, {{30221, {}}}, 255},
      {10002, {{30219, {}}}, 3},
      {10003,
       {{NMSG_C_CS_BOARD_QueryRoleCreditBoardInfo, WireOf(board)}, {NMSG_C_GS_DeadWarGetBoardPrize, WireOf(prize)}}, 2},
      {10004, {{NMSG_C_GS_PlayerWishTreeInfo, WireOf(home)}}, 0},
      {10006, {{30207, JoinBytes({wire::I32(10006), wire::Bool(false)})}}, 4},
      {10009, {{30214, ZhangBytes(10009, true)}}, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    m_pWnd->setVisible(true);
    m_Log.clear();
    // Entered directly, without the go button and its refusals; hiding the window and storing kind
    // and id are therefore this call's own work.
    m_pWnd->EnterActivity(c.id);
    EXPECT_FALSE(m_pWnd->isVisible());
    EXPECT_EQ(SentMsgs(), c.sent);
    EXPECT_EQ(g_GameData.m_byCurConsumeKind, c.kind);
    EXPECT_EQ(g_BattlePresentMng.GetActivityID(), c.id);
  }
}

// The dead war's group selection, the arena and the team expedition's
// selection are the UI root's: the group selection will come over its
// backdrop; the arena will open on the server's reply; the expedition shows
// its selection and asks for the expedition's chapter behind the waiting box.
TEST_F(ActivitySelWndTest, TheDeadWarTheArenaAndTheExpeditionAreTheRootsDialogs) {
  // Both layouts must be in place before the selection is built from them below.
  dialogkit::WriteLayout(m_Stage.Resources(), "ui_DuoRenFuBen1.layout", EyptSelLayout());
  dialogkit::WriteLayout(m_Stage.Resources(), "ui_DuoRenFuBen1_1.layout", EyptSubLayout());
  dialogkit::CTestRoot& root = *m_pRoot;
  ASSERT_TRUE(root.Build(root->m_UITeamEyptSel, 8));
  m_pWnd->EnterActivity(10001);
  EXPECT_EQ(SentMsgs(), (Requests{{30221, {}}}));
  EXPECT_TRUE(root->m_UIDeadWar_SelGroupDlg.IsNeedBg());
  // The arena has an opening level of its own in the root's top bar; at 0 it cannot refuse the
  // player.
  gFormulaPara_Orlyx.m_MenuOpenLevels[CSmUIMainUp::kGymkhanaLevelEntry] = 0;
  m_pWnd->EnterActivity(10003);
  // The arena only waits at this point.
  EXPECT_TRUE(root->m_UIGymkhana.IsWaitServerRt());
  // After whatever closing all dialogs sends: the arena's board and prize.
  const Requests sent = SentMsgs();
  // Keeps the step back by two from the end inside the vector.
  ASSERT_GE(sent.size(), 2u);
  // The bytes are written out here instead of coming from the record writer, so this also fixes
  // the form on the wire.
  EXPECT_EQ(Requests(sent.end() - 2, sent.end()), (Requests{{40201, {1, 0, 1, 2}}, {30227, {1, 1, 1, 1, 1, 0}}}));
  m_Log.clear();
  m_pWnd->EnterActivity(10009);
  EXPECT_TRUE(root->m_UITeamEyptSel.isVisible());
  EXPECT_EQ(SentMsgs(), (Requests{{30214, ZhangBytes(10009, true)}}));
  EXPECT_EQ(Lines(m_Log, "waiting"), Log{"waiting shown"});
}

// Closing hides the window and the common background, nothing more: another
// dialog entering an activity while the window is hidden leaves its own top
// bar as it is.
TEST_F(ActivitySelWndTest, ClosingHidesTheCommonBackgroundAndLeavesTheTopBar) {
  // The first star opens the smart pointer and the second gives the UI base inside the test root.
  CSmUIBase& ui = **m_pRoot;
  // Nothing that keeps the bar hidden by itself is up.
  ui.m_UIBattle.setVisible(false);
  ui.m_UICommonFullBgDlg.setVisible(false);
  ui.m_UICommonBgDlg.setVisible(true);
  // The bar is hidden by request alone, so if closing the window asked for it back, the check at
  // the end would see it shown.
  ui.m_UIMainUp.SetBarHidden(true, true);
  m_pWnd->CloseDlg();
  EXPECT_FALSE(ui.m_UICommonBgDlg.isVisible());
  EXPECT_TRUE(ui.m_UIMainUp.IsBarHidden());
}

// A negative id is no activity and sends nothing. The list and a single activity share one message
// type and differ in the command: 0 for the list, 1 with the id in m_FirstInt for one activity.
TEST_F(ActivitySelWndTest, RequestsCarryTheirTypeAndId) {
  CSmUIActivitySelWnd::RequestActivityInfo(-1);
  EXPECT_TRUE(SentMsgs().empty());
  CSmUIActivitySelWnd::RequestActivityList();
  CSmUIActivitySelWnd::RequestActivityInfo(10002);
  const auto sent = SentMsgs();
  // An assert, since both elements are read below.
  ASSERT_EQ(sent.size(), 2u);
  SGetActivityInfoCmd list;
  list.m_Command = 0;
  SGetActivityInfoCmd one;
  one.m_Command = 1;
  one.m_FirstInt = 10002;
  const CMemoryBuffer listBytes = WriteRecord(list);
  const CMemoryBuffer oneBytes = WriteRecord(one);
  EXPECT_EQ(sent[0].first, 30186);
  EXPECT_EQ(sent[0].second, wire::Bytes(listBytes.GetData(), listBytes.GetData() + listBytes.GetLength()));
  EXPECT_EQ(sent[1].second, wire::Bytes(oneBytes.GetData(), oneBytes.GetData() + oneBytes.GetLength()));
}

// The touch is handed to the window's table callback directly, with the cell of row 1, so no touch
// position is involved. The highlight must show on that row and be off on row 0.
TEST_F(ActivitySelWndTest, ATouchedRowMovesTheHighlightAndShowsItsActivity) {
  SetList({Entry(10002), Entry(10003)});
  m_pWnd->RefreshActivityList();
  CSmTableView* table = Scroll()->GetTableView();
  ASSERT_NE(table, nullptr);
  m_pWnd->tableCellTouched(table, table->cellAtIndex(1));
  EXPECT_EQ(m_pWnd->GetSelIndex(), 1);
  EXPECT_EQ(Panel("lab_siwang"), "activity 10003");
  EXPECT_TRUE(ListRowWindowOf(table->cellAtIndex(1))->FindWnd("lin_2")->isVisible());
  EXPECT_FALSE(ListRowWindowOf(table->cellAtIndex(0))->FindWnd("lin_2")->isVisible());
  // A new list keeps the index: the same place shows what is there now.
  SetList({Entry(10004), Entry(10005)});
  // The index is still 1, which is now 10005; the ids of the old list play no part.
  m_pWnd->RefreshSelectedInfo();
  EXPECT_EQ(Panel("lab_siwang"), "activity 10005");
}

}  // namespace
}  // namespace missiontest
