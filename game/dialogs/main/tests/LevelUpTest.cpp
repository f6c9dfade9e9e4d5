/*
 * Checks the level-up dialog, which turns queued level changes into rows and, for the own hero,
 * adds icons for the features opened now and at the next level in a table. AddBuddyLvUpShowInfo
 * only queues; RefreshDlg fills the windows and empties the queue, so the row tests add first,
 * refresh once and then read windows by name. The last test closes the dialog by touch and watches
 * the UI root for the task tracking that may follow.
 */
#include "game/dialogs/main/CSmUILevelUp.h"

#include <string>
#include <vector>

#include "game/data/CExcelLevelUpOpenTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/main/NodeWalk.h"
#include "game/dialogs/main/tests/TaskFixture.h"
#include "game/dialogs/role/tests/RoleFixture.h"
#include "game/ui/LabelText.h"
#include "gx/labels/GxLabelBMFont.h"

namespace maintest {
namespace {

using dialog_test::Plain;
using roletest::Digits;
using roletest::Image;

// SetUp also stores this id as the state's hero, which is how the dialog knows the own hero's
// line. The other ids used must differ from it.
constexpr uint32_t kHero = 9001;

// The row and icon counts come from the dialog's constants, and each name ends in its index, so
// the layout grows along with the dialog.
std::vector<dialog_test::SWnd> LevelUpLayout() {
  std::vector<dialog_test::SWnd> windows;
  for (int i = 0; i < CSmUILevelUp::kRowCount; ++i) {
    const std::string index = std::to_string(i);
    windows.push_back(Plain("wnd_buddy_lv_Up_" + index, 0, 60 * i, 400, 60 * i + 60,
                            {Digits("lbl_LvNow_" + index, 100, 10, 150, 40),
                             Digits("lbl_LvNext_" + index, 200, 10, 250, 40),
                             Image("pic_buddy_head_" + index, 0, 0, 60, 60)}));
  }
  windows.push_back(Image("pic_XGNKQ", 450, 0, 600, 40));
  windows.push_back(Image("pic_JKQ", 450, 200, 600, 240));
  windows.push_back(Image("pos_center", 470, 300, 480, 310));
  windows.push_back(Digits("lbl_NewLv", 620, 200, 680, 240));
  for (int i = 0; i < CSmUILevelUp::kIconCount; ++i) {
    windows.push_back(Image("pic_open_" + std::to_string(i), 450 + 60 * i, 60, 500 + 60 * i, 110));
    windows.push_back(Image("pic_open_next_" + std::to_string(i), 450 + 60 * i, 260, 500 + 60 * i, 310));
  }
  return {Plain("lvup", 0, 0, 960, 640, windows)};
}

SBuddyLvUpShowInfo LevelUp(uint32_t buddy, unsigned short from, unsigned short to) {
  SBuddyLvUpShowInfo info;
  info.m_Info.m_ExcelID = buddy;
  info.m_OldLevel = from;
  info.m_NewLevel = to;
  return info;
}

class LevelUpTest : public roletest::RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    // The layout has to exist before BuildDlg reads it below.
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_LvUp_dlg.layout", LevelUpLayout());
    // Level 20 opens five features, 30 two, 40 is the top.
    std::string table;
    // The second column is the level. The levels are grouped by it, so the next level after 20 is
    // 30 and not 21.
    for (const char* row : {"1\t20\t501", "2\t20\t502", "3\t20\t503", "4\t20\t504", "5\t20\t505", "6\t30\t506",
                            "7\t30\t507", "8\t40\t508"}) {
      table += std::string(row) + "\r\n";
    }
    m_Stage.Resources().write(std::string(kDataTableFolder) + "LevelUpOpen.tx_", table);
    // The loader is given the .txt name although the file was written as .tx_, and it is expected
    // to find it.
    g_LevelUpOpenTable.LoadTableFile((std::string(kDataTableFolder) + "LevelUpOpen.txt").c_str());
    m_State.m_HeroID = kHero;
    m_pDialog = m_Stage.Add<CSmUILevelUp>(20);
    ASSERT_TRUE(m_pDialog->BuildDlg());
    m_pDialog->setVisible(false);
  }
  void TearDown() override {
    // The table is global and would otherwise keep these rows for later tests.
    g_LevelUpOpenTable.Clear();
    RoleTest::TearDown();
  }

  gx::GxNode* Node(const std::string& name) {
    gx::GxNode* found = nullptr;
    ForEachDescendant(m_pDialog->GetRootWnd(), [&](gx::GxNode* node) {
      // The walk goes on after a match, so the check keeps the first node of that name.
      if (found == nullptr && node->getName() == name) found = node;
    });
    // An ASSERT cannot be used in a function that returns a value, so a missing name is only
    // reported here and null is returned.
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  bool Shown(const std::string& name) { return Node(name)->isVisible(); }
  std::string Digit(const std::string& name) { return dynamic_cast<gx::GxLabelBMFont*>(Node(name))->getString(); }
  // The visible windows among name0 .. name<count - 1>.
  std::string ShownOf(const std::string& prefix, int count) {
    std::string shown;
    // Index 0 comes first: "1100" means that windows 0 and 1 are shown and 2 and 3 hidden.
    for (int i = 0; i < count; ++i) shown += Shown(prefix + std::to_string(i)) ? '1' : '0';
    return shown;
  }

  CSmUILevelUp* m_pDialog = nullptr;
};

TEST_F(LevelUpTest, TheOwnHerosLineShowsItsOpeningsAndOnlyFourLinesStay) {
  m_pDialog->AddBuddyLvUpShowInfo(LevelUp(5, 3, 4));
  m_pDialog->AddBuddyLvUpShowInfo(LevelUp(kHero, 19, 20));
  // Together with the two above this makes six lines, with the hero at index 1. His line cuts the
  // rows to four, so buddies 8 and 10 are not shown.
  for (uint32_t buddy : {6u, 7u, 8u, 10u}) m_pDialog->AddBuddyLvUpShowInfo(LevelUp(buddy, 1, 2));
  m_pDialog->RefreshDlg();

  EXPECT_EQ(ShownOf("wnd_buddy_lv_Up_", 6), "111100") << "lines 3 and 4 shown, 5 and 6 not";
  EXPECT_EQ(Digit("lbl_LvNow_1"), "19");
  EXPECT_EQ(Digit("lbl_LvNext_1"), "20");
  EXPECT_EQ(Digit("lbl_LvNow_0"), "3");
  EXPECT_TRUE(Shown("pic_XGNKQ"));
  EXPECT_EQ(ShownOf("pic_open_", 4), "1111") << "the first four of five";
  EXPECT_TRUE(Shown("pic_JKQ"));
  EXPECT_EQ(ShownOf("pic_open_next_", 4), "1100") << "both features of level 30";
  // The number is the level at which the next features open, not the one just reached.
  EXPECT_EQ(Digit("lbl_NewLv"), "30");
  EXPECT_FALSE(m_pDialog->HasQueued());
}

TEST_F(LevelUpTest, MoreThanSixLinesShowSixAndEmptyTheQueue) {
  for (uint32_t buddy = 1; buddy <= 8; ++buddy) {
    // The old level equals the buddy's id, so each row shows which line it came from. None of the
    // ids is the hero's, so no features appear.
    m_pDialog->AddBuddyLvUpShowInfo(LevelUp(buddy, static_cast<unsigned short>(buddy), 50));
  }
  m_pDialog->RefreshDlg();
  EXPECT_EQ(ShownOf("wnd_buddy_lv_Up_", 6), "111111");
  EXPECT_EQ(Digit("lbl_LvNow_5"), "6");
  EXPECT_FALSE(Shown("pic_XGNKQ"));
  EXPECT_FALSE(m_pDialog->HasQueued());
  m_pDialog->RefreshDlg();
  EXPECT_EQ(ShownOf("wnd_buddy_lv_Up_", 6), "000000") << "a second refresh has nothing to show";
}

TEST_F(LevelUpTest, TheTopLevelOpensNothingNextAndKeepsTheNextLevelsText) {
  // A known text set beforehand: if the refresh wrote to the label, the 7 would be gone.
  SetLabelBMFontText(dynamic_cast<gx::GxLabelBMFont*>(Node("lbl_NewLv")), "%s", "7");
  m_pDialog->AddBuddyLvUpShowInfo(LevelUp(kHero, 39, 40));
  m_pDialog->RefreshDlg();
  EXPECT_TRUE(Shown("pic_XGNKQ"));
  EXPECT_EQ(ShownOf("pic_open_", 4), "1000");
  EXPECT_FALSE(Shown("pic_JKQ"));
  EXPECT_EQ(ShownOf("pic_open_next_", 4), "0000");
  EXPECT_EQ(Digit("lbl_NewLv"), "7");
}

// Tracking is the UI root's main screen's task button: it walks to the
// current task, which leaves the task's stage with the stage dialog, and puts
// the guide's idle reminder off for its long wait.
TEST_F(LevelUpTest, ClosingBelowLevelThirtySixTracksTheTask) {
  CSmUIBase& ui = MakeRoot();
  ui.m_UITask.OnTaskList(tasktest::List({tasktest::Task({.id = 1, .goal = 2, .targetScene = 130})}));
  // 35 and 36 lie on either side of the limit.
  const struct {
    unsigned short level;
    bool tracks;
  } cases[] = {{35, true}, {36, false}};
  for (const auto& c : cases) {
    // Reset for each case, so that the 130 left by the first cannot pass for the result of the
    // second.
    ui.m_UIMissionSelDlg.SetNowTaskSceneID(CSmUIMissionSelDlg::kNoID);
    const int idleCount = ui.m_UINewHand.GetIdleCount();
    // The level that counts at closing is the own player's, not one from the queue, which is empty
    // here.
    m_Players.m_Own.m_CharInfo.m_Level = c.level;
    m_pDialog->setVisible(true);
    m_pDialog->gxTouchEnded(nullptr, nullptr);
    EXPECT_FALSE(m_pDialog->isVisible()) << c.level;
    EXPECT_EQ(ui.m_UIMissionSelDlg.GetTaskSceneID(), c.tracks ? 130u : CSmUIMissionSelDlg::kNoID) << c.level;
    // Only a change of the count matters, so the test does not depend on the length of the wait.
    EXPECT_EQ(ui.m_UINewHand.GetIdleCount() != idleCount, c.tracks) << c.level;
  }
}

}  // namespace
}  // namespace maintest
