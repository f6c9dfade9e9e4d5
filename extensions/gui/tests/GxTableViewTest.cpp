/*
 * Checks which rows of a scrolling table have live cells, where those cells sit and which row a
 * tap reports. Rows plays the data source and notes each index it is asked for, while Taps plays
 * the delegate and notes the rows touched. The fixture opens a stage and runs a scene on it;
 * makeTable then adds a table whose first fill has already happened. From there a test moves the
 * offset, touches the stage or changes the rows, and compares the notes with the cells in use.
 * Expected numbers follow from the row height, 40 unless a test changes it.
 */
#include "extensions/gui/GxTableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extensions/gui/GxArrayForObjectSorting.h"
#include "extensions/gui/GxTableViewCell.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/GxTouchDriver.h"

namespace {

using gx::GxPoint;
using gx::GxSize;
using gx::extension::GxTableView;
using gx::extension::GxTableViewCell;

// Rows of equal cells; cells come from the free list when it has one.
class Rows : public gx::extension::GxTableViewDataSource {
 public:
  GxSize cellSizeForTable(GxTableView*) override { return cellSize; }
  // Notes the request before looking for a cell, so asked also shows rows that were rebuilt from
  // the free list. A new cell's own reference goes to the autorelease pool, which leaves the table
  // to keep the cell alive.
  GxTableViewCell* tableCellAtIndex(GxTableView* table, unsigned int idx) override {
    asked.push_back(idx);
    GxTableViewCell* cell = table->dequeueCell();
    if (!cell) {
      cell = new GxTableViewCell();
      cell->autorelease();
      ++created;
    }
    return cell;
  }
  unsigned int numberOfCellsInTableView(GxTableView*) override { return count; }

  GxSize cellSize{200, 40};
  unsigned int count = 100;
  // Counts just the cells that had to be allocated because dequeueCell gave none; an unchanged
  // count after scrolling proves reuse.
  int created = 0;
  std::vector<unsigned int> asked;
};

class Taps : public gx::extension::GxTableViewDelegate {
 public:
  void scrollViewDidScroll(gx::extension::GxScrollView*) override {}
  void scrollViewDidZoom(gx::extension::GxScrollView*) override {}
  void scrollViewDistance(bool up) override { distances.push_back(up); }
  void tableCellTouched(GxTableView*, GxTableViewCell* cell) override {
    touched.push_back(cell->getIdx());
  }
  std::vector<unsigned int> touched;
  std::vector<bool> distances;
};

class GxTableViewTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stage.isOpen());
    scene = gx::GxScene::create();
    stage.director()->runWithScene(scene);
    stage.frame();
  }

  // A table at (100, 100) on the scene.
  GxTableView* makeTable(GxSize viewSize,
                         gx::extension::GxTableViewVerticalFillOrder order =
                             gx::extension::kGxTableViewFillBottomUp) {
    // As the game's tables do: the order is set before the first layout.
    GxTableView* table = GxTableView::create(nullptr, viewSize);
    // The table is created with a null data source, so it cannot ask rows for anything until the
    // order is set and the source attached.
    table->setVerticalFillOrder(order);
    table->setDataSource(&rows);
    table->reloadData();
    table->setPosition(100, 100);
    table->setDelegate(&taps);
    scene->addChild(table);
    return table;
  }

  // The rows whose cells are in use, in order.
  std::vector<unsigned int> rowsInUse(GxTableView* table) {
    // cellAtIndex gives null for a row without a live cell, so probing the indices upwards yields
    // a sorted list that compares directly with range().
    std::vector<unsigned int> used;
    for (unsigned int i = 0; i < rows.count; ++i) {
      if (GxTableViewCell* cell = table->cellAtIndex(i)) {
        EXPECT_EQ(cell->getParent(), table->getContainer());
        used.push_back(i);
      }
    }
    return used;
  }

  // Both ends are included: range(0, 5) holds six rows.
  static std::vector<unsigned int> range(unsigned int first, unsigned int last) {
    std::vector<unsigned int> r;
    for (unsigned int i = first; i <= last; ++i) r.push_back(i);
    return r;
  }

  // Declared first, so the stage is built before the other members and destroyed after them.
  gx::GxTestStage stage;
  gx::GxScene* scene = nullptr;
  Rows rows;
  Taps taps;
  gx::test::TouchDriver touches;
};

// The ids go in as 5, 2, 9 and must be read back as 2, 5, 9. Each object is released right after
// insertion, so the later reads rely on the array's own reference.
TEST(GxArrayForObjectSortingTest, KeepsIdsInOrderAndFindsThem) {
  auto* array = new gx::extension::GxArrayForObjectSorting();
  for (unsigned int id : {5u, 2u, 9u}) {
    auto* object = new gx::extension::GxSortedObject();
    object->setObjectID(id);
    array->insertSortedObject(object);
    object->release();
  }
  std::vector<unsigned int> ids;
  for (gx::GxObject* object : *array) {
    ids.push_back(dynamic_cast<gx::extension::GxSortableObject*>(object)->getObjectID());
  }
  EXPECT_EQ(ids, (std::vector<unsigned int>{2, 5, 9}));
  EXPECT_EQ(array->objectWithObjectID(4), nullptr);
  ASSERT_NE(array->objectWithObjectID(9), nullptr);
  // Removal matches by id and not by address, so this separate stack object can stand for the
  // stored one. With id 4 nothing matches and the count stays 3; with id 5 it drops to 2.
  gx::extension::GxSortedObject key;
  key.setObjectID(4);
  array->removeSortedObject(&key);  // absent: nothing removed
  EXPECT_EQ(array->count(), 3u);
  key.setObjectID(5);
  array->removeSortedObject(&key);
  EXPECT_EQ(array->count(), 2u);
  EXPECT_EQ(array->indexOfSortedObject(nullptr), 0xFFFFFFFFu);
  array->release();
}

struct OrderCase {
  std::string name;
  gx::extension::GxTableViewVerticalFillOrder order;
  float row0Y;      // in the container
  float offsetY;    // after the first layout
};

class GxTableViewOrderTest : public GxTableViewTest,
                             public testing::WithParamInterface<OrderCase> {};

// Twenty rows of 40 make a container 800 high behind a view of 200. Top-down puts row 0 at 800 -
// 40 = 760 and needs an offset of 200 - 800 = -600 to show it. Five rows fill the view, but the
// row that just touches its far edge counts too, hence rows 0 to 5 in both orders.
TEST_P(GxTableViewOrderTest, FirstLayoutShowsRowZero) {
  rows.count = 20;
  GxTableView* table = makeTable(GxSize(200, 200), GetParam().order);
  ASSERT_NE(table->cellAtIndex(0), nullptr);
  EXPECT_EQ(table->cellAtIndex(0)->getPositionY(), GetParam().row0Y);
  EXPECT_EQ(table->getContentOffset().y, GetParam().offsetY);
  EXPECT_EQ(rowsInUse(table), range(0, 5));
}

// The lambda makes each case's name the suffix of its test name, so the names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Orders, GxTableViewOrderTest,
    testing::Values(
        // Row 0 at the bottom of the container, shown at the bottom of the view.
        OrderCase{"BottomUp", gx::extension::kGxTableViewFillBottomUp, 0, 0},
        // Row 0 at the top, the container moved down so that the top shows.
        OrderCase{"TopDown", gx::extension::kGxTableViewFillTopDown, 760, -600}),
    [](const testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

TEST_F(GxTableViewTest, FillPassesCreateOnlyTheVisibleCellsAndReuseThem) {
  GxTableView* table = makeTable(GxSize(200, 400));  // ten rows of 40 visible
  EXPECT_EQ(rowsInUse(table), range(0, 10));
  const int createdFirst = rows.created;
  EXPECT_EQ(createdFirst, 11);
  // The lowest offset is 400 - 100 * 40 = -3600. Steps of 7 do not divide 40, so rows leave and
  // enter at varying positions. At -45 the first row is 45 / 40 = 1 and the view, 45 to 445,
  // reaches into row 11. Showing rows 1 to 11 with just eleven cells works only if row 0's cell is
  // freed before row 11 is asked for.
  for (float y = 0; y >= -3600; y -= 7) {
    table->setContentOffset(GxPoint(0, y), false);
    const auto first = static_cast<unsigned int>(-y / 40);
    ASSERT_EQ(rowsInUse(table), range(first, std::min(first + 10, 99u))) << y;
  }
  EXPECT_EQ(rows.created, createdFirst);  // every later cell came from the free list
  EXPECT_EQ(table->cellAtIndex(99)->getPositionY(), 99 * 40);
}

// The page count is 200 / 40 = 5. Moving by one point leaves rows 0 to 5 in view, yet row 5 is
// asked for again on each pass while rows 0 to 4 keep their cells.
TEST_F(GxTableViewTest, RowsFromThePageCountOnAreRebuiltOnEveryPass) {
  GxTableView* table = makeTable(GxSize(200, 200));  // page cell count 5
  rows.asked.clear();
  table->setContentOffset(GxPoint(0, -1), false);
  EXPECT_EQ(rows.asked, std::vector<unsigned int>{5});
  rows.asked.clear();
  table->setContentOffset(GxPoint(0, -2), false);
  EXPECT_EQ(rows.asked, std::vector<unsigned int>{5});
}

TEST_F(GxTableViewTest, OpenIndexStateFillsOnlyWhenTheFirstRowChanges) {
  rows.cellSize = GxSize(200, 30);
  GxTableView* table = makeTable(GxSize(200, 200));
  table->SetOpenIndexState(true);
  // Uses up the pass that switching the state forces. Without it the move to -25 would be that
  // forced pass and would fill row 7.
  table->setContentOffset(GxPoint(0, 0), false);
  EXPECT_EQ(rowsInUse(table), range(0, 6));
  rows.asked.clear();
  table->setContentOffset(GxPoint(0, -25), false);  // row 7 comes into view, row 0 stays first
  EXPECT_TRUE(rows.asked.empty());
  EXPECT_EQ(table->cellAtIndex(7), nullptr);
  // The view now covers 35 to 235, so row 0 (0 to 30) is out and row 7 (210 to 240) is in. Rows 1
  // to 5 keep their cells.
  table->setContentOffset(GxPoint(0, -35), false);  // row 1 first now
  EXPECT_EQ(rowsInUse(table), range(1, 7));
  EXPECT_EQ(rows.asked, (std::vector<unsigned int>{6, 7}));  // 6 is the page count
  rows.asked.clear();
  table->SetOpenIndexState(true);  // forces the next pass
  table->setContentOffset(GxPoint(0, -36), false);
  EXPECT_EQ(rows.asked, (std::vector<unsigned int>{6, 7}));
}

// The point is in stage coordinates, where the view spans 100 to 300 both ways; touched lists the
// rows the delegate must hear of.
struct TapCase {
  std::string name;
  gx::extension::GxTableViewVerticalFillOrder order;
  GxPoint at;
  std::vector<unsigned int> touched;
};

class GxTableViewTapTest : public GxTableViewTest, public testing::WithParamInterface<TapCase> {};

TEST_P(GxTableViewTapTest, TapReportsTheCellUnderIt) {
  rows.count = 20;
  makeTable(GxSize(200, 200), GetParam().order);
  touches.begin(1, GetParam().at.x, GetParam().at.y);
  touches.end(1, GetParam().at.x, GetParam().at.y);
  EXPECT_EQ(taps.touched, GetParam().touched);
}

// At y = 150 the tap is 50 above the view's bottom edge. Bottom-up that is row 50 / 40 = 1;
// top-down the offset of -600 makes it 650 in the container, which is row 3 (640 to 680). At 295
// it is 795, in row 0 (760 to 800). The container reaches past y = 350, but the view ends at 300,
// so nothing is touched there.
INSTANTIATE_TEST_SUITE_P(
    Cases, GxTableViewTapTest,
    testing::Values(TapCase{"BottomUp", gx::extension::kGxTableViewFillBottomUp, {150, 150}, {1}},
                    TapCase{"TopDown", gx::extension::kGxTableViewFillTopDown, {150, 150}, {3}},
                    TapCase{"TopRowTopDown", gx::extension::kGxTableViewFillTopDown, {150, 295},
                            {0}},
                    TapCase{"OutsideTheView", gx::extension::kGxTableViewFillBottomUp,
                            {150, 350}, {}}),
    [](const testing::TestParamInfo<TapCase>& info) { return info.param.name; });

// The same starting point reports row 1 when the finger stays still; the 20 points of travel are
// what suppress it.
TEST_F(GxTableViewTest, TapThatEndsADragReportsNoCell) {
  makeTable(GxSize(200, 200));
  touches.drag(1, {150, 150}, {{150, 170}});
  EXPECT_TRUE(taps.touched.empty());
}

TEST_F(GxTableViewTest, IndexFromOffsetStaysWithinTheRows) {
  GxTableView* table = makeTable(GxSize(200, 200));
  EXPECT_EQ(table->indexFromOffset(GxPoint(0, 99 * 40 + 500)), 99);
  EXPECT_EQ(table->indexFromOffset(GxPoint(0, -500)), 0);
  EXPECT_EQ(table->indexFromOffset(GxPoint(0, 85)), 2);
  // No reload follows, so the answer of -1 shows that the count is read from the data source at
  // call time.
  rows.count = 0;
  EXPECT_EQ(table->indexFromOffset(GxPoint(0, 85)), -1);
}

TEST_F(GxTableViewTest, ReloadFreesEveryCellAndFillsAgain) {
  GxTableView* table = makeTable(GxSize(200, 200));
  rows.count = 3;
  table->reloadData();
  EXPECT_EQ(rowsInUse(table), range(0, 2));
  // The first fill made rows 0 to 5, six cells. The reload hands them all back before asking for
  // rows 0 to 2, so none is created.
  EXPECT_EQ(rows.created, 6);  // reused the cells of the first fill
  table->setVerticalFillOrder(gx::extension::kGxTableViewFillTopDown);
  // Three rows make a container 120 high, so row 0 moves to 120 - 40 = 80 without another reload.
  EXPECT_EQ(table->cellAtIndex(0)->getPositionY(), 80);
  rows.count = 0;
  table->reloadData();
  EXPECT_TRUE(rowsInUse(table).empty());
}

TEST_F(GxTableViewTest, CellsSlideInOneAfterAnother) {
  // A height of 180 keeps the view's edge, at 300 after the scroll, inside row 7; with 200 it
  // would end at 320 and bring in row 8.
  GxTableView* table = makeTable(GxSize(200, 180));
  table->setContentOffset(GxPoint(0, -120), false);  // rows 3 to 7 visible
  EXPECT_EQ(rowsInUse(table), range(3, 7));
  // Each slide lasts 0.2 s and each further row waits 0.1 s more, counted from the first visible
  // row. Row 7 is the fifth, so it starts at 0.4 s and arrives at 0.6 s, which the nine frames of
  // 0.1 s cover. The cells start at 205, just past the 200-wide view.
  table->PlayCellsMoveInAction(0.2f, 0.1f);
  EXPECT_EQ(table->cellAtIndex(3)->getPositionX(), 205);
  EXPECT_EQ(table->cellAtIndex(7)->getPositionX(), 205);
  stage.frames(3, 0.1);
  EXPECT_NEAR(table->cellAtIndex(3)->getPositionX(), 0, 1e-3);  // started at once, done at 0.2 s
  EXPECT_EQ(table->cellAtIndex(7)->getPositionX(), 205);  // waits 0.4 s
  EXPECT_EQ(table->cellAtIndex(7)->getPositionY(), 7 * 40);
  stage.frames(6, 0.1);
  EXPECT_NEAR(table->cellAtIndex(7)->getPositionX(), 0, 1e-3);
}

}  // namespace
