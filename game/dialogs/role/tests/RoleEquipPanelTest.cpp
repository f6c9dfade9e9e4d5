// The role equipment panel of the strengthening pages: its grids, its taps
// and the default choices it gives the pages.
#include "game/dialogs/role/CSmUIRoleEquipDlg.h"

#include <gtest/gtest.h>

#include "game/dialogs/heroes/CSmFashionDressDlg.h"
#include "game/dialogs/role/CSmUIEquipComposeDlg.h"
#include "game/dialogs/role/tests/StrengthenFixture.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/state/CSmBuddyMng.h"
#include "game/ui/CSmLabel.h"
#include "gx/menus/GxMenuItem.h"

namespace roletest {
namespace {

// The strengthen page and the star-up page each own a panel of this type, and the flag of Panel
// picks which one a test works on.
class RoleEquipPanelTest : public StrengthenTest {
 protected:
  CSmUIRoleEquipDlg* Panel(bool upStar = false) {
    return upStar ? UpStar()->GetRoleEquipDlg() : Refine()->GetRoleEquipDlg();
  }
  // The clock moves before the press, so the seconds given are the gap since the previous tap.
  void Tap(CSmUIRoleEquipDlg* panel, int grid, double afterSeconds) {
    m_Stage.Clock().advance(afterSeconds);
    Press(panel, panel->GetEquipGrid(grid));
  }
  bool EmptyMarkShown(CSmUIRoleEquipDlg* panel, int grid) {
    return panel->GetEquipGrid(grid)->getChildByTag(CSmUIRoleEquipDlg::kEmptyMarkTag)->isVisible();
  }
};

TEST_F(RoleEquipPanelTest, ATapHandsTheItemToTheOwningPageAndASecondWithin700msOnlyHidesTips) {
  Wear(4, 0);
  Wear(5, 2);
  const struct {
    const char* name;
    // The 700 ms count from the last tap that was handed on, not from the last tap. With gaps of
    // 650 and 100 ms the second tap is swallowed, but the third comes 750 ms after the first and
    // is handed on.
    double gaps[3];
    bool handed[3];
  } cases[] = {{"650 ms, then 100 ms", {0, 0.65, 0.1}, {true, false, true}},
               {"750 ms apart", {0, 0.75, 0.75}, {true, true, true}}};
  for (bool upStar : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      // Five seconds put the last tap of the case before well outside the 700 ms, so the first tap
      // of each case is handed on.
      m_Stage.Clock().advance(5);
      for (int tap = 0; tap < 3; ++tap) {
        // Both pages go back to item 4 before every tap. Grid 2 holds item 5, so a page showing 5
        // afterwards got it from this very tap.
        Refine()->SetRefineItem(&m_pRole->GetEquipPanel_ItemList()[0], 0);
        UpStar()->SetEquip(&m_pRole->GetEquipPanel_ItemList()[0], 0);
        m_pEquipTip->setVisible(true);
        Tap(Panel(upStar), 2, c.gaps[tap]);
        const unsigned long long chosen = upStar ? UpStar()->GetEquip().m_ItemID : Refine()->GetItem_Now().m_ItemID;
        EXPECT_EQ(chosen, c.handed[tap] ? 5u : 4u) << "tap " << tap << (upStar ? " star-up" : " strengthen");
        EXPECT_FALSE(m_pEquipTip->isVisible()) << "every tap hides the tips";
      }
    }
  }
  EXPECT_EQ(Refine()->GetItem_Now().m_ItemID, 4u) << "the star-up panel hands only to its page";
}

TEST_F(RoleEquipPanelTest, TheFashionGridClosesTheFrameForTheDressOfThePagesTab) {
  StandOnTown();
  CSmFashionDressDlg& dress = (*m_pRoot)->m_FashionDressDlg;
  // Hidden first, so that its being visible at the end is the work of the tap.
  dress.setVisible(false);
  m_pFrame->ShowDlg(true);
  Tap(Panel(true), 6, 0);
  EXPECT_EQ(dress.GetBackType(), CSmFashionDressDlg::kBackUpStar);
  EXPECT_TRUE(dress.isVisible());
  EXPECT_FALSE(m_pFrame->isVisible());
}

TEST_F(RoleEquipPanelTest, ShowingGivesPagesWithoutAChoiceTheFirstWornItem) {
  // Item 4 is worn first but stands at position 1, and item 5 at position 0. The pages get item 4,
  // so the default follows the order of the list and not the position.
  Wear(4, 1);
  Wear(5, 0);
  UpStar()->GetRoleEquipDlg()->ShowDlg();
  EXPECT_EQ(Refine()->GetItem_Now().m_ItemID, 4u) << "whichever panel shows";
  EXPECT_EQ(UpStar()->GetEquip().m_ItemID, 4u);
  // Index 1 of the list is item 5, which differs from the default, so showing the panel again
  // would reveal a choice being overwritten.
  Refine()->SetRefineItem(&m_pRole->GetEquipPanel_ItemList()[1], 0);
  Panel()->ShowDlg();
  EXPECT_EQ(Refine()->GetItem_Now().m_ItemID, 5u) << "a chosen item stays";
  EXPECT_FALSE(Panel()->GetEquipGrid(7)->isEnabled());
  EXPECT_EQ(TextOf(Panel()->GetGridName(1)), "Item4");
  EXPECT_EQ(TextOf(Panel()->GetLabel("lbl_CardName")), "Ah");
}

TEST_F(RoleEquipPanelTest, WithNoWornItemTheStrengthenDetailsHideAndTheStarUpKeepsItsView) {
  UpStar()->SetEquip(&Wear(4, 0), 0);
  Refine()->SetRefineItem(&m_pRole->GetEquipPanel_ItemList()[0], 0);
  // The list is emptied after both pages have their item, so what they show next depends on how
  // each treats a missing default.
  m_pRole->GetEquipPanel_ItemList().clear();
  // The star-up panel is the one shown, yet the strengthen page is the one that hides its details.
  UpStar()->GetRoleEquipDlg()->ShowDlg();
  EXPECT_FALSE(Refine()->GetLabel("label_equipName")->isVisible());
  EXPECT_EQ(UpStar()->GetEquip().m_ItemID, 4u);
  EXPECT_TRUE(EmptyMarkShown(Panel(true), 0));
}

// With no companion at the panel's place, the panel's own page, while it
// shows, is told that no item is chosen; a hidden page keeps its view.
TEST_F(RoleEquipPanelTest, WithNoCompanionShownTheOwningShownPageClearsItsChoice) {
  const struct {
    const char* name;
    bool compose;  // the compose page's panel, else the strengthen page's
    bool shown;
    bool cleared;
  } cases[] = {
      {"strengthen page shown", false, true, true},
      {"compose page shown", true, true, true},
      {"compose page hidden", true, false, false},
  };
  CSmUIEquipComposeDlg* compose = m_pFrame->GetEquipComposeDlg();
  SGLItemInfo& worn = Wear(4, 0);
  // The place the panels show stands empty.
  GetMyBuddyMng()->GetLineupInfoW().m_IDs[0] = 999;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both pages get the item again in each case, because the case before may have cleared one of
    // them.
    Refine()->SetRefineItem(&worn, 0);
    compose->SetItem(&worn, 0);
    // At most the page under test is visible; in the last case neither is, and so nothing may be
    // cleared.
    Refine()->setVisible(c.shown && !c.compose);
    compose->setVisible(c.shown && c.compose);
    (c.compose ? compose->GetRoleEquipDlg() : Panel())->RefreshEquip();
    const bool detailShown = Refine()->GetLabel("label_equipName")->isVisible();
    const std::string wornName = TextOf(compose->GetWindow("zuo")->GetLabel("lab_zi1"));
    // The two pages show a lost choice differently: the strengthen page hides its name label,
    // while the compose page keeps the label and empties its text.
    EXPECT_EQ(c.compose ? wornName.empty() : !detailShown, c.cleared);
    EXPECT_TRUE(c.compose ? detailShown : !wornName.empty()) << "the other page keeps its view";
  }
}

// A record from beyond the eight positions fills the grid it is given but
// names no label.
TEST_F(RoleEquipPanelTest, DrawingClearsTheBetterMarkAndAPositionBeyondEightNamesNoLabel) {
  SGLItemInfo& better = Wear(4, 3);
  better.m_BetterThanEquipped = true;
  // Positions run from 0 to 7, so 8 is the first one outside. It is drawn into grid 1, which shows
  // that the grid comes from the argument and not from the item.
  SGLItemInfo stray = Equip(9, 8, 3, "Stray");
  EXPECT_TRUE(Panel()->SetGridItem(&stray, 1));
  EXPECT_FALSE(EmptyMarkShown(Panel(), 1));
  EXPECT_TRUE(Panel()->SetGridItem(&better, 3));
  // Drawing writes to the item passed in, so the mark is gone from the worn record itself and not
  // only from the picture.
  EXPECT_FALSE(better.m_BetterThanEquipped);
  EXPECT_FALSE(EmptyMarkShown(Panel(), 3));
  // A null item for grid 8, one past the last grid, is answered with false.
  EXPECT_FALSE(Panel()->SetGridItem(nullptr, 8));
}

}  // namespace
}  // namespace roletest
