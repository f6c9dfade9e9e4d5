// The activity points lottery: opening asks for the state and runs the frame
// once round the ring; a roll asks the server when the points suffice; a
// state reply walks the frame to the new cell and shows the die; the board's
// prizes and their tips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/activities/CSmActivityGetRewardDlg.h"
#include "game/dialogs/activities/CSmActivityRewardDlg.h"
#include "game/dialogs/activities/tests/LotteryFixture.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/ui/NodeLookup.h"
#include "gx/menus/GxMenuItem.h"

namespace {

using namespace activitiestest;

SActiveSwardPointInfo State(int cell, int points = 20, int draws = 0) {
  SActiveSwardPointInfo state;
  state.m_nBoardPos = static_cast<unsigned short>(cell);
  state.m_nActivePoint = points;
  state.m_nDrawCount = static_cast<unsigned short>(draws);
  return state;
}

class LotteryDlgTest : public LotteryTest {
 protected:
  void SetUp() override {
    LotteryTest::SetUp();
    m_pDlg = NewDialog<CSmActivityRewardDlg>(10);
    m_pRewards = NewDialog<CSmActivityGetRewardDlg>(15);
    m_pDlg->SetItemTips(m_pTips.get());
    m_pDlg->SetGetRewardDlg(m_pRewards);
    dialogkit::WatchShows((*m_pRoot)->m_UICommonBgFullNoneDlg,
                          [this](bool shown) { m_Log.push_back(shown ? "backdrop shown" : "backdrop hidden"); });
  }
  // Where the frame stands on a cell: 5 points down and left of its place.
  gx::GxPoint FrameAt(int cell) {
    const gx::GxPoint at = m_pDlg->GetCell(cell)->getPosition();
    return gx::GxPoint(static_cast<float>(static_cast<int>(at.x)) - 5, static_cast<float>(static_cast<int>(at.y)) - 5);
  }
  // The cell the frame stands on; -1 between cells.
  int FrameCell() {
    const gx::GxPoint at = m_pDlg->GetFrame()->getPosition();
    for (int cell = 0; cell < CSmActivityRewardDlg::kCellCount; ++cell) {
      if (FrameAt(cell).equals(at)) return cell;
    }
    return -1;
  }
  // The cells the frame stops on while it moves, in order, for five seconds.
  std::vector<int> Walk() {
    std::vector<int> cells = {FrameCell()};
    for (int tick = 0; tick < 100; ++tick) {
      m_Stage.Stepper().Step(0.05f);
      const int cell = FrameCell();
      if (cell != -1 && cell != cells.back()) cells.push_back(cell);
    }
    return cells;
  }
  // Puts the frame on a cell by a reply and lets it get there.
  void StandOn(int cell) {
    m_pDlg->SetPointInfo(State(cell));
    Walk();
    ASSERT_EQ(FrameCell(), cell);
    ClearLog();
  }
  bool RollEnabled() { return m_pDlg->GetRollButton()->isEnabled(); }
  std::string Label(const char* name) { return TextOf(m_pDlg->GetLabel(name)); }
  std::vector<uint16_t> SentIds() {
    std::vector<uint16_t> ids;
    for (const dialogkit::SSentMsg& msg : Sent()) {
      EXPECT_TRUE(msg.m_Payload.empty()) << msg.m_nId;
      ids.push_back(msg.m_nId);
    }
    return ids;
  }
  void Press(gx::GxNode* button) {
    ASSERT_NE(button, nullptr);
    m_pDlg->menuCallback(button);
  }

  CSmActivityRewardDlg* m_pDlg = nullptr;
  CSmActivityGetRewardDlg* m_pRewards = nullptr;
};

TEST_F(LotteryDlgTest, OpeningAsksForTheStateAndRunsTheFrameOnceRoundTheRing) {
  StandOn(3);
  m_pMain->SetMark(8);
  m_pDlg->ShowDlg(true);
  EXPECT_TRUE(m_pDlg->isVisible());
  // The large backdrop hides the bar as well; the main screen's mark goes.
  EXPECT_EQ(m_Log, (Log{"backdrop shown", "bar shown checked", "bar hidden", "bar hidden"}));
  EXPECT_EQ(m_pMain->Marks(), "");
  EXPECT_EQ(SentIds(), std::vector<uint16_t>{32209});
  EXPECT_TRUE(RollEnabled());
  EXPECT_EQ(m_nSoundCalls, 1);
  // Cells 0 to 21, cell 0 again, then the player's cell, one step each 0.1 s
  // with the step sound (the frame is set on the player's cell in the tick
  // it reaches cell 0 again).
  std::vector<int> lap = {3};
  for (int cell = 0; cell < 22; ++cell) lap.push_back(cell);
  lap.push_back(3);
  EXPECT_EQ(Walk(), lap);
  EXPECT_EQ(m_nSoundCalls, 24);
  EXPECT_FALSE(m_pSounds->PlayEffect(113, 0.1f)) << "the lap plays sound 113";
  EXPECT_EQ(m_pDlg->GetFrame()->numberOfRunningActions(), 0u);
  ClearLog();
  m_pDlg->OnClose();
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_EQ(m_Log, (Log{"backdrop hidden", "bar shown checked", "bar shown checked"}));
  EXPECT_TRUE(Sent().empty());
}

// The walk's end gives the roll back; a roll answered on the same cell keeps
// it off until the dialog opens again.
TEST_F(LotteryDlgTest, AStateReplyWalksTheFrameToTheNewCellAndShowsTheDie) {
  const struct {
    int from, to;
    std::vector<int> walk;
    int dice;
  } cases[] = {
      {3, 8, {3, 4, 5, 6, 7, 8}, 5},
      {20, 2, {20, 21, 0, 1, 2}, 4},
      {21, 0, {21, 0}, 1},
      {6, 6, {6}, 1},
      // More than six cells show the first face.
      {0, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1},
  };
  for (const auto& c : cases) {
    StandOn(c.from);
    Press(m_pDlg->GetRollButton());
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{32208}) << c.from;
    EXPECT_FALSE(RollEnabled()) << c.from;
    m_pDlg->SetPointInfo(State(c.to));
    if (c.from != c.to) EXPECT_FALSE(RollEnabled()) << "while the frame walks";
    EXPECT_EQ(Walk(), c.walk) << c.from << " to " << c.to;
    EXPECT_EQ(m_pDlg->GetShownDice(), c.dice) << c.from << " to " << c.to;
    EXPECT_EQ(RollEnabled(), c.from != c.to) << c.from << " to " << c.to;
    m_pDlg->ShowDlg(true);
    Walk();
    EXPECT_TRUE(RollEnabled()) << "opened again";
    m_pDlg->OnClose();
    Sent();
    ClearLog();
  }
}

// A roll tapped while the opening lap still runs: the lap and the walk run
// at once, and the frame comes to rest on the rolled cell, not between two.
TEST_F(LotteryDlgTest, ARollDuringTheOpeningLapEndsOnTheRolledCell) {
  for (const int tapAfter : {1, 2, 3, 6, 11, 20, 40}) {
    StandOn(1);
    m_pDlg->ShowDlg(true);
    // The opening's state reply walks the frame from cell 1 to cell 3 while
    // the lap runs.
    m_pDlg->SetPointInfo(State(3));
    for (int tick = 0; tick < tapAfter; ++tick) m_Stage.Stepper().Step(0.05f);
    Press(m_pDlg->GetRollButton());
    m_pDlg->SetPointInfo(State(8));
    Walk();
    EXPECT_EQ(FrameCell(), 8) << "tapped after " << tapAfter << " ticks";
    EXPECT_EQ(m_pDlg->GetFrame()->numberOfRunningActions(), 0u);
    m_pDlg->OnClose();
    Sent();
    ClearLog();
  }
}

TEST_F(LotteryDlgTest, TheFirstReplyMovesTheFrameFromCellZero) {
  m_pDlg->SetPointInfo(State(3, 0, 7));
  const std::vector<int> walk = Walk();
  EXPECT_EQ(std::vector<int>(walk.begin() + 1, walk.end()), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(m_pDlg->GetShownDice(), 3);
  EXPECT_EQ(Label("lab_wenben1"), "日常任务可以累计活跃度");
  EXPECT_EQ(Label("pic_wenben2"), "当前活跃度0/20");
  EXPECT_EQ(TextOf(dynamic_cast<CSmLabel*>(getChildByName(m_pDlg->GetRollButton(), "lab_jici"))), "7");
}

TEST_F(LotteryDlgTest, ARollNeedsThePointsOfOneRoll) {
  m_pDlg->SetPointInfo(State(0, 15));
  ClearLog();
  Press(m_pDlg->GetRollButton());
  EXPECT_EQ(TipLine(), "活跃度不足，完成日常任务可以积累活跃度   ！");
  EXPECT_TRUE(m_Log.empty());
  EXPECT_TRUE(SentIds().empty());
  EXPECT_TRUE(RollEnabled());
  m_pDlg->SetPointInfo(State(0, -1));
  Press(m_pDlg->GetRollButton());
  EXPECT_TRUE(SentIds().empty()) << "negative points never suffice";
  gFormulaPara_Orlyx.m_nLotteryPointCost = 30;
  m_pDlg->SetPointInfo(State(0, 30));
  EXPECT_EQ(Label("pic_wenben2"), "当前活跃度30/30");
  Press(m_pDlg->GetRollButton());
  EXPECT_EQ(SentIds(), std::vector<uint16_t>{32208});
  EXPECT_FALSE(RollEnabled());
}

TEST_F(LotteryDlgTest, PointsSetTheMainScreensMarkAlsoWhileClosed) {
  m_pDlg->SetPointInfo(State(0, 0));
  EXPECT_EQ(m_Log, Log{});
  EXPECT_EQ(m_pMain->Marks(), "");
  m_pDlg->SetPointInfo(State(0, 1));
  EXPECT_EQ(m_Log, Log{});
  EXPECT_EQ(m_pMain->Marks(), "8");
  EXPECT_FALSE(m_pDlg->isVisible());
}

TEST_F(LotteryDlgTest, ACellBeyondTheBoardRefusesTheReply) {
  m_pDlg->SetPointInfo(State(4, 0, 2));
  Walk();
  for (int cell : {22, 65535}) {
    ClearLog();
    m_pDlg->SetPointInfo(State(cell, 9, 5));
    EXPECT_EQ(m_pDlg->GetPointInfo().m_nBoardPos, 4) << cell;
    EXPECT_EQ(Label("pic_wenben2"), "当前活跃度0/20") << cell;
    EXPECT_EQ(m_Log, Log{}) << cell;
    EXPECT_EQ(FrameCell(), 4) << cell;
  }
}

TEST_F(LotteryDlgTest, TheBoardFillsTwentyTwoCellsAndTheirTipsStayOnTheScreen) {
  for (int cell = 0; cell < 22; ++cell) m_pDlg->GetCell(cell)->setVisible(false);
  SGS2CAskItemListRt board;
  board.m_Purpose = 3;
  for (int i = 0; i < 25; ++i) board.m_Items.push_back(Prize(100 + i, i == 0 ? 1 : (i == 1 ? 3 : 2)));
  m_pDlg->SetBoard(board);
  for (int cell = 0; cell < 22; ++cell) EXPECT_TRUE(m_pDlg->GetCell(cell)->isVisible()) << cell;
  const gx::GxSize window = WinSize();
  const struct {
    int cell;
    CSmUIItemTip* tip;
  } presses[] = {{0, m_pEquipTip}, {1, m_pGemTip}, {3, m_pItemTip}, {9, m_pItemTip}, {13, m_pItemTip}, {21, m_pItemTip}};
  for (const auto& press : presses) {
    m_pEquipTip->setVisible(true);
    Press(m_pDlg->GetCell(press.cell));
    ASSERT_TRUE(press.tip->isVisible()) << press.cell;
    if (press.tip != m_pGemTip) EXPECT_EQ(press.tip->GetItemInfo().m_ItemID, 100u + press.cell);
    EXPECT_EQ(m_pEquipTip->isVisible(), press.tip == m_pEquipTip) << "the other tips hide";
    const gx::GxPoint at = m_pDlg->GetCell(press.cell)->getPosition();
    const gx::GxSize size = press.tip->getContentSize();
    gx::GxPoint expected(at.x, at.y - size.height - 10);
    if (at.x + size.width >= window.width) expected.x = at.x - size.width;
    if (at.y - size.height <= 0) expected.y = 0;
    EXPECT_TRUE(press.tip->getPosition().equals(expected)) << press.cell;
    press.tip->setVisible(false);
  }
  // Cell 9 stands at the right edge, cell 13 at the bottom.
  Press(m_pDlg->GetCell(9));
  EXPECT_LT(m_pItemTip->getPosition().x, m_pDlg->GetCell(9)->getPosition().x);
  Press(m_pDlg->GetCell(13));
  EXPECT_EQ(m_pItemTip->getPosition().y, 0);
}

TEST_F(LotteryDlgTest, ACellWithoutAPrizeShowsNoTip) {
  SGS2CAskItemListRt board;
  board.m_Items = {Prize(1, 2)};
  m_pDlg->SetBoard(board);
  Press(m_pDlg->GetCell(5));
  EXPECT_FALSE(m_pItemTip->isVisible());
}

TEST_F(LotteryDlgTest, ThePrizesWonAreAskedForAndShownOverTheLottery) {
  Press(m_pDlg->GetMenuItem("bt_choujiang"));
  EXPECT_EQ(SentIds(), std::vector<uint16_t>{32210});
  m_pDlg->OnRewardList({Prize(1, 2), Prize(2, 1)});
  EXPECT_TRUE(m_pRewards->isVisible());
  EXPECT_EQ(m_pRewards->GetRewardList().size(), 2u);
  m_pDlg->ShowDlg(true);
  m_pDlg->OnClose();
  EXPECT_TRUE(m_pRewards->isVisible()) << "closing the lottery leaves its prizes up";
}

}  // namespace
