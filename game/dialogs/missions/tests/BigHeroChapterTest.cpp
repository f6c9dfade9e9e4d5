// The big-hero chapter page: chapter buttons from the server's chapters,
// the mission rows of a chapter's list, the panel of the selected mission,
// and the runs at consumption kind 8 with extra runs under VIP right 8.
#include "game/dialogs/heroes/tests/BigHeroFixture.h"
#include "game/dialogs/missions/CSmUIBigHeroChild2Dlg.h"
#include "game/dialogs/missions/tests/MissionSelFixture.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "gx/menus/GxMenuItem.h"

namespace bigherotest {
namespace {

using missiontest::Drop;
using missiontest::List;
using missiontest::Stage;
using wire::Bool;
using wire::Cat;
using wire::U32;
using Sends = std::vector<std::pair<uint16_t, wire::Bytes>>;

// Follows the page from choosing a chapter to running a mission: a chapter button asks the server
// for a mission list and puts up a waiting box, the list fills the rows, and a fight press in a
// row sends the run request or ends in a message. The tests play the server by handing lists to
// the dialog, and read the outcome from the sent messages, the log and the waiting flags. The
// entered row and the selected row are kept apart, and running again goes by the entered one.
// Costs and VIP counts come from global game data, saved before each test and put back after it.
constexpr uint16_t kKindEightCost = 5;

// Chapter i gets id 71 + i, so index 1 is chapter 72; the tests use both numbers.
SGodTaskMissionStruct Chapters(int count) {
  SGodTaskMissionStruct task;
  for (int i = 0; i < count; ++i) task.m_Chapters.push_back({static_cast<uint32_t>(71 + i), 1});
  return task;
}

class BigHeroChapterTest : public BigHeroTest {
 protected:
  void SetUp() override {
    BigHeroTest::SetUp();
    dialogkit::WatchVipPages(*m_Root, [this](int page) { m_Log.push_back("vip page " + std::to_string(page)); });
    m_SavedVigor = g_GameData.m_VigorConsumeInfo;
    m_SavedVip = g_GameData.m_sVipInfo;
    m_SavedPrices = g_GameData.m_ExtraRunPrices;
    m_SavedPoints = g_GameData.m_sPointConsumeInfo;
    // Index 8 is the consumption kind of these runs: m_B holds the count of stamina-free runs, m_C
    // the stamina one run costs.
    g_GameData.m_VigorConsumeInfo.m_B[8] = 0;
    g_GameData.m_VigorConsumeInfo.m_C[8] = kKindEightCost;
    m_Players.m_Own.m_CharInfo.m_Vigor = 30;
    m_pDlg = m_Stage.Add<CSmUIBigHeroChild2Dlg>(13);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_pDlg->SetItemTip(m_pItemTip);
    m_pDlg->ShowDlg(false);
    WatchMessageBox(*m_Root);
    ClearLog();
  }
  void TearDown() override {
    // g_GameData outlives the test, so the parts changed here go back to their saved values; the
    // consumption kind was not saved and is set to 0.
    g_GameData.m_VigorConsumeInfo = m_SavedVigor;
    g_GameData.m_sVipInfo = m_SavedVip;
    g_GameData.m_ExtraRunPrices = m_SavedPrices;
    g_GameData.m_sPointConsumeInfo = m_SavedPoints;
    g_GameData.m_byCurConsumeKind = 0;
    BigHeroTest::TearDown();
  }
  gx::GxMenuItem* ChapterButton(int i) { return m_pDlg->GetWindow("B1")->GetMenuItem("bt_" + std::to_string(i)); }
  CSmUIXMLBase* Top() { return dynamic_cast<CSmUIXMLBase*>(getChildByName(m_pDlg->GetWindow("B2"), "B2_top")); }
  std::string TopText(const std::string& name) { return TextOf(Top()->GetLabel(name)); }
  // Shown with three chapters; chapter button 1 chosen and its list of
  // missions received.
  void OpenChapter(std::vector<SGodMissionInfo> missions) {
    m_pDlg->SetTaskMission(Chapters(3));
    m_pDlg->ShowDlg(true);
    m_pDlg->SelectChapter(1);
    m_pDlg->OnMissionList(List(72, std::move(missions)));
    // Drops the list request, the waiting marks and the log, so that a test sees only what it
    // causes itself.
    SentMsgs();
    m_Game.m_Waiting.clear();
    ClearLog();
  }
  void PressInRow(int row, const std::string& name) {
    CSmUIXMLBase* window = m_pDlg->RowWindow(row);
    ASSERT_NE(window, nullptr);
    m_pDlg->menuCallback(window->GetMenuItem(name));
  }

  bool Waiting() const { return !m_Game.m_Waiting.empty() && m_Game.m_Waiting.back(); }

  // The UI root, whose VIP privileges the VIP prompt opens.
  dialogkit::CTestRoot m_Root{m_Stage.Stage()};
  CSmUIBigHeroChild2Dlg* m_pDlg = nullptr;

 private:
  VigorConsumeInfo m_SavedVigor;
  SPlayerVIPInfo m_SavedVip;
  std::map<uint32_t, uint32_t> m_SavedPrices;
  S_GS_C_PointConsumeInfo m_SavedPoints;
};

TEST_F(BigHeroChapterTest, TwelveChaptersEnableTheTenChapterButtonsOnly) {
  m_pDlg->SetTaskMission(Chapters(12));
  m_pDlg->ShowDlg(true);
  // Buttons 0 to 12 are looked at, but only ten can hold a chapter: the last two of the twelve get
  // none, and button 9 holds 71 + 9 = 80.
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(ChapterButton(i)->isEnabled(), i < 10) << i;
  EXPECT_EQ(m_pDlg->GetChapterID(9), 80);
  EXPECT_TRUE(m_pDlg->GetWindow("B1")->isVisible());
  EXPECT_FALSE(m_pDlg->GetWindow("B2")->isVisible());
  EXPECT_TRUE(SentMsgs().empty()) << "showing requests nothing";
}

// Without chapters bt_0 keeps its state and every button the chapter it had
// (-1 at first); a chosen button asks for that id whatever it is.
TEST_F(BigHeroChapterTest, WithoutChaptersBtZeroKeepsItsStateAndEveryButtonItsChapter) {
  m_pDlg->SetTaskMission(Chapters(0));
  m_pDlg->ShowDlg(true);
  EXPECT_TRUE(ChapterButton(0)->isEnabled()) << "the layout's state";
  for (int i = 1; i < 10; ++i) EXPECT_FALSE(ChapterButton(i)->isEnabled()) << i;
  // No chapter was given yet, so the request carries -1, sent as 0xFFFFFFFF, and the page still
  // turns to B2 and waits.
  m_pDlg->menuCallback(ChapterButton(0));
  EXPECT_TRUE(m_pDlg->GetWindow("B2")->isVisible());
  EXPECT_TRUE(Waiting());
  // Two chapters give buttons 0 and 1 the ids 71 and 72. The empty set that follows turns button 1
  // off but takes neither id away.
  m_pDlg->SetTaskMission(Chapters(2));
  m_pDlg->SetTaskMission(Chapters(0));
  m_pDlg->ShowDlg(true);
  EXPECT_TRUE(ChapterButton(0)->isEnabled());
  EXPECT_FALSE(ChapterButton(1)->isEnabled());
  EXPECT_EQ(m_pDlg->GetChapterID(1), 72);
  m_pDlg->menuCallback(ChapterButton(0));
  m_pDlg->SelectChapter(1);  // as the hero list does for a hero's index
  EXPECT_EQ(SentMsgs(), (Sends{{30214, Cat({U32(0xFFFFFFFF), Bool(true)})},
                               {30214, Cat({U32(71), Bool(true)})},
                               {30214, Cat({U32(72), Bool(true)})}}));
}

TEST_F(BigHeroChapterTest, AChapterIsRequestedWithItsFirstRequestFlagBehindTheWaitingBox) {
  m_pDlg->SetTaskMission(Chapters(3));
  m_pDlg->ShowDlg(true);
  m_pDlg->menuCallback(ChapterButton(1));
  EXPECT_TRUE(m_pDlg->GetWindow("B2")->isVisible());
  EXPECT_FALSE(m_pDlg->GetWindow("B1")->isVisible());
  EXPECT_TRUE(Waiting());
  m_pDlg->OnMissionList(List(72, {Stage(80001, 1)}));
  EXPECT_FALSE(Waiting());
  m_pDlg->menuCallback(m_pDlg->GetMenuItem("bt_fanhui"));
  EXPECT_TRUE(m_pDlg->GetWindow("B1")->isVisible());
  m_pDlg->SelectChapter(1);
  // Index 10 is past the ten chapter buttons and sends nothing, so the second request below is the
  // one for 72, now with its flag false.
  m_pDlg->SelectChapter(10);
  EXPECT_EQ(SentMsgs(), (Sends{{30214, Cat({U32(72), Bool(true)})}, {30214, Cat({U32(72), Bool(false)})}}));
}

// Rows past a shorter list keep what they showed and the mission they hold:
// a fight button left enabled there still runs that mission.
TEST_F(BigHeroChapterTest, AShorterListLeavesTheRowsAfterItAndRowZeroIsSelectedAfterEveryList) {
  // The second value is the stage's state: 1 to 3 count its stars, 255 locks it. Today's runs and
  // the free runs follow.
  OpenChapter({Stage(80001, 3, 1, 3), Stage(80002, 1), Stage(80003, 0), Stage(80004, 2), Stage(80005, 255)});
  // Moves the selection off row 0; otherwise its return there after the next list would prove
  // nothing.
  PressInRow(3, "bt_sel");
  EXPECT_EQ(m_pDlg->GetSelectedRow(), 3);
  EXPECT_FALSE(m_pDlg->RowWindow(4)->GetMenuItem("bt_zhandou")->isEnabled()) << "locked";
  m_pDlg->OnMissionList(List(72, {Stage(80001, 3), Stage(80002, 1), Stage(80003, 255)}));
  EXPECT_EQ(m_pDlg->GetSelectedRow(), 0);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    CSmUIXMLBase* row = m_pDlg->RowWindow(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->FindWnd("kuang2")->isVisible(), i == 0);
    // The new list opens rows 0 and 1 and locks row 2. Rows 3 and 4 keep the first list's state: 3
    // has two stars and is open, 4 stays locked.
    const bool open = i < 2 || i == 3;
    EXPECT_EQ(row->GetMenuItem("bt_zhandou")->isEnabled(), open);
    EXPECT_EQ(row->GetMenuItem("bt_sel")->isEnabled(), open);
    EXPECT_EQ(TextOf(row->GetLabel("lab_zi2")), "stage " + std::to_string(80001 + i));
  }
  EXPECT_EQ(TextOf(m_pDlg->RowWindow(0)->GetLabel("lab_zi1")), "0/3");
  EXPECT_TRUE(m_pDlg->RowWindow(0)->FindWnd("pic_xingxing3")->isVisible());
  EXPECT_FALSE(m_pDlg->RowWindow(1)->FindWnd("pic_xingxing2")->isVisible());
  EXPECT_TRUE(m_pDlg->RowWindow(3)->FindWnd("pic_xingxing2")->isVisible());
  EXPECT_EQ(m_pDlg->GetRow(3).m_MissionID, 80004u);
  PressInRow(3, "bt_zhandou");
  EXPECT_EQ(SentMsgs(), (Sends{{30215, U32(80004)}}));
}

TEST_F(BigHeroChapterTest, ThePanelShowsRewardsTheChaptersHeroStaminaAndCost) {
  g_GameData.m_VigorConsumeInfo.m_C[8] = 5;
  OpenChapter({Stage(80001, 1, 0, 3, {Drop(1, 2), Drop(2, 2)})});
  EXPECT_EQ(TopText("lab_wenben1"), "desc502") << "the table line of the chapter's index";
  EXPECT_EQ(TopText("lab_wenben2"), "ch502");
  EXPECT_EQ(TopText("lab_wenben7"), "ch502五通关，可结识hero502，获得hero502的指点！");
  EXPECT_EQ(TopText("lab_wenben4"), "30");
  EXPECT_EQ(TopText("lab_wenben6"), " 本次消耗5体力");
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(Top()->GetMenuItem("gold" + std::to_string(n))->isEnabled(), n <= 2) << n;
  // The callback is called directly, so gold3 being disabled doesn't block it; the handler itself
  // has to refuse a slot without a drop.
  m_pDlg->menuCallback(Top()->GetMenuItem("gold3"));
  EXPECT_FALSE(m_pItemTip->isVisible());
  m_pDlg->menuCallback(Top()->GetMenuItem("gold2"));
  EXPECT_TRUE(m_pItemTip->isVisible());
}

// One fight press and its outcome. A case that leaves fields out gets stamina for one run, three
// free runs with none used, and five purchases allowed with none made. A null message means that
// none is shown; prepared means that the run request goes out.
struct SBigHeroRunCase {
  const char* name;
  int stamina = kKindEightCost;
  uint16_t freeStamina = 0;
  uint16_t runs = 0, free = 3;
  uint16_t vipMax = 5, used = 0;
  const char* message = nullptr;
  bool prepared = false;
};

TEST_F(BigHeroChapterTest, TheFightFollowsTheStageRulesAtKindEight) {
  const SBigHeroRunCase cases[] = {
      {"stamina equal to the cost", kKindEightCost, 0, 0, 3, 5, 0, nullptr, true},
      {"a stamina-free count", 0, 2, 0, 3, 5, 0, nullptr, true},
      {"too little stamina", kKindEightCost - 1, 0, 0, 3, 5, 0, "message 对不起，您的体力不足！"},
      {"VIP right 8 of 0", kKindEightCost, 0, 3, 3, 0, 0, "message 今天购买当前副本次数已经用完，是否前往提升VIP等级? ?"},
      {"all bought", kKindEightCost, 0, 3, 3, 5, 5, "message 今天购买当前副本次数已经用完，是否前往提升VIP等级? ?"},
      {"one purchase left", kKindEightCost, 0, 3, 3, 5, 4,
       "message 今天的免费次数已经用完，是否购买当前副本次数？本次消耗 10 元宝，今日还可购买次数 1 ?"},
  };
  for (const SBigHeroRunCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenChapter({Stage(80001, 1), Stage(80002, 1, c.runs, c.free)});
    g_GameData.m_VigorConsumeInfo.m_B[8] = c.freeStamina;
    m_Players.m_Own.m_CharInfo.m_Vigor = c.stamina;
    SPlayerVIPInfo& vip = g_GameData.m_sVipInfo;
    // Nine counters, so that index 8 exists. Its value 3 is the number of purchases allowed, and
    // value 2 of the mission's own counter is the number made: with 5 and 4 the offer says 1 is
    // left, at the price of 10 set below.
    vip.m_Counters.assign(9, SNumDayCount());
    vip.m_Counters[8].m_Values[3] = c.vipMax;
    vip.m_CountersByID.clear();
    vip.m_CountersByID[80002].m_Values[2] = c.used;
    g_GameData.m_sPointConsumeInfo.m_Points[0] = 10;
    g_GameData.m_byCurConsumeKind = 0;
    PressInRow(1, "bt_zhandou");
    EXPECT_EQ(roletest::Lines(m_Log, "message"), c.message != nullptr ? Log({c.message}) : Log());
    EXPECT_EQ(SentMsgs(), (c.prepared ? Sends{{30215, U32(80002)}} : Sends()));
    EXPECT_EQ(Waiting(), c.prepared);
    EXPECT_EQ(m_pDlg->GetEnteredRow(), c.prepared ? 1 : -1);
    if (c.prepared) EXPECT_EQ(m_pDlg->GetSelectedRow(), 1);
    // Kind 8 is set once stamina suffices, even if the run is then refused for lack of free runs.
    // Only 4 stamina against a cost of 5 leaves it at 0; the case with 0 stamina has stamina-free
    // runs and shows no message.
    EXPECT_EQ(g_GameData.m_byCurConsumeKind, c.message != nullptr && c.stamina < kKindEightCost ? 0 : 8);
    m_pDlg->ShowDlg(false);
    m_Game.m_Waiting.clear();
    // The next case needs a fresh dialog because the entered row would stay: the first case leaves
    // it at 1, while a refused case expects -1.
    m_pDlg = m_Stage.Add<CSmUIBigHeroChild2Dlg>(13);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_Log.clear();
  }
}

TEST_F(BigHeroChapterTest, ThePurchaseAndTheVipPromptLeadOn) {
  // All three free runs are used, so a fight press offers a purchase while the VIP allowance is 2,
  // and the VIP prompt once it is 0.
  OpenChapter({Stage(80001, 1, 3, 3)});
  SPlayerVIPInfo& vip = g_GameData.m_sVipInfo;
  vip.m_Counters.assign(9, SNumDayCount());
  vip.m_Counters[8].m_Values[3] = 2;
  vip.m_CountersByID.clear();
  PressInRow(0, "bt_zhandou");
  AnswerOk();
  SSimpleComMsg buy;
  buy.AddInt(80001);
  const CMemoryBuffer bytes = WriteRecord(buy);
  EXPECT_EQ(SentMsgs(), (Sends{{31909, wire::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength())}}));
  vip.m_Counters[8].m_Values[3] = 0;
  PressInRow(0, "bt_zhandou");
  AnswerOk();
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_EQ(m_Log.back(), "vip page 1") << "the page after the player's (VIP 0)";
}

TEST_F(BigHeroChapterTest, RunningAgainCountsTheFinishedRunFirst) {
  OpenChapter({Stage(80001, 1, 0, 3), Stage(80002, 1, 0, 2)});
  m_pDlg->DoAgain();
  EXPECT_TRUE(SentMsgs().empty()) << "no row entered yet";
  PressInRow(1, "bt_zhandou");
  // Selects a row other than the entered one, to show that running again goes by row 1.
  PressInRow(0, "bt_sel");
  SentMsgs();
  // The finished run is counted before the limit is checked: 0 becomes 1, under the 2 free runs,
  // so the request goes out. The next call makes it 2, the limit, and only a message follows.
  m_pDlg->DoAgain();
  EXPECT_EQ(m_pDlg->GetRow(1).m_RunsToday, 1);
  EXPECT_EQ(SentMsgs(), (Sends{{30215, U32(80002)}}));
  EXPECT_EQ(m_pDlg->GetSelectedRow(), 0) << "the selection stays";
  m_Log.clear();
  m_pDlg->DoAgain();
  EXPECT_EQ(m_pDlg->GetRow(1).m_RunsToday, 2);
  EXPECT_EQ(m_Log, Log({"message 该副本今日进入免费次数已经用完！"}));
  EXPECT_TRUE(SentMsgs().empty());
}

}  // namespace
}  // namespace bigherotest
