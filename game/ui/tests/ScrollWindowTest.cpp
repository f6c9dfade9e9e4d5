#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "extensions/gui/GxTableViewCell.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/tests/DialogFixture.h"
#include "gx/input/GxTouch.h"
#include "gx/testing/GxTouchDriver.h"

namespace {

using namespace dialog_test;

// A dialog that notes which cell windows it was asked to fill, for which
// index, and which cells were touched.
class CListDlg : public CSmUIXMLBase {
 public:
  static CListDlg* create() {
    auto* dialog = new CListDlg();
    dialog->autorelease();
    return dialog;
  }
  void OnScrollWndScroll(CSmUIXMLBase* window, unsigned index) override {
    m_Filled.push_back(index);
    m_Windows.insert(window);
  }
  void tableCellTouched(gx::extension::GxTableView*, gx::extension::GxTableViewCell* cell) override {
    m_Touched.push_back(cell->getIdx());
  }
  void scrollViewDistance(bool up) override { m_Flings.push_back(up); }

  std::vector<unsigned> m_Filled;
  std::set<CSmUIXMLBase*> m_Windows;
  std::vector<unsigned> m_Touched;
  std::vector<bool> m_Flings;
};

// A list window: kind 3 (alpha not inherited), vertical unless horizontal.
SWnd List(const std::string& name, int l, int t, int r, int b, std::vector<SWnd> children, bool vertical = true) {
  std::vector<std::pair<std::string, std::string>> properties{{"InheritsAlpha", "False"}};
  if (vertical) properties.push_back({"ClippedByParent", "False"});
  return SWnd{kPlain, name, l, t, r, b, properties, children};
}

// A 300 × 100 cell with a red picture on its left.
SWnd Cell(int width = 300, int height = 100) {
  return Plain("cell", 0, 0, width, height, {SWnd{kImage, "pic", 0, 0, 50, 50, {{"Image", "set:T image:red"}}}});
}

class ScrollWindowTest : public DialogTest {
 protected:
  // The dialog with a list window of 300 × 300 at (100, 240) in the world.
  CSmUIXMLScrollBase* Show(std::vector<SWnd> cells, bool vertical = true) {
    WriteLayout("list.layout", {Plain("main", 0, 0, 960, 640, {List("list", 100, 100, 400, 400, cells, vertical)})});
    m_pDialog = CListDlg::create();
    m_pScene->addChild(m_pDialog);
    EXPECT_TRUE(m_pDialog->BuildByXml("list.layout"));
    m_pDialog->SetTouchEnable(true);
    EXPECT_EQ(m_pDialog->GetWindow("list"), nullptr);  // not a plain window
    return m_pDialog->GetScrollWindow("list");
  }
  // Indices of the rows that have a cell in use, from the marker child.
  static std::vector<unsigned> RowsInUse(CSmUIXMLScrollBase* list) {
    std::vector<unsigned> rows;
    CSmTableView* table = list->GetTableView();
    for (unsigned i = 0; i < static_cast<unsigned>(list->GetCellCount()); ++i) {
      if (gx::extension::GxTableViewCell* cell = table->cellAtIndex(i)) {
        gx::GxNode* marker = cell->getChildByTag(CSmUIXMLScrollBase::kCellIndexTag);
        EXPECT_NE(marker, nullptr);
        if (marker) rows.push_back(static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(marker->getUserData())));
      }
    }
    return rows;
  }
  static std::vector<unsigned> Range(unsigned from, unsigned to) {
    std::vector<unsigned> rows;
    for (unsigned i = from; i <= to; ++i) rows.push_back(i);
    return rows;
  }

  CListDlg* m_pDialog = nullptr;
};

TEST_F(ScrollWindowTest, TheFirstChildIsTheCellTemplateAndTheViewIsFilledPlusOne) {
  CSmUIXMLScrollBase* list = Show({Cell(), Plain("other", 0, 0, 10, 10)});
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->GetTableView(), nullptr);
  EXPECT_EQ(list->GetCellTemplate().m_Cell.m_strName, "cell");
  EXPECT_EQ(list->GetMinCellCount(), 4);
  EXPECT_EQ(list->GetCellCount(), 4);
  // The other child is an ordinary window; the template is no window of its own.
  EXPECT_NE(getChildByName(list, "other"), nullptr);
  EXPECT_EQ(getChildByName(list, "cell"), nullptr);
  // Top-down: row 0 at the top of the view; rows 0 to 2 fill it, row 3
  // touches its lower edge.
  EXPECT_EQ(RowsInUse(list), Range(0, 3));
  gx::extension::GxTableViewCell* first = list->GetTableView()->cellAtIndex(0);
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->convertToWorldSpace(gx::GxPoint(0, 0)).y, 440);
  EXPECT_EQ(m_pDialog->m_Windows.size(), 4u);  // the cell windows built from the template
}

TEST_F(ScrollWindowTest, RefreshPadsShortListsUnlessExact) {
  struct SCase {
    int count;
    bool exact;
    int cells;
  } cases[] = {{2, false, 4}, {2, true, 2}, {7, false, 7}, {0, true, 0}, {-3, true, -3}};
  for (const SCase& c : cases) {
    CSmUIXMLScrollBase* list = Show({Cell()});
    list->RefreshTableView(c.count, false, c.exact);
    EXPECT_EQ(list->GetCellCount(), c.cells) << c.count;
    EXPECT_EQ(list->numberOfCellsInTableView(nullptr), static_cast<unsigned>(std::max(c.cells, 0))) << c.count;
    m_pDialog->removeFromParentAndCleanup(true);
  }
}

TEST_F(ScrollWindowTest, SameCountWithoutReloadDoesNothingWithReloadRefills) {
  CSmUIXMLScrollBase* list = Show({Cell()});
  list->RefreshTableView(10, false, true);
  m_pDialog->m_Filled.clear();
  list->RefreshTableView(10, false, true);
  EXPECT_TRUE(m_pDialog->m_Filled.empty());
  list->RefreshTableView(10, true, true);
  // Every row in sight is filled again (the last one of the page twice).
  const std::set<unsigned> filled(m_pDialog->m_Filled.begin(), m_pDialog->m_Filled.end());
  EXPECT_EQ(filled, (std::set<unsigned>{0, 1, 2, 3}));
}

TEST_F(ScrollWindowTest, AThousandRowsFillScrollAndRefresh) {
  CSmUIXMLScrollBase* list = Show({Cell()});
  CSmTableView* table = list->GetTableView();
  list->RefreshTableView(1500, false, true);
  EXPECT_EQ(RowsInUse(list), Range(0, 3));
  // Scroll to row 1000 at the top: the rows in sight are built, the others freed.
  const float top = table->minContainerOffset().y;
  table->setContentOffset(gx::GxPoint(0, top + 1000 * 100), false);
  EXPECT_EQ(RowsInUse(list), Range(1000, 1003));
  // The dialog's data changed: rebuild the rows in sight in place.
  m_pDialog->m_Filled.clear();
  UpdateTableViewVisibleCells(table);
  EXPECT_EQ(m_pDialog->m_Filled, Range(1000, 1003));
  EXPECT_EQ(RowsInUse(list), Range(1000, 1003));
  // A reload goes back to the first row, as does a changed count without one.
  list->RefreshTableView(1500, true, true);
  EXPECT_FLOAT_EQ(table->getContentOffset().y, top);
  EXPECT_EQ(RowsInUse(list), Range(0, 3));
  table->setContentOffset(gx::GxPoint(0, top + 1000 * 100), false);
  list->RefreshTableView(1200, false, true);
  EXPECT_FLOAT_EQ(table->getContentOffset().y, table->minContainerOffset().y);
  EXPECT_EQ(RowsInUse(list), Range(0, 3));
  // Cells were reused all along: never more windows than rows in sight plus one freed set.
  EXPECT_LE(m_pDialog->m_Windows.size(), 6u);
}

// Whatever the count and offset before, a new count lays out every row in
// sight from row 0 at the top of the view.
TEST_F(ScrollWindowTest, ANewCountShowsItsRowsFromTheTopWhateverCameBefore) {
  struct SCase {
    int before;
    int scrolledRows;
    int after;
    bool reload;
  } cases[] = {{0, 0, 3, true},   {8, 0, 3, true}, {50, 20, 3, true}, {50, 20, 10, true},
               {50, 20, 3, false}, {2, 0, 10, true}, {0, 0, 4, false}};
  for (const SCase& c : cases) {
    const std::string what = std::to_string(c.before) + " then " + std::to_string(c.after);
    CSmUIXMLScrollBase* list = Show({Cell()});
    CSmTableView* table = list->GetTableView();
    list->RefreshTableView(c.before, true, true);
    table->setContentOffset(gx::GxPoint(0, table->minContainerOffset().y + c.scrolledRows * 100.0f), false);
    list->RefreshTableView(c.after, c.reload, true);
    EXPECT_EQ(RowsInUse(list), Range(0, static_cast<unsigned>(std::min(c.after, 4) - 1))) << what;
    gx::extension::GxTableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr) << what;
    EXPECT_FLOAT_EQ(first->convertToWorldSpace(gx::GxPoint(0, 0)).y, 440) << what;
    m_pDialog->removeFromParentAndCleanup(true);
  }
}

TEST_F(ScrollWindowTest, ACellHandedOutAgainKeepsItsWindowsAndGetsTheNewIndex) {
  CSmUIXMLScrollBase* list = Show({Cell()});
  list->RefreshTableView(50, false, true);
  CSmTableView* table = list->GetTableView();
  gx::extension::GxTableViewCell* cell = table->cellAtIndex(0);
  ASSERT_NE(cell, nullptr);
  gx::GxNode* window = getChildByName(cell, "cell");
  table->setContentOffset(gx::GxPoint(0, table->minContainerOffset().y + 300), false);
  // Row 0 left the view; its cell now shows a row further down.
  EXPECT_EQ(table->cellAtIndex(0), nullptr);
  bool reused = false;
  for (unsigned row : Range(3, 6)) {
    if (table->cellAtIndex(row) == cell) {
      reused = true;
      EXPECT_EQ(getChildByName(cell, "cell"), window);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(cell->getChildByTag(100006)->getUserData()), row);
    }
  }
  EXPECT_TRUE(reused);
}

// The texts the layout labels below node render, in tree order.
void RenderedTexts(gx::GxNode* node, std::vector<std::string>& texts) {
  gx::GxArray* children = node->getChildren();
  for (unsigned i = 0; children && i < children->count(); ++i) {
    auto* child = dynamic_cast<gx::GxNode*>(children->objectAtIndex(i));
    if (!child) break;
    if (auto* label = dynamic_cast<CSmLabel*>(child); label && label->getTag() == 100) texts.push_back(label->getString());
    RenderedTexts(child, texts);
  }
}

// A cell handed out while its dialog is shown renders its layout texts at
// once (a button's caption included); while the dialog is hidden they wait
// for the dialog to show, as every label of a dialog does.
TEST_F(ScrollWindowTest, CellsHandedOutWhileTheDialogIsShownRenderTheirLayoutTexts) {
  for (const bool shown : {true, false}) {
    // A cell whose button has a caption (in each of its three states).
    CSmUIXMLScrollBase* list = Show({Plain("cell", 0, 0, 300, 100, {Button("bt", 200, 10, 290, 60, {}, "Go")})});
    m_pDialog->setVisible(false);
    // The cells built with the dialog leave the view while it is hidden:
    // the dialog's showing does not reach them.
    list->RefreshTableView(0, true, true);
    m_pDialog->setVisible(true);
    m_pDialog->setVisible(shown);
    list->RefreshTableView(3, true, true);
    for (unsigned row = 0; row < 3; ++row) {
      gx::extension::GxTableViewCell* cell = list->GetTableView()->cellAtIndex(row);
      ASSERT_NE(cell, nullptr);
      std::vector<std::string> texts;
      RenderedTexts(cell, texts);
      EXPECT_EQ(texts, std::vector<std::string>(3, shown ? "Go" : "")) << row;
    }
    m_pDialog->removeFromParentAndCleanup(true);
  }
}

TEST_F(ScrollWindowTest, DraggingScrollsTheListAndATapTouchesACell) {
  CSmUIXMLScrollBase* list = Show({Cell()});
  list->RefreshTableView(1000, false, true);
  m_Stage.frame();
  gx::test::TouchDriver touch;
  // A tap on the second row from the top (world y 340..440).
  touch.begin(1, 250, 400);
  touch.end(1, 250, 400);
  EXPECT_EQ(m_pDialog->m_Touched, std::vector<unsigned>{1});
  // Drag the content up by 250 points, slowly, then let it settle.
  touch.begin(1, 250, 260);
  for (int y = 270; y <= 510; y += 10) {
    m_Stage.frame();
    touch.move(1, 250, static_cast<float>(y));
  }
  touch.end(1, 250, 510);
  m_Stage.frames(120);
  const std::vector<unsigned> rows = RowsInUse(list);
  ASSERT_FALSE(rows.empty());
  EXPECT_GE(rows.front(), 2u);
}

TEST_F(ScrollWindowTest, TouchesOutsideTheListOrWhileTheDialogIsHiddenAreRefused) {
  CSmUIXMLScrollBase* list = Show({Cell()});
  m_Stage.frame();
  gx::GxTouch touchObject;
  gx::GxTouch* touch = &touchObject;
  const float viewY = 640 - 300;  // world y 300
  touch->setTouchInfo(0, 50, viewY);  // left of the list
  EXPECT_FALSE(list->gxTouchBegan(touch, nullptr));
  touch->setTouchInfo(0, 250, viewY);
  EXPECT_TRUE(list->gxTouchBegan(touch, nullptr));
  list->gxTouchCancelled(touch, nullptr);
  m_pDialog->setVisible(false);
  EXPECT_FALSE(list->gxTouchBegan(touch, nullptr));
}

TEST_F(ScrollWindowTest, AHorizontalListScrollsSidewaysAndFillsBottomUp) {
  CSmUIXMLScrollBase* list = Show({Cell(100, 300)}, false);
  ASSERT_NE(list->GetTableView(), nullptr);
  EXPECT_EQ(list->GetTableView()->getDirection(), gx::extension::kGxScrollViewDirectionHorizontal);
  EXPECT_EQ(list->GetTableView()->getVerticalFillOrder(), gx::extension::kGxTableViewFillBottomUp);
  // The template as high as the window is cut to one point less.
  EXPECT_FLOAT_EQ(list->GetCellTemplate().m_Cell.m_Size.height, 299);
  EXPECT_EQ(list->GetMinCellCount(), 4);
}

TEST_F(ScrollWindowTest, TinyCellsInATallWindowAreAllCounted) {
  WriteLayout("huge.layout", {Plain("main", 0, 0, 960, 640, {List("list", 0, 0, 300, 600, {Cell(300, 1)})})});
  m_pDialog = CListDlg::create();
  m_pScene->addChild(m_pDialog);
  ASSERT_TRUE(m_pDialog->BuildByXml("huge.layout"));
  CSmUIXMLScrollBase* list = m_pDialog->GetScrollWindow("list");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetMinCellCount(), 601);
  EXPECT_EQ(m_pDialog->m_Windows.size(), 601u);
}

TEST_F(ScrollWindowTest, WithoutAUsableCellTemplateThereIsNoTable) {
  struct SCase {
    const char* what;
    std::vector<SWnd> cells;
  } cases[] = {
      {"no child", {}},
      {"no height", {Plain("cell", 0, 0, 300, 0)}},
      {"no width", {Plain("cell", 0, 0, 0, 100)}},
      {"negative height", {Plain("cell", 0, 100, 300, 50)}},
  };
  for (const SCase& c : cases) {
    CSmUIXMLScrollBase* list = Show(c.cells);
    ASSERT_NE(list, nullptr) << c.what;
    EXPECT_EQ(list->GetTableView(), nullptr) << c.what;
    list->RefreshTableView(5, true, false);
    EXPECT_EQ(list->GetCellCount(), 5) << c.what;
    m_Stage.frame();
    m_pDialog->removeFromParentAndCleanup(true);
  }
}

}  // namespace
