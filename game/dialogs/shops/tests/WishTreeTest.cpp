// The wish tree's request, its seed map and what a plot shows, and the seed
// selection's buttons, rows and icons.
#include <gtest/gtest.h>

#include "game/data/CExcelImageResourceTable.h"
#include "game/dialogs/shops/CSmUIWishSeedSelectDlg.h"
#include "game/dialogs/shops/CSmUIWishTreeDlg.h"
#include "game/dialogs/shops/tests/ShopsFixture.h"
#include "game/ui/NodeLookup.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace shopstest {
namespace {

// Index of the wish tree's entry in m_MenuOpenLevels. The request test writes the opening level
// there, so it must be the same index the dialog reads.
constexpr int kWishTreeMenu = 15;

// Builds a seed record from id and name pairs. The item id is set equal to the seed id, and the
// count is taken from the filled vector so that the two cannot disagree.
SWishSeedInfoCmd Seeds(std::vector<std::pair<int, std::string>> seeds) {
  SWishSeedInfoCmd record;
  for (auto& [id, name] : seeds) {
    SWishSeedInfoCmd::SWishSeedInfo seed;
    seed.m_SeedID = id;
    seed.m_ItemID = id;
    seed.m_Text1 = name;
    record.m_Seeds.push_back(seed);
  }
  record.m_nSeedCount = static_cast<int>(record.m_Seeds.size());
  return record;
}

}  // namespace

// The opening level itself counts as open: with the entry set to 20, levels 20 and 21 send the
// request and 19 sends nothing. The open flag does not decide whether a request goes out; it only
// travels in the payload, as the false case at level 20 shows.
TEST_F(ShopsTest, WishTreeRequestGoesOutFromTheOpeningLevelOn) {
  const struct {
    int level;
    bool open;
    bool sent;
  } cases[] = {{20, true, true}, {20, false, true}, {21, true, true}, {19, true, false}};
  auto* tree = m_Stage.Add<CSmUIWishTreeDlg>();
  gFormulaPara_Orlyx.m_MenuOpenLevels[kWishTreeMenu] = 20;
  for (const auto& c : cases) {
    // The log is compared as a whole below, so an entry left over from the previous case would
    // fail this one.
    ClearLog();
    m_Players.m_Own.m_CharInfo.m_Level = c.level;
    tree->RequestWishTreeInfo(c.open);
    const auto sent = Sent();
    if (!c.sent) {
      EXPECT_TRUE(sent.empty()) << c.level;
      EXPECT_TRUE(m_Log.empty()) << c.level;
      continue;
    }
    ASSERT_EQ(sent.size(), 1u) << c.level;
    EXPECT_EQ(sent[0].m_nId, 30188);
    EXPECT_EQ(sent[0].m_Payload, HomeRequestBytes(0, -1, c.open)) << c.level;
    EXPECT_EQ(m_Log, Log{"waiting"}) << c.level;
  }
}

// The tree shows over the full-screen background, not the common one.
TEST_F(ShopsTest, TheWishTreeShowsOverTheFullScreenBackground) {
  CSmUIBase& ui = Root();
  auto* tree = m_Stage.Add<CSmUIWishTreeDlg>();
  // Hiding the tree first makes the next call a real change from hidden to shown, whatever state a
  // new dialog starts in.
  tree->setVisible(false);
  tree->setVisible(true);
  EXPECT_TRUE(ui.m_UICommonFullBgDlg.isVisible());
  EXPECT_EQ(Backdrop(), "hidden");
  tree->setVisible(false);
  EXPECT_FALSE(ui.m_UICommonFullBgDlg.isVisible());
}

// Records are merged into the map instead of replacing it. The second record repeats id 3 under
// another name and brings the new id 8, so the map ends with three entries and id 3 is still
// "rose".
TEST_F(ShopsTest, SeedMapKeepsTheFirstNameOfAnId) {
  auto* tree = m_Stage.Add<CSmUIWishTreeDlg>();
  tree->OnWishSeedInfo(Seeds({{3, "rose"}, {5, "lily"}}));
  tree->OnWishSeedInfo(Seeds({{3, "thorn"}, {8, "pine"}}));
  const auto& map = tree->GetSeedMap();
  ASSERT_EQ(map.size(), 3u);
  EXPECT_EQ(map.at(3).m_Text1, "rose");
  EXPECT_EQ(map.at(5).m_Text1, "lily");
  EXPECT_EQ(map.at(8).m_Text1, "pine");
}

// The plots bound to the layout: the seed's name and the progress, the
// action button of an open plot, the VIP level of a locked one; a tree
// without an entry leaves its plot alone.
TEST_F(ShopsTest, PlotsShowTheirTreesInTheLayout) {
  auto* tree = NewDialog<CSmUIWishTreeDlg>();
  CWishTreeItemInfo growing;
  growing.m_nTreeID = 0;
  growing.m_nState = 1;
  growing.m_nProgress = 3;
  growing.m_nProgressTotal = 5;
  growing.m_nSeedID = 4;
  CWishTreeItemInfo locked;
  locked.m_nTreeID = 1;
  locked.m_bVipLocked = true;
  locked.m_nVipIndex = 4;
  // The tree list must be filled before the seed record arrives, because OnWishSeedInfo is the
  // last call before the checks and so has to bring both the trees and the names onto the plots.
  tree->GetTreeList() = {growing, locked};
  // The percent sign checks that a seed name is shown as plain text and is never taken for a
  // format string.
  tree->OnWishSeedInfo(Seeds({{4, "%s rose"}}));
  EXPECT_EQ(TextOf(tree->GetLabel("label_WishTreeName_0")), "%s rose");
  EXPECT_EQ(TextOf(tree->GetLabel("label_progress_0")), "3/5");
  EXPECT_TRUE(Shown(tree->GetMenuItem("btn_PlantWishTree_0")));
  // A tree in state 1 that is not ready shows its action button but keeps it disabled, while the
  // action number 1 is still recorded in the list entry.
  EXPECT_FALSE(tree->GetMenuItem("btn_PlantWishTree_0")->isEnabled());
  EXPECT_FALSE(Shown(tree->GetMenuItem("btn_wish_big_0")));
  EXPECT_EQ(tree->GetTreeList()[0].m_nShownAction, 1);
  EXPECT_TRUE(Shown(tree->GetMenuItem("btn_wish_big_1")));
  EXPECT_FALSE(Shown(tree->GetMenuItem("btn_PlantWishTree_1")));
  gx::GxNode* icon = tree->GetImage("Wnd_VIP_Icon_1");
  ASSERT_TRUE(Shown(icon));
  gx::GxLabelBMFont* value = GetLabelBMFont(icon, "label_VIP_Value_1");
  ASSERT_NE(value, nullptr);
  // The locked plot's VIP index 4 is shown as level 10, the mapping checked in
  // VipIndexGivesItsLevel.
  EXPECT_EQ(std::string(value->getString()), "10");
  // Only plots 0 and 1 have entries in the tree list, so the label of plot 2 must still be empty.
  EXPECT_EQ(TextOf(tree->GetLabel("label_progress_2")), "");
}

// Each row gives state, ready and locked, then the expected picture, effect, action and button. A
// lock takes away the action and disables the button but leaves picture and effect alone: state 1
// when ready gives effect 23 and action 1, and with the lock added effect 23 and action -1. State
// 5 stands for a value outside the handled ones and gives no picture, effect or action.
TEST(WishTreePlot, StateReadyAndLockGivePictureEffectActionAndButton) {
  const std::string tree = "set:NewCommon_18 image:pic_tree_visible_2";
  const std::string grey = "set:NewCommon_18 image:pic_earth_grey";
  const std::string free = "set:NewCommon_18 image:pic_earth_visible";
  const struct {
    int state;
    bool ready, locked;
    std::string picture;
    int effect, action;
    bool enabled;
  } cases[] = {
      {-1, false, false, grey, -1, -1, false}, {-1, true, false, grey, -1, 0, true},
      {0, false, false, free, -1, 0, true},    {0, true, false, free, -1, 0, true},
      {1, false, false, tree, -1, 1, false},   {1, true, false, tree, 23, 1, true},
      {2, false, false, tree, 24, 2, true},    {2, true, false, tree, 24, 2, true},
      {5, true, false, "", -1, -1, false},     {0, true, true, free, -1, -1, false},
      {1, true, true, tree, 23, -1, false},    {2, false, true, tree, 24, -1, false},
  };
  for (const auto& c : cases) {
    CWishTreeItemInfo entry;
    entry.m_nState = c.state;
    entry.m_bReady = c.ready;
    entry.m_bVipLocked = c.locked;
    const SWishTreePlot view = CSmUIWishTreeDlg::DescribePlot(entry);
    // Names the failing row in the output, for example "1 ready locked", since several rows share
    // a state.
    const std::string at = std::to_string(c.state) + (c.ready ? " ready" : "") + (c.locked ? " locked" : "");
    EXPECT_EQ(CSmUIWishTreeDlg::TreeImageOf(c.state, tree), c.picture) << at;
    EXPECT_EQ(view.m_nEffect, c.effect) << at;
    EXPECT_EQ(view.m_bLocked, c.locked) << at;
    EXPECT_EQ(view.m_nAction, c.action) << at;
    EXPECT_EQ(view.m_bEnabled, c.enabled) << at;
  }
}

// Indexes 0 to 4 map to levels; one past the end (5) and -1 must both give 0.
TEST(WishTreePlot, VipIndexGivesItsLevel) {
  const struct {
    int index, level;
  } cases[] = {{0, 3}, {1, 5}, {2, 7}, {3, 9}, {4, 10}, {5, 0}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(CSmUIWishTreeDlg::VipLevelOf(c.index), c.level) << c.index;
}

TEST(WishTreePlot, ProgressIsEmptyUnlessBothNumbersArePositive) {
  EXPECT_EQ(CSmUIWishTreeDlg::ProgressText(3, 5), "3/5");
  EXPECT_EQ(CSmUIWishTreeDlg::ProgressText(0, 5), "");
  EXPECT_EQ(CSmUIWishTreeDlg::ProgressText(3, 0), "");
}

class SeedSelectTest : public ShopsTest {
 protected:
  // The base set-up has to run first, because NewDialog works on the stage of the base fixture.
  void SetUp() override {
    ShopsTest::SetUp();
    m_pDlg = NewDialog<CSmUIWishSeedSelectDlg>();
  }
  // A row of the seed table's own layout, as the table fills it.
  CSmUIXMLBase* NewRow() {
    auto* row = m_Stage.Add<CSmUIXMLBase>();
    std::vector<SWnd> cells;
    // The four buttons are 50 wide and 60 apart, so the last one spans 180 to 230 and stays inside
    // the row's width of 240.
    for (int c = 0; c < 4; ++c) cells.push_back(Button("ItemButton_" + std::to_string(c), c * 60, 0, c * 60 + 50, 50));
    dialogkit::WriteLayout(m_Stage.Resources(), "seed_row.layout", {Plain("seed_row", 0, 0, 240, 50, cells)});
    EXPECT_TRUE(row->BuildByXml("seed_row.layout"));
    return row;
  }
  // Returns the visibility of the seed buttons in the order they were registered, so that a test
  // can compare all of them at once.
  std::vector<bool> Visibility() const {
    std::vector<bool> shown;
    for (const CSeedControlInfo& control : m_pDlg->GetSeedControls()) shown.push_back(control.m_pButton->isVisible());
    return shown;
  }

  CSmUIWishSeedSelectDlg* m_pDlg = nullptr;
};

// Seeds are numbered across the rows, four to a row: row 2 holds 2 * 4 = 8 up to 11, both as seed
// index and as button tag. Scrolling the same row in a second time must not register its buttons
// again.
TEST_F(SeedSelectTest, ARowRegistersItsFourSeedsOnce) {
  // Without its table nothing else registers.
  auto* dlg = m_Stage.Add<CSmUIWishSeedSelectDlg>();
  CSmUIXMLBase* row = NewRow();
  dlg->OnScrollWndScroll(row, 2);
  dlg->OnScrollWndScroll(row, 2);
  const auto& controls = dlg->GetSeedControls();
  ASSERT_EQ(controls.size(), 4u);
  for (int c = 0; c < 4; ++c) {
    const CSeedControlInfo& control = controls[static_cast<size_t>(c)];
    EXPECT_EQ(control.m_nSeedIndex, 8 + c);
    EXPECT_EQ(control.m_pButton->getTag(), 8 + c);
  }
}

// Visibility follows only a record that is shorter than the number of registered buttons. Two
// seeds leave the first two shown; a record of n seeds then replaces the stored seeds but leaves
// the buttons as they were; an empty record hides them all.
TEST_F(SeedSelectTest, FewerSeedsHideTheRestAndAsManyChangeNothing) {
  m_pDlg->OnScrollWndScroll(NewRow(), 0);
  const size_t n = m_pDlg->GetSeedControls().size();
  ASSERT_GE(n, 4u);
  m_pDlg->OnWishSeedInfo(Seeds({{1, "a"}, {2, "b"}}));
  std::vector<bool> expected(n, false);
  expected[0] = expected[1] = true;
  EXPECT_EQ(Visibility(), expected);
  std::vector<std::pair<int, std::string>> all;
  for (size_t i = 0; i < n; ++i) all.push_back({static_cast<int>(i + 1), "s"});
  m_pDlg->OnWishSeedInfo(Seeds(all));
  EXPECT_EQ(Visibility(), expected);
  EXPECT_EQ(m_pDlg->GetSeeds().size(), n);
  m_pDlg->OnWishSeedInfo(Seeds({}));
  EXPECT_EQ(Visibility(), std::vector<bool>(n, false));
  EXPECT_TRUE(m_pDlg->GetSeeds().empty());
  // No seed still gives the table one row.
  CSmUIXMLScrollBase* table = m_pDlg->GetScrollWindow("scroll_seeds");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetCellCount(), 1);
}

// The id is padded with zeros to three digits and longer ids are kept whole: 7 gives 007, 1234
// stays 1234.
TEST(SeedIcon, AnIdWithoutImageTextGivesItsItemIconFile) {
  EXPECT_EQ(CSmUIWishSeedSelectDlg::SeedIconName(7), "Images/god_res/item_icon/item_007.png");
  EXPECT_EQ(CSmUIWishSeedSelectDlg::SeedIconName(1234), "Images/god_res/item_icon/item_1234.png");
}

}  // namespace shopstest
