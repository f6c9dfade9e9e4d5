// The activity name list: its rows, bounce, selection across reloads, its
// scroll to the selection and touches on rows.
#include "game/dialogs/activities/ActivityContentLayer.h"
#include "game/dialogs/activities/CSmUIDynamicActivityLeftSub.h"
#include "game/dialogs/activities/TableViewActivityNameListLayer.h"
#include "game/dialogs/activities/tests/ActivitiesFixture.h"

namespace activitiestest {
namespace {

// The fixture puts a fresh content layer and name list on the stage for each test and joins them,
// so a selection can be checked at both ends: the list's selected ID and the activity the content
// layer then holds. Definitions go through g_GameData, and the list picks them up on a reload.
class NameListTest : public ActivitiesTest {
 protected:
  void SetUp() override {
    ActivitiesTest::SetUp();
    m_pContent = ActivityContentLayer::create();
    m_pList = TableViewActivityNameListLayer::create();
    ASSERT_NE(m_pContent, nullptr);
    ASSERT_NE(m_pList, nullptr);
    m_Stage.Scene()->addChild(m_pContent);
    m_Stage.Scene()->addChild(m_pList);
    m_pList->SetContentLayer(m_pContent);
  }
  void TearDown() override {
    // Both nodes leave the scene before the base fixture tears down the stage they stand on.
    m_pList->removeFromParentAndCleanup(true);
    m_pContent->removeFromParentAndCleanup(true);
    ActivitiesTest::TearDown();
  }
  // IDs run on from firstID, and definitions already there under other IDs stay: Define(3) and
  // then Define(2, 50) leaves 50, 51, 100, 101 and 102.
  static void Define(int count, uint32_t firstID = 100) {
    for (int i = 0; i < count; ++i) {
      const uint32_t id = firstID + static_cast<uint32_t>(i);
      g_GameData.m_sDynamicActivityGroup[id] = Definition(id, "act" + std::to_string(id));
    }
  }
  // The list as the dialog refreshes it.
  void Refresh() {
    m_pList->ReloadData();
    m_pList->ScrollToSelected();
    // This comes last and does not override a choice: with nothing selected the first activity is
    // taken, while an earlier selection survives.
    m_pList->SelectActivity(0);
  }
  // Gives null when the row has no cell at the moment, or when the cell has no panel of this type
  // under tag 1003.
  CSmUIDynamicActivityLeftSub* Panel(unsigned row) {
    gx::extension::GxTableViewCell* cell = m_pList->GetTableView()->cellAtIndex(row);
    return cell != nullptr ? dynamic_cast<CSmUIDynamicActivityLeftSub*>(cell->getChildByTag(1003)) : nullptr;
  }
  // Calls the table's delegate method directly, without a real touch. The row must have a live
  // cell, so a far row has to be scrolled into view first.
  void Touch(unsigned row) { m_pList->tableCellTouched(m_pList->GetTableView(), m_pList->GetTableView()->cellAtIndex(row)); }
  float OffsetY() const { return m_pList->GetTableView()->getContentOffset().y; }

  ActivityContentLayer* m_pContent = nullptr;
  TableViewActivityNameListLayer* m_pList = nullptr;
};

TEST_F(NameListTest, AtLeastSevenRowsAndBounceFromEight) {
  gx::extension::GxTableView* table = m_pList->GetTableView();
  for (const auto& [definitions, rows, bounce] : {std::tuple{0, 7u, false}, {7, 7u, false}, {8, 8u, true}}) {
    ClearActivities();
    Define(definitions);
    // Nothing reloads the table here, so this call is also what updates the bounce checked next.
    EXPECT_EQ(m_pList->numberOfCellsInTableView(table), rows) << definitions;
    EXPECT_EQ(table->isBounceable(), bounce) << definitions;
  }
}

TEST_F(NameListTest, WithoutDefinitionsTheRowsAreEmptyAndHiddenAndNothingIsSelected) {
  Refresh();
  for (unsigned row = 0; row < 7; ++row) {
    ASSERT_NE(Panel(row), nullptr) << row;
    EXPECT_FALSE(Panel(row)->isVisible());
    EXPECT_EQ(Panel(row)->GetRelativeActivitySignID(), CSmUIDynamicActivityLeftSub::kNoActivity);
  }
  EXPECT_EQ(m_pList->GetSelectedActivityID(), TableViewActivityNameListLayer::kNoActivity);
  EXPECT_EQ(m_pContent->GetActivityID(), ActivityContentLayer::kNoActivity);
  // Row 3 exists only as padding, so touching it must leave the selection empty.
  Touch(3);
  EXPECT_EQ(m_pList->GetSelectedActivityID(), TableViewActivityNameListLayer::kNoActivity);
}

TEST_F(NameListTest, TheFirstActivityIsSelectedAndATouchedOneStaysSelectedAcrossReloads) {
  Define(3);
  Refresh();
  EXPECT_EQ(m_pList->GetSelectedActivityID(), 100u);
  EXPECT_EQ(m_pContent->GetActivityID(), 100u);
  EXPECT_EQ(TextOf(Panel(1)->GetLabel("lbl_ActivityName")), "act101");
  Touch(1);
  EXPECT_EQ(m_pContent->GetActivityID(), 101u);
  EXPECT_TRUE(Shown(Panel(1)->GetImage("pic_YYHD_back_left_light")));
  EXPECT_FALSE(Shown(Panel(0)->GetImage("pic_YYHD_back_left_light")));
  EXPECT_TRUE(Shown(Panel(0)->GetImage("pic_YYHD_back_left_gray")));
  // New activities before the selected one keep the selection.
  Define(2, 50);
  Refresh();
  EXPECT_EQ(m_pList->GetSelectedActivityID(), 101u);
  EXPECT_EQ(m_pContent->GetActivityID(), 101u);
  // With 50 and 51 sorted in front, activity 101 has moved from row 1 to row 3. The selection
  // follows the ID, not the row.
  EXPECT_TRUE(Shown(Panel(3)->GetImage("pic_YYHD_back_left_light")));
  EXPECT_EQ(TextOf(Panel(0)->GetLabel("lbl_ActivityName")), "act50");
}

TEST_F(NameListTest, WithoutSelectionALongListHalfHidesItsTopRowAndASelectionComesToTheTop) {
  Define(20);
  gx::extension::GxTableView* table = m_pList->GetTableView();
  m_pList->ReloadData();
  const float top = table->minContainerOffset().y;
  m_pList->ScrollToSelected();
  // Half of a 69 high row: the cut top row hints that the list scrolls.
  EXPECT_FLOAT_EQ(OffsetY(), top + 34.5f);
  Touch(4);
  // Moves the list away first, so the offset expected below can only come from the refresh.
  table->setContentOffset(table->maxContainerOffset(), false);
  Refresh();
  // Four rows of 69 lie above row 4, so the offset is 276 past the top.
  EXPECT_FLOAT_EQ(OffsetY(), top + 4 * 69);
  EXPECT_EQ(m_pList->GetSelectedActivityID(), 104u);
  EXPECT_TRUE(Shown(Panel(4)->GetImage("pic_YYHD_back_left_light")));
}

TEST_F(NameListTest, TheLastOfTwentyHoldsTheListAtItsEnd) {
  Define(20);
  gx::extension::GxTableView* table = m_pList->GetTableView();
  m_pList->ReloadData();
  table->setContentOffset(table->maxContainerOffset(), false);
  // Lets the table make the cells for the new offset, as Touch(19) needs the cell of the last row.
  table->scrollViewDidScroll(table);
  Touch(19);
  ASSERT_EQ(m_pList->GetSelectedActivityID(), 119u);
  table->setContentOffset(table->minContainerOffset(), false);
  m_pList->ScrollToSelected();
  // Bringing row 19 to the top would take 19 * 69 = 1311, which is past the end, so the offset
  // stops at the maximum.
  EXPECT_FLOAT_EQ(OffsetY(), table->maxContainerOffset().y);
}

}  // namespace
}  // namespace activitiestest
