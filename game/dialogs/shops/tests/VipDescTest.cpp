// The VIP description and the VIP list: the grid's cells and drag range by
// the number of privileges, the trial privileges, the buy button only for a
// level above the player's, and the list's standing and ways in.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/dialogs/shops/CSmUIPayDlg.h"
#include "game/dialogs/shops/CSmUIVipDesc.h"
#include "game/dialogs/shops/CSmUIVipDescContent.h"
#include "game/dialogs/shops/CSmUIVipShop.h"
#include "game/dialogs/shops/tests/VipFixture.h"
#include "game/ui/CSmMenu.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/TouchPriority.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/input/GxTouchHandler.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxDirector.h"
#include "gx/testing/GxTouchDriver.h"

namespace shopstest {
namespace {

// Numbered names and descriptions let a cell's text tell which row it was given: row 6 is "n6" and
// "d6". A count of 0 gives the empty list.
std::vector<SVipDescInfo> Rows(int count) {
  std::vector<SVipDescInfo> rows(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    rows[static_cast<size_t>(i)].m_nKind = 1001;
    rows[static_cast<size_t>(i)].m_strName = "n" + std::to_string(i);
    rows[static_cast<size_t>(i)].m_strDesc = "d" + std::to_string(i);
  }
  return rows;
}

class VipDescTest : public VipTest {
 protected:
  // The base SetUp comes first, since it writes the layouts and the description table the dialog
  // works from. A fatal failure here keeps the test body from running, so the tests use the grid
  // without checking it for null.
  void SetUp() override {
    VipTest::SetUp();
    MakeRoot({kVipAndPayStep});
    m_pDlg = NewDialog<CSmUIVipDesc>();
    ASSERT_NE(m_pDlg->GetContent(), nullptr);
  }
  // Walks the whole fixed set of cells, not just those the current rows need, so a cell left
  // visible by an earlier, longer list is counted too.
  int CellsShown() {
    int shown = 0;
    for (int i = 0; i < CSmUIVipDescContent::kCells; ++i) shown += m_pDlg->GetContent()->GetCell(i).isVisible();
    return shown;
  }
  std::string Digits(const char* name) {
    gx::GxLabelBMFont* label = m_pDlg->GetLabelBMFont(name);
    return label != nullptr ? label->getString() : "<none>";
  }

  CSmUIVipDesc* m_pDlg = nullptr;
};

// The lower bound is the height of the rows beyond two, 160 a row: 13 privileges fill three rows,
// giving -160. 90 are cut to 80 cells, which fill 14 rows, so the bound is -(14 - 2) * 160 =
// -1920; 15 rows would give -2080.
TEST_F(VipDescTest, TheGridShowsSixCellsARowAndDragsOnlyPastTwoRows) {
  const struct {
    int rows;
    int lowerBound;
    int shown;
  } cases[] = {{7, 0, 7}, {13, -160, 13}, {0, 0, 0}, {90, -1920, 80}};
  CSmUIVipDescContent* grid = m_pDlg->GetContent();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    // Moves the content off its place first, so that the position checked below can only come from
    // Refresh setting it back to the top.
    grid->GetContent()->setPosition(gx::GxPoint(0, 300));
    grid->Refresh(Rows(c.rows));
    EXPECT_EQ(grid->GetHeightDiff(), c.lowerBound);
    EXPECT_EQ(CellsShown(), c.shown);
    EXPECT_TRUE(grid->GetContent()->getPosition().equals(gx::GxPoint(0, 0))) << "the top shown";
  }
  // Refilling after the longest list also shows that the cells are laid out anew. Six cells a row
  // put cell 5 at the end of the first, x = 5 * 117 = 585, and cell 6 at the start of the second.
  // The upper of two rows has y 160, the lower 0.
  grid->Refresh(Rows(7));
  EXPECT_TRUE(grid->GetCell(5).getPosition().equals(gx::GxPoint(585, 160)));
  EXPECT_TRUE(grid->GetCell(6).getPosition().equals(gx::GxPoint(0, 0))) << "the seventh alone on the second row";
  EXPECT_EQ(grid->GetCell(6).GetName(), "n6");
  EXPECT_EQ(grid->GetCell(6).GetDesc(), "d6");
}

// The player drags a grid of three rows up until its last row stands at
// the panel's foot, and it stays there after release.
TEST_F(VipDescTest, ADragReachesTheLastRowOfATallGrid) {
  WriteDescTable(11);  // 13 privileges at level 9: three rows
  m_pDlg->ShowDlg(9);
  CSmUIVipDescContent* grid = m_pDlg->GetContent();
  // The drag figures below hold for this range only, so the test stops here if the table gave
  // another number of rows.
  ASSERT_EQ(grid->GetHeightDiff(), -160);
  const gx::GxPoint foot = grid->convertToWorldSpace(gx::GxPoint(350, 10));
  gx::test::TouchDriver touch;
  touch.begin(1, foot.x, foot.y);
  // The finger travels 32 * 10 = 320 points, twice the range of 160, in small steps as a real drag
  // would. The content follows only to 160 + 30 = 190.
  for (int step = 1; step <= 32; ++step) touch.move(1, foot.x, foot.y + 10.0f * static_cast<float>(step));
  EXPECT_FLOAT_EQ(grid->GetContent()->getPositionY(), 190) << "30 points past the last row while held";
  touch.end(1, foot.x, foot.y + 320);
  // The way back from 190 to 160 takes time, so the scheduler is stepped by hand after the
  // release: 20 steps of 0.05 make one second.
  dialogkit::CSchedulerStepper& stepper = m_Stage.Stepper();
  stepper.Start();
  stepper.Step(0.05f, 20);
  EXPECT_FLOAT_EQ(grid->GetContent()->getPositionY(), 160);
  // Cell 12 is the first of the third row, which lies at y -160 in the content, below the rows at
  // 160 and 0. With the content raised by 160 it meets the panel's own y 0.
  const gx::GxPoint lastRow = grid->GetCell(12).convertToWorldSpace(gx::GxPoint(0, 0));
  EXPECT_FLOAT_EQ(lastRow.y, grid->convertToWorldSpace(gx::GxPoint(0, 0)).y) << "the third row at the panel's foot";
}

// The dialog's buttons are asked for a touch before the grid, which would
// swallow it: their menu takes (-1000 - p) * 10 from the grid's weight p.
TEST_F(VipDescTest, TheButtonsTakeTouchesBeforeTheGrid) {
  gx::GxTouchDispatcher* dispatcher = gx::GxDirector::sharedDirector()->getTouchDispatcher();
  gx::GxTouchHandler* buttons = dispatcher->findHandler(m_pDlg->GetMenu(true));
  gx::GxTouchHandler* grid = dispatcher->findHandler(m_pDlg->GetContent());
  ASSERT_NE(buttons, nullptr);
  ASSERT_NE(grid, nullptr);
  // The dispatcher asks handlers with lower numbers first, so the buttons need the smaller
  // priority.
  EXPECT_LT(buttons->getPriority(), grid->getPriority());
  const int64_t weight = GetTouchPriority(m_pDlg->GetContent());
  // The product is worked out in 64 bits and then limited to the range of int, so a large weight
  // ends at INT_MIN instead of wrapping round to a late priority.
  EXPECT_EQ(buttons->getPriority(), std::clamp<int64_t>((-1000 - weight) * 10, INT_MIN, INT_MAX)) << weight;
}

// The player's level and recharge are set separately, so level 5 goes with 250 although its
// threshold is 500. Level 7 needs 700, which leaves 700 - 250 = 450 missing. The trial level 3 is
// not among the cases, as it shows other widgets.
TEST_F(VipDescTest, OnlyALevelAboveThePlayersOffersTheBuyButtonAndTheMissingAmount) {
  SetVip(5, 250);
  const struct {
    int level;
    bool buy;
    const char* missing;
  } cases[] = {{4, false, ""}, {5, false, ""}, {7, true, "450"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    m_pDlg->ShowDlg(c.level);
    EXPECT_TRUE(m_pDlg->isVisible());
    EXPECT_EQ(Shown(m_pDlg->GetMenuItem("bt_Buy")), c.buy);
    EXPECT_EQ(Shown(m_pDlg->FindWnd("pic_HaiCha")), c.buy);
    EXPECT_EQ(Shown(m_pDlg->FindWnd("lbl_HaiCha")), c.buy);
    // The amount is compared only where it is shown; the empty strings of the other cases are not
    // used.
    if (c.buy) EXPECT_EQ(Digits("lbl_HaiCha"), std::string(c.missing));
    EXPECT_EQ(Digits("lbl_Vip_Lv"), std::to_string(c.level));
    EXPECT_FALSE(Shown(m_pDlg->FindWnd("pic_TIYAN")));
    EXPECT_EQ(m_pDlg->GetRows().size(), 2u);
  }
  // The loop ends on level 7, so the button clicked here is one on offer. The click closes the
  // description and opens the recharge dialog, which records that it was reached from the VIP
  // dialogs.
  CSmUIPayDlg& pay = HeldPayDlg();
  m_pDlg->menuCallback(m_pDlg->GetMenuItem("bt_Buy"));
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_TRUE(pay.isVisible());
  EXPECT_EQ(pay.GetFrom(), CSmUIPayDlg::kFromVip);
}

TEST_F(VipDescTest, TheTrialLevelShowsLevelOnesPrivilegesWithoutTheHiddenKindAndNoBuying) {
  SetVip(0, 0);
  m_pDlg->ShowDlg(kTrialLevel);
  EXPECT_TRUE(Shown(m_pDlg->FindWnd("pic_TIYAN")));
  EXPECT_TRUE(Shown(m_pDlg->FindWnd("pic_TIYANTop")));
  for (const char* name : {"lbl_Vip_Lv", "pic_CZJE", "lbl_ChongZhi"}) EXPECT_FALSE(Shown(m_pDlg->FindWnd(name))) << name;
  EXPECT_FALSE(Shown(m_pDlg->GetMenuItem("bt_Buy")));
  ASSERT_EQ(m_pDlg->GetRows().size(), 1u);
  EXPECT_EQ(m_pDlg->GetRows()[0].m_strDesc, "line 1.1");
  EXPECT_EQ(CellsShown(), 1);
  // Clicking a cell's button puts the description of its privilege in a message.
  m_pDlg->GetContent()->GetCell(0).menuCallback(m_pDlg->GetContent()->GetCell(0).GetMenuItem("bt_Right_0"));
  EXPECT_EQ(m_Log.back(), "message line 1.1");
}

class VipShopTest : public VipTest {
 protected:
  // The list opens descriptions through the dialog handed over by SetVipDesc, so the tests watch
  // that same object.
  void SetUp() override {
    VipTest::SetUp();
    MakeRoot({kVipAndPayStep});
    m_pDesc = NewDialog<CSmUIVipDesc>(20);
    m_pShop = NewDialog<CSmUIVipShop>(2);
    m_pShop->SetVipDesc(m_pDesc);
  }
  // Rows count from 0 and levels from 1, so row i stands for level i + 1. The index is part of
  // both the row window's name and its buttons' names.
  gx::GxMenuItem* Row(const std::string& button, int i) {
    return m_pShop->GetWindow("wnd_item_show_" + std::to_string(i))->GetMenuItem(button + std::to_string(i));
  }

  CSmUIVipShop* m_pShop = nullptr;
  CSmUIVipDesc* m_pDesc = nullptr;
};

// Level 3 needs 300 and 120 is recharged, so 180 is missing. Every SetVip is followed by
// setVisible(true), because showing the list, even when it is already visible, is what fills it
// from the game state.
TEST_F(VipShopTest, TheListShowsTheLevelOrTheTrialMarkAndWhatTheNextLevelNeeds) {
  SetVip(2, 120);
  m_pShop->setVisible(true);
  EXPECT_TRUE(Shown(m_pShop->FindWnd("lbl_CurVipLv")));
  EXPECT_FALSE(Shown(m_pShop->FindWnd("pic_VipTiYan")));
  EXPECT_EQ(TextOf(m_pShop->GetLabel("lbl_ChongZhiDesc")), "充值：180元宝成为");
  EXPECT_STREQ(m_pShop->GetLabelBMFont("lbl_NextVipLv")->getString(), "3");
  EXPECT_STREQ(::GetLabelBMFont(m_pShop->FindWnd("wnd_item_show_9"), "lbl_Vip_lv_9")->getString(), "10");
  SetVip(kTrialLevel, 0);
  m_pShop->setVisible(true);
  EXPECT_FALSE(Shown(m_pShop->FindWnd("lbl_CurVipLv")));
  EXPECT_TRUE(Shown(m_pShop->FindWnd("pic_VipTiYan")));
  SetVip(10, 0);
  m_pShop->setVisible(true);
  EXPECT_FALSE(Shown(m_pShop->FindWnd("lbl_ChongZhiDesc"))) << "no level after the top";
}

// The next level's need shows whenever that level has a threshold, 0
// included; without one its three widgets hide.
TEST_F(VipShopTest, TheNextLevelsNeedShowsForEveryThresholdItHas) {
  // 300 - 120 leaves 180, while a threshold of 0 is already passed and gives 0, not a negative or
  // wrapped number. The case without a threshold comes last, so the widgets must go from shown to
  // hidden.
  const struct {
    std::optional<uint32_t> threshold;  // of level 3
    const char* needed;
  } cases[] = {{300, "充值：180元宝成为"}, {0, "充值：0元宝成为"}, {std::nullopt, nullptr}};
  SetVip(2, 120);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.threshold ? std::to_string(*c.threshold) : "none");
    SetThreshold(3, c.threshold);
    m_pShop->setVisible(true);
    for (const char* name : {"lbl_ChongZhiDesc", "lbl_NextVipLv", "pic_NextVip"}) {
      EXPECT_EQ(Shown(m_pShop->FindWnd(name)), c.needed != nullptr) << name;
    }
    if (c.needed != nullptr) EXPECT_EQ(TextOf(m_pShop->GetLabel("lbl_ChongZhiDesc")), c.needed);
  }
}

TEST_F(VipShopTest, DetailsOpenTheirLevelsDescriptionAndBuyButtonsTheRecharge) {
  SetVip(0, 0);
  m_pShop->setVisible(true);
  m_pShop->menuCallback(Row("bt_Detail_", 4));
  EXPECT_TRUE(m_pDesc->isVisible());
  EXPECT_EQ(m_pDesc->GetRows()[0].m_strDesc, "line 5.1");
  CSmUIPayDlg& pay = HeldPayDlg();
  m_pShop->menuCallback(Row("bt_Buy_", 7));
  EXPECT_TRUE(pay.isVisible());
  EXPECT_EQ(pay.GetFrom(), CSmUIPayDlg::kFromVip);
  // Hides the description opened above, so the last check tells whether bt_MyRight opened it for a
  // player without VIP.
  m_pDesc->setVisible(false);
  m_pShop->menuCallback(m_pShop->GetMenuItem("bt_MyRight"));
  EXPECT_EQ(m_Log.back(), "message 您现在还不是VIP，马上去冲值吧！");
  EXPECT_FALSE(m_pDesc->isVisible());
}

}  // namespace
}  // namespace shopstest
