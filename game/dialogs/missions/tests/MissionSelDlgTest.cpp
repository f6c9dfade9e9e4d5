// The stage selection dialog: the chapter an opening picks, the pages of
// chapter buttons, the chapter requests, the selection after a stage list,
// the cells' stars, locks and runs, the drops with their tips, the
// achievement prompt's texts, and a list of a chapter the dialog did not ask
// for last.
#include "game/data/CExcelNewHandTable.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/missions/tests/MissionSelFixture.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"

#include "game/ui/IconParts.h"
#include "game/ui/NodeLookup.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace missiontest {
namespace {

using Requests = std::vector<std::pair<uint16_t, wire::Bytes>>;

// The first flag is true for a chapter whose list the dialog does not hold yet, and false for one
// it has already received.
Requests ZhangRequest(uint32_t chapter, bool first) { return {{30214, MissionSelTest::ZhangBytes(chapter, first)}}; }

// The opening requests the chosen chapter once; when the page had to pick it
// (no default chapter), the page and the opening each request it.
TEST_F(MissionSelTest, AnOpeningPicksTheLastChapterOfTheHighestStateAndRequestsIt) {
  WriteChapterCount(3);
  // The highest state wins and a tie goes to the later chapter: states 2, 1, 0 give chapter 1, and
  // two of state 1 give chapter 2. The table has chapters 1 to 3, so 9 with state 2 is passed over
  // for 2, and 4 with state 1 is passed over too, leaving 1 and 2 tied at 0, which gives 2.
  const struct {
    const char* name;
    std::vector<std::pair<uint32_t, uint8_t>> chapters;
    int chosen;
    bool twice = false;
  } cases[] = {
      {"states 2, 1, 0", {{1, 2}, {2, 1}, {3, 0}}, 1},
      {"two of state 1", {{1, 1}, {2, 1}, {3, 0}}, 2},
      {"all closed", {{1, 0}, {2, 0}}, 2},
      {"a chapter missing from the table", {{2, 1}, {9, 2}}, 2},
      {"the task's third chapter missing", {{1, 0}, {2, 0}, {4, 1}}, 2},
      // No default: the page makes its first row current.
      {"no chapters", {}, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a dialog of its own, so no chapter or list kept from the row before can affect
    // the choice.
    auto* dlg = m_Stage.Add<CSmUIMissionSelDlg>(20);
    ASSERT_TRUE(dlg->BuildDlg());
    // Whatever the building sent or logged is dropped, which leaves only the opening's own
    // requests and waits.
    Sent();
    m_Log.clear();
    dlg->ShowDlg(Task(c.chapters));
    EXPECT_EQ(dlg->GetCurZhangID(), c.chosen);
    Requests requests = ZhangRequest(static_cast<uint32_t>(c.chosen), true);
    // The opening hides the wait once and then shows it with each request, so a second request
    // adds a second "waiting shown".
    Log waits = {"waiting hidden", "waiting shown"};
    if (c.twice) {
      requests.push_back(requests.front());
      waits.push_back("waiting shown");
    }
    EXPECT_EQ(SentMsgs(), requests);
    EXPECT_EQ(Lines(m_Log, "waiting"), waits);
    dlg->OnClose();
    // The dialog was added to the stage for this row alone and leaves it again, or the next row's
    // dialog would stand beside it.
    dlg->removeFromParentAndCleanup(true);
  }
}

TEST_F(MissionSelTest, ChapterButtonsShowAPageOfFiveWithOnlyOpenChaptersEnabled) {
  WriteChapterCount(3);
  // The table has three chapters but the task only two. Chapter 3 thus gets a visible button that
  // is disabled, while the fourth button has no chapter and is hidden.
  m_pDlg->ShowDlg(Task({{1, 1}, {2, 0}}));
  EXPECT_TRUE(Item("bt_guan_0")->isEnabled());
  EXPECT_TRUE(Item("bt_guan_0")->isSelected());
  EXPECT_FALSE(Item("bt_guan_1")->isEnabled()) << "closed";
  EXPECT_FALSE(Item("bt_guan_2")->isEnabled()) << "not in the task";
  EXPECT_TRUE(Item("bt_guan_2")->isVisible());
  EXPECT_FALSE(Item("bt_guan_3")->isVisible());
  EXPECT_FALSE(Item("bt_last")->isEnabled()) << "one page";
  EXPECT_FALSE(Item("bt_next")->isEnabled());
}

TEST_F(MissionSelTest, PageButtonsMoveAPageAndPickItsChapterOnceEachWay) {
  // At five to a page, chapters 1 to 5 are on page 0 and 6 and 7 on page 1. All are open, so the
  // opening picks 7 and starts on page 1, where the third button has no chapter.
  WriteChapterCount(7);
  std::vector<std::pair<uint32_t, uint8_t>> open;
  for (uint32_t id = 1; id <= 7; ++id) open.push_back({id, 1});
  m_pDlg->ShowDlg(Task(open));
  EXPECT_EQ(m_pDlg->GetCurZhangID(), 7);
  EXPECT_EQ(m_pDlg->GetCurPage(), 1);
  EXPECT_TRUE(Item("bt_last")->isEnabled());
  EXPECT_FALSE(Item("bt_next")->isEnabled());
  EXPECT_FALSE(Item("bt_guan_2")->isVisible());
  Sent();
  // The last press starts on page 1 with chapter 6 current; it cannot turn the page, so it moves
  // on to the last chapter, 7. No list arrives during the test, which is why each request still
  // carries the first flag.
  const struct {
    const char* button;
    int page, chapter;
  } presses[] = {
      {"bt_last", 0, 5},  // back: the page's last open chapter
      {"bt_next", 1, 6},  // forward: the page's first chapter
      {"bt_next", 1, 7},  // clamped to the last page, which it does not leave
  };
  for (const auto& p : presses) {
    SCOPED_TRACE(p.button);
    Press(p.button);
    EXPECT_EQ(m_pDlg->GetCurPage(), p.page);
    EXPECT_EQ(m_pDlg->GetCurZhangID(), p.chapter);
    EXPECT_EQ(SentMsgs(), ZhangRequest(static_cast<uint32_t>(p.chapter), true));
  }
}

TEST_F(MissionSelTest, AChapterHeldAlreadyIsRequestedWithoutTheFirstFlag) {
  WriteChapterCount(2);
  m_pDlg->ShowDlg(Task({{1, 1}, {2, 0}}));
  EXPECT_EQ(SentMsgs(), ZhangRequest(1, true));
  // Receiving the list is what makes chapter 1 held. The press that follows asks for the same
  // chapter again, now with the flag off.
  m_pDlg->OnMissionList(List(1, {Stage(101, 3)}));
  Press("bt_guan_0");
  EXPECT_EQ(SentMsgs(), ZhangRequest(1, false));
  EXPECT_FALSE(Item("mission_0")->isVisible()) << "hidden while the list is asked for";
}

TEST_F(MissionSelTest, AListSelectsTheKeptTheTasksOrTheLastUnlockedStage) {
  WriteChapterCount(1);
  m_pDlg->ShowDlg(Task({{1, 1}}));
  // A star value of 255 marks a locked stage, so the last unlocked one is stage 102 in slot 1.
  const std::vector<SGodMissionInfo> stages = {Stage(101, 3), Stage(102, 2), Stage(103, 255)};
  m_pDlg->OnMissionList(List(1, stages));
  EXPECT_EQ(m_pDlg->GetSelectedSlot(), 1) << "the last unlocked";
  EXPECT_TRUE(Item("bt_do")->isEnabled());
  EXPECT_EQ(LabelText("lab_zi4"), "1020");

  // Selects slot 0 by hand and asks for the chapter again. The new list must keep that choice and
  // not fall back to slot 1, as it did the first time.
  Press("mission_0");
  Press("bt_guan_0");
  m_pDlg->OnMissionList(List(1, stages));
  EXPECT_EQ(m_pDlg->GetSelectedSlot(), 0) << "kept over a new list";
  EXPECT_TRUE(m_pDlg->IsCanFastDo());

  m_pDlg->OnClose();
  // The task's stage is set after the closing, because closing resets it to kNoID.
  m_pDlg->SetNowTaskSceneID(102);
  m_pDlg->ShowDlg(Task({{1, 1}}));
  m_pDlg->OnMissionList(List(1, stages));
  EXPECT_EQ(m_pDlg->GetSelectedSlot(), 1) << "the task's stage";

  // With no task's stage and nothing unlocked, the selection falls to slot 0, and the challenge
  // button is disabled so that the locked stage cannot be started.
  m_pDlg->SetNowTaskSceneID(CSmUIMissionSelDlg::kNoID);
  m_pDlg->OnMissionList(List(1, {Stage(101, 255), Stage(102, 255)}));
  EXPECT_EQ(m_pDlg->GetSelectedSlot(), 0) << "all locked";
  EXPECT_FALSE(Item("bt_do")->isEnabled());
}

TEST_F(MissionSelTest, CellsShowStarsLocksAndRunsAndTheThreeStarCountOfThisChapter) {
  WriteChapterCount(2);
  m_pDlg->ShowDlg(Task({{1, 1}, {2, 1}}));
  // Stages 101 and 102 have three stars, which gives the 2 of "2/5". The 255 of the locked ones is
  // no star count and must show no star.
  m_pDlg->OnMissionList(List(2, {Stage(101, 3, 1, 3), Stage(102, 3), Stage(103, 0, 3, 3), Stage(104, 255),
                                 Stage(105, 255)}));
  const struct {
    int cell;
    int stars;
    bool locked;
  } cells[] = {{0, 3, false}, {1, 3, false}, {2, 0, false}, {3, 0, true}};
  for (const auto& c : cells) {
    SCOPED_TRACE(c.cell);
    const std::string n = std::to_string(c.cell);
    EXPECT_EQ(Item("mission_" + n)->isEnabled(), !c.locked);
    EXPECT_EQ(CellPart(c.cell, "pic_lock_" + n)->isVisible(), c.locked);
    EXPECT_EQ(CellPart(c.cell, "mission_times_" + n)->isVisible(), !c.locked);
    // Star pictures count from 0, so a stage with three stars shows 0, 1 and 2, and one with none
    // shows no star.
    for (int star = 0; star < 3; ++star) {
      EXPECT_EQ(CellPart(c.cell, "mission_star_" + std::to_string(star) + "_" + n)->isVisible(), star < c.stars) << star;
    }
  }
  // The first number is the runs used and the second the free runs, as given to Stage above.
  EXPECT_EQ(TextOf(::GetLabel(Item("mission_0"), "mission_times_0")), "1/3");
  EXPECT_EQ(TextOf(::GetLabel(Item("mission_2"), "mission_name_2")), "stage 103");
  EXPECT_EQ(LabelText("lab_baoxiang_number"), "2/5");

  Press("bt_guan_0");
  // Chapter 1 brings a single stage without stars. The count drops to 0 while the total stays at
  // 5, even though the list is shorter.
  m_pDlg->OnMissionList(List(1, {Stage(11, 0)}));
  EXPECT_EQ(LabelText("lab_baoxiang_number"), "0/5") << "the stages of chapter 2 no longer count";
  EXPECT_FALSE(Item("mission_1")->isVisible());
  // A slot beyond the new list loses its stage id, so stage 102 of the earlier chapter does not
  // linger behind the hidden cell.
  EXPECT_EQ(m_pDlg->GetSlot(1).m_MissionID, CSmUIMissionSelDlg::kNoID);
}

// Any stage list ends the wait and fills the cells, whichever chapter the
// dialog asked for last.
TEST_F(MissionSelTest, AListOfAnotherChapterEndsTheWaitAndFillsTheCells) {
  WriteChapterCount(2);
  m_pDlg->ShowDlg(Task({{1, 1}, {2, 1}}));
  // Chapter 1 is now the one asked for last, while the list delivered below belongs to chapter 2.
  Press("bt_guan_0");
  Sent();
  m_Log.clear();
  m_pDlg->OnMissionList(List(2, {Stage(201, 3, 0, 3, {Drop(5, 2)})}));
  EXPECT_TRUE(Item("mission_0")->isVisible());
  EXPECT_EQ(m_pDlg->GetSelectedSlot(), 0);
  EXPECT_EQ(Lines(m_Log, "waiting"), Log{"waiting hidden"});
  // Drops are kept by stage id, so they are found under 201 whatever chapter is current.
  EXPECT_EQ(m_pDlg->GetDrops().count(201), 1u);
  Press("bt_guan_1");
  // The flag is off: the list was booked under its own chapter 2 and not under the chapter asked
  // for last.
  EXPECT_EQ(SentMsgs(), ZhangRequest(2, false));
}

TEST_F(MissionSelTest, DropsShowOnTheIconsAndTheirTipsRiseOverThem) {
  WriteChapterCount(1);
  dialogkit::WritePicture(m_Stage.Resources(), "Images/god_res/item_icon/item_001.png", 4, 4,
                          std::vector<unsigned char>(4 * 4 * 4, 200));
  m_pDlg->ShowDlg(Task({{1, 1}}));
  // The second argument of Drop decides the tip in this test: 1 opens the equipment tip, 3 the gem
  // tip and 2 the item tip. Stage 102 has no drops and is the last unlocked, so the list selects
  // it and the test has to press stage 101 itself.
  m_pDlg->OnMissionList(
      List(1, {Stage(101, 3, 0, 3, {Drop(1, 1), Drop(2, 3), Drop(3, 2), Drop(4, 2), Drop(5, 2)}), Stage(102, 0)}));
  Press("mission_0");
  for (int grid = 0; grid < CSmUIMissionSelDlg::kCells; ++grid) {
    EXPECT_NE(Item("grid_" + std::to_string(grid))->getChildByTag(kIconPictureTag), nullptr) << grid;
  }
  EXPECT_EQ(LabelText("lab_item_4"), "关卡掉落");
  EXPECT_FALSE(m_pDlg->FindWnd("xia_liangkuang")->isVisible());
  // In the fifth grid the item tip stands 150 to the left of the icon, where the same tip over the
  // third grid has no shift.
  const struct {
    int grid;
    gx::GxNode* tip;
    float left;
  } cases[] = {{0, m_pEquipTip, 0}, {1, m_pGemTip, 0}, {2, m_pItemTip, 0}, {4, m_pItemTip, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grid);
    Press("grid_" + std::to_string(c.grid));
    gx::GxNode* grid = Item("grid_" + std::to_string(c.grid));
    // A node's position is relative to its parent, so the parent does the conversion to world
    // coordinates, in which the tips are compared.
    const gx::GxPoint icon = grid->getParent()->convertToWorldSpace(grid->getPosition());
    // The item tip is raised by its own height, the other two by a fixed 90.
    const float lift = c.tip == m_pItemTip ? c.tip->getContentSize().height : 90;
    EXPECT_FLOAT_EQ(c.tip->getPositionX(), icon.x - c.left);
    EXPECT_FLOAT_EQ(c.tip->getPositionY(), icon.y + lift);
  }
  Press("mission_1");
  // The position serves as a marker: opening the tip would move it over the icon, so an unchanged
  // x means that it was not opened.
  m_pItemTip->setPosition(gx::GxPoint(1, 1));
  Press("grid_0");
  EXPECT_FLOAT_EQ(m_pItemTip->getPositionX(), 1) << "a stage without drops opens no tip";
}

// The two labels hang under the prompt's button and not under the dialog, so they are looked up
// from the button. Each is checked for null before its text is read.
TEST_F(MissionSelTest, TheAchievementPromptShowsTheStarsAndTheStaminaTheyEarn) {
  gx::GxMenuItem* prompt = m_pDlg->GetMenuItem("bt_tili_info");
  ASSERT_NE(prompt, nullptr);
  const struct {
    const char* label;
    const char* text;
  } cases[] = {{"label_info_xing", "3"}, {"label_info_tili", "+5"}};
  for (const auto& c : cases) {
    gx::GxLabelBMFont* label = ::GetLabelBMFont(prompt, c.label);
    ASSERT_NE(label, nullptr) << c.label;
    EXPECT_STREQ(label->getString(), c.text) << c.label;
  }
}

TEST_F(MissionSelTest, ShowingHidesTheBarAndClosingPutsItBack) {
  CSmUIBase& ui = MakeRootWithTips();
  dialogkit::WatchShows(ui.m_UICommonFullBgDlg,
                        [this](bool shown) { m_Log.push_back(shown ? "full background" : "full background hidden"); });
  WriteChapterCount(1);
  m_pDlg->ShowDlg(Task({{1, 1}}));
  EXPECT_EQ(Lines(m_Log, "full"), Log{"full background"});
  // The background hides the bar (the bar ignores the checked show it asks
  // for first, under the background), then the dialog hides it.
  EXPECT_EQ(Lines(m_Log, "bar"), (Log{"bar hidden", "bar hidden"}));
  // The list is delivered before the log is cleared, so the lines read afterwards come from the
  // closing alone.
  m_pDlg->OnMissionList(List(1, {Stage(101, 0)}));
  m_Log.clear();
  // Both tips are shown by hand, since a tip that was hidden already could not tell whether the
  // closing hid it.
  ui.m_UIItemTip.setVisible(true);
  ui.m_UIEquipTip.setVisible(true);
  m_pDlg->OnClose();
  EXPECT_EQ(Lines(m_Log, "full"), Log{"full background hidden"});
  EXPECT_FALSE(ui.m_UIItemTip.isVisible()) << "the tips close with the dialog";
  EXPECT_FALSE(ui.m_UIEquipTip.isVisible());
  EXPECT_FALSE(m_pDlg->IsCanFastDo());
  EXPECT_EQ(m_pDlg->GetTaskSceneID(), CSmUIMissionSelDlg::kNoID);
}

// The UI root's guide with a one-step stage tutorial (type 0): only that
// tutorial, waiting for the list, starts with it.
TEST_F(MissionSelTest, TheListStartsTheStageTutorialThatWaitsForIt) {
  dialogkit::CTestRoot root(m_Stage.Stage());
  CSmUINewHand& guide = root->m_UINewHand;
  // The resource is stored under the ending .tx_, while the load below asks for the .txt name.
  m_Stage.Resources().write(std::string(kDataTableFolder) + "NewHand.tx_", "0\t255\t0\t\t\t7\t1\t0\t\t\t0\r\n");
  g_NewHandTable.LoadTableFile((std::string(kDataTableFolder) + "NewHand.txt").c_str());
  WriteChapterCount(1);
  m_pDlg->ShowDlg(Task({{1, 1}}));
  // Type 0 comes last, so the list has already arrived twice without starting a tutorial before
  // the one that should start.
  for (int type : {255, 7, 0}) {
    guide.RunNewHandTask(static_cast<uint8_t>(type));
    // Asking for the tutorial only makes it wait; the list that follows has to start it. Checking
    // here tells the two moments apart.
    ASSERT_FALSE(GetCorrespondControlMng().IsNewHandRunning()) << type;
    m_pDlg->OnMissionList(List(1, {Stage(101, 0)}));
    EXPECT_EQ(GetCorrespondControlMng().IsNewHandRunning(), type == 0) << type;
    // Ends the guide in each round, so a tutorial asked for earlier is not carried into the next
    // type.
    guide.EndNewHand();
  }
  // The table and the guide's control are shared by the process. Clearing both keeps this tutorial
  // from running in a later test.
  g_NewHandTable.Clear();
  GetCorrespondControlMng().Reset();
}

// The rewards centre is the UI root's.
class MissionSelRootTest : public MissionSelTest {
 protected:
  void SetUp() override {
    MissionSelTest::SetUp();
    WatchMessageBox(*m_Root);
  }

  // Built after the base class's stage and destroyed before it, because a derived class's members
  // start later and end sooner than those of its base. The root therefore has its stage for its
  // whole life.
  dialogkit::CTestRoot m_Root{m_Stage.Stage()};
};

TEST_F(MissionSelRootTest, TheAchievementPromptsOkOpensTheRewardsInPlaceOfTheDialogAndAsksForTheirList) {
  dialogkit::WatchShows(m_Root->m_UIJiangLi, [this](bool shown) { m_Log.push_back(shown ? "rewards shown" : "rewards hidden"); });
  WriteChapterCount(1);
  m_pDlg->ShowDlg(Task({{1, 1}}));
  // Drops the chapter request and the waits of the opening, so that the checks below see only the
  // prompt and its OK.
  Sent();
  m_Log.clear();
  Press("bt_tili_info");
  EXPECT_EQ(Lines(m_Log, "message"), Log{"message 第五关三星通关，得到5体力成就奖励。是否查看成就奖励？ ?"});
  // Pressing the prompt only asks the question; the list of rewards is requested once OK is given.
  EXPECT_TRUE(SentMsgs().empty());
  AnswerOk();
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_EQ(Lines(m_Log, "rewards"), Log{"rewards shown"});
  // Request 31903 has an empty body. The parentheses keep the commas of the type and the braces
  // out of the macro's argument list.
  EXPECT_EQ(SentMsgs(), (std::vector<std::pair<uint16_t, wire::Bytes>>{{31903, {}}}));
  EXPECT_EQ(Lines(m_Log, "waiting"), Log{"waiting shown"});
}

}  // namespace
}  // namespace missiontest
