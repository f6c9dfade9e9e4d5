/*
 * Checks three boards that draw the same kind of server reply: the ranking board with its tabs and
 * pages, the camp board, and the dead war board. Tests build a reply from entries, hand it to the
 * board, and read the rows, the own place and the requests sent by presses. The ranking board
 * opens on a reply after SetWaitOpen, the camp board opens on one without it, and the dead war
 * board stays hidden. Ranks in replies count from 0, the places drawn from 1.
 */
#include "game/dialogs/competition/CSmUICreditBoardDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_BoardDlg.h"
#include "game/dialogs/competition/CSmUIGymkhana.h"
#include "game/dialogs/competition/CUICreditBaord.h"
#include "game/dialogs/competition/tests/CompetitionFixture.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"

namespace competitiontest {
namespace {

class RankingBoardTest : public CompetitionTest {
 protected:
  // The UI root's message box shows the refusals.
  RankingBoardTest() : CompetitionTest(true) {}
  void SetUp() override {
    CompetitionTest::SetUp();
    m_pBoard = NewDialog<CUICreditBaord>();
    m_pCheck = m_Stage.Add<CSmUIRoleWnd>(2);
    // The role window is passed so that viewing a row has somewhere to go.
    m_pBoard->SetDialogs(nullptr, m_pCheck);
  }
  // Each page owns its list, so presses on a row go to the page and presses on a tab to the board.
  CSmUIXMLScrollBase* List(int page) { return m_pBoard->GetPage(page).GetScrollWindow("Scroll_list"); }
  std::string Place() { return TextOf(m_pBoard->GetLabel("lab_PaiMing")); }

  CUICreditBaord* m_pBoard = nullptr;
  CSmUIRoleWnd* m_pCheck = nullptr;
};

// The board starts on type 0, the tab pressed first. The second press changes the type at once,
// before any reply, and asks for type 7.
TEST_F(RankingBoardTest, TheCurrentTabSendsNothingAndAnotherAsksForItsBoard) {
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  Press(m_pBoard, m_pBoard->GetMenuItem("bt_JingJi"));
  EXPECT_TRUE(m_Log.empty());
  Press(m_pBoard, m_pBoard->GetMenuItem("bt_DengJi"));
  EXPECT_EQ(m_pBoard->GetCurType(), 7);
  EXPECT_TRUE(m_pBoard->IsWaitOpen());
  EXPECT_EQ(m_Log, Log{"waiting"});
  // Waiting for two while expecting one also catches a request from the first press.
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(2);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, 40201);
  EXPECT_EQ(sent[0].m_Payload, CTagged().UChar(7).UChar(1).Get());
}

TEST_F(RankingBoardTest, OnlyTheFirstTwentyPlacesShow) {
  // Before any reply the board holds no place.
  m_pBoard->setVisible(true);
  EXPECT_EQ(Place(), "未上榜");
  const struct {
    uint32_t rank;
    // Index 19 is the twentieth place and still shows; index 20 is one too many. Rank 0 stands
    // last because the check after the loop reads the place it leaves, 1.
    const char* shown;
  } cases[] = {{19, "20"}, {20, "未上榜"}, {0xFFFFFFFF, "未上榜"}, {0, "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rank);
    m_pBoard->SetCreditBoardInfo(Reply(0, 1, c.rank));
    m_pBoard->setVisible(true);
    EXPECT_EQ(Place(), c.shown);
  }
  EXPECT_EQ(m_pBoard->GetOwnRank(), 1);
}

TEST_F(RankingBoardTest, MedalsFollowTheRowAndRowsPastTheEndHide) {
  m_pBoard->SetWaitOpen(true);
  // The ranks 4, 9, 10 and 11 lie outside the first three on purpose: medals given by rank would
  // appear on none of these rows.
  m_pBoard->SetCreditBoardInfo(Reply(0, 1, 30, {Entry(4, 11), Entry(9, 12), Entry(10, 13), Entry(11, 14)}));
  ASSERT_TRUE(m_pBoard->isVisible());
  for (unsigned row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    CSmUIXMLBase* cell = Row(List(0), row);
    ASSERT_NE(cell, nullptr);
    CSmLabel* place = cell->GetLabel("lab_No_N");
    // The medal of the row's place on the page, not of the entry's rank.
    EXPECT_EQ(place->getChildByTag(101000) != nullptr, row < 3);
    // A medal replaces the number, so the first three labels are empty. The fourth shows its
    // entry's rank, 11 + 1.
    EXPECT_EQ(TextOf(place), row < 3 ? "" : "12");
    EXPECT_EQ(TextOf(cell->GetLabel("lab_name_1")), "p" + std::to_string(11 + row));
    EXPECT_EQ(TextOf(cell->GetLabel("lab_ZhiYe")), "战士");
  }
  EXPECT_EQ(List(0)->GetCellCount(), 4);
  // A shorter page hides the row it no longer fills.
  m_pBoard->SetCreditBoardInfo(Reply(0, 1, 30, {Entry(4, 11)}));
  m_pBoard->GetPage(0).RefreshList();
  EXPECT_EQ(List(0)->GetCellCount(), 1);
  // The current player is the one in the row that is left.
  EXPECT_EQ(m_pBoard->GetCurPlayerID(), 11u);
}

TEST_F(RankingBoardTest, TheOwnRowIsNotViewedAndAnotherOpensTheRoleWindow) {
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  m_pBoard->SetWaitOpen(true);
  // The player's own entry is in row 1 and gid 12 in row 0, so one list serves both the refused
  // and the accepted press.
  m_pBoard->SetCreditBoardInfo(Reply(0, 1, 1, {Entry(0, 12), Entry(1, kOwnGid)}));
  Press(&m_pBoard->GetPage(0), Row(List(0), 1)->GetMenuItem("bt_chakan"));
  EXPECT_EQ(m_Log, Log{"message 不能查看自己的信息！"});
  m_Log.clear();
  Press(&m_pBoard->GetPage(0), Row(List(0), 0)->GetMenuItem("bt_chakan"));
  EXPECT_EQ(m_Log, Log{"waiting"});
  EXPECT_TRUE(m_pCheck->IsNeedBackBoardWnd());
  // One request from two presses: the own row was refused before anything was sent.
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(2);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, 30153);
  EXPECT_EQ(sent[0].m_Payload, CTagged().UChar(0).ULong(12).Get());
}

// The type 8 list is stored and can be read by its type, while the open page keeps its type and
// its single row.
TEST_F(RankingBoardTest, AReplyOfAnotherTypeIsKeptWithoutChangingThePage) {
  m_pBoard->SetWaitOpen(true);
  m_pBoard->SetCreditBoardInfo(Reply(0, 1, 3, {Entry(0, 11)}));
  m_pBoard->SetCreditBoardInfo(Reply(8, 1, 3, {Entry(0, 21), Entry(1, 22), Entry(2, 23)}));
  EXPECT_EQ(m_pBoard->GetCurType(), 0);
  EXPECT_TRUE(m_pBoard->GetPage(0).isVisible());
  EXPECT_FALSE(m_pBoard->GetPage(2).isVisible());
  EXPECT_EQ(m_pBoard->GetCreditBoardRoleInfoList(8).size(), 3u);
  EXPECT_EQ(List(0)->GetCellCount(), 1);
}

TEST_F(RankingBoardTest, EachTouchOfARowBuildsItsFigureAgain) {
  m_pBoard->SetWaitOpen(true);
  m_pBoard->SetCreditBoardInfo(Reply(0, 1, 3, {Entry(0, 11), Entry(1, 12)}));
  // Taken after opening, since showing the page may have built figures of its own; the test counts
  // from here.
  const int built = m_pBoard->GetFigureBuilds();
  CSmTableView* table = List(0)->GetTableView();
  // The same row three times: touching the row already chosen is no shortcut and builds the figure
  // again.
  for (int i = 0; i < 3; ++i) m_pBoard->GetPage(0).tableCellTouched(table, Cell(List(0), 1));
  EXPECT_EQ(m_pBoard->GetFigureBuilds(), built + 3);
  EXPECT_FALSE(Shown(m_pBoard->GetImage("pic_zuiqiang")));
  // The picture marks the first row's figure, so it was hidden for row 1 and comes back for row 0.
  m_pBoard->GetPage(0).tableCellTouched(table, Cell(List(0), 0));
  EXPECT_TRUE(Shown(m_pBoard->GetImage("pic_zuiqiang")));
}

TEST_F(CompetitionTest, TheCampBoardListsFortyRowsAndItsCloseBringsBackTheArena) {
  auto* arena = NewDialog<CSmUIGymkhana>();
  auto* camp = NewDialog<CSmUICreditBoardDlg>();
  // The camp board gets the arena so that it can hide it when opening and show it again when
  // closing.
  camp->SetDialogs(nullptr, arena);
  arena->ShowDlg(true);
  std::vector<SCreditBoardRoleInfo> forty;
  // Every second rank, so row and rank differ: the last row is 39, its rank 78, and its label must
  // read 79, not 40.
  for (uint32_t i = 0; i < 40; ++i) forty.push_back(Entry(i * 2, 100 + i));
  camp->SetCreditBoardInfo(Reply(0, 1, 0, forty));
  EXPECT_TRUE(camp->isVisible());
  EXPECT_FALSE(arena->isVisible());
  CSmUIXMLScrollBase* list = camp->GetScrollWindow("scroll_list");
  EXPECT_EQ(list->GetCellCount(), 40);
  CSmUIXMLBase* last = Row(list, 39);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(TextOf(last->GetLabel("label_0")), "79");
  EXPECT_FALSE(Shown(last->FindWnd("label_3")));
  Press(camp, camp->GetMenuItem("close_bt"));
  EXPECT_FALSE(camp->isVisible());
  EXPECT_TRUE(arena->isVisible());
}

// The two tabs ask for kinds 3 and 5, one above the number in each button's name. The second press
// enables the first tab again, leaving tab 4 the one disabled.
TEST_F(CompetitionTest, ADeadWarTabAsksForItsBoardAndDisablesOnlyItself) {
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  auto* board = NewDialog<CSmUIDeadWar_BoardDlg>();
  Press(board, board->GetMenuItem("bt_board_type_2"));
  Press(board, board->GetMenuItem("bt_board_type_4"));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(board->GetMenuItem("bt_board_type_" + std::to_string(i))->isEnabled(), i != 4) << i;
  }
  EXPECT_FALSE(board->isVisible());
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(3);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].m_Payload, CTagged().UChar(3).UChar(1).Get());
  EXPECT_EQ(sent[1].m_nId, 40201);
  EXPECT_EQ(sent[1].m_Payload, CTagged().UChar(5).UChar(1).Get());
  // The list takes the reply it is given: kind 3 fills it although the last tab asked for kind 5.
  // An empty reply clears it, and neither opens the board.
  board->SetCreditBoardInfo(Reply(3, 1, 0, {Entry(0, 1)}));
  EXPECT_EQ(board->GetScrollWindow("scroll_list")->GetCellCount(), 1);
  board->SetCreditBoardInfo(Reply(3, 1, 0));
  EXPECT_EQ(board->GetScrollWindow("scroll_list")->GetCellCount(), 0);
  EXPECT_FALSE(board->isVisible());
}

}  // namespace
}  // namespace competitiontest
