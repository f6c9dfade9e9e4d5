// The prizes won: one row per item in server order with "X1", each list
// replacing the last, and the tips of the rows by the item's kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extensions/gui/GxTableViewCell.h"
#include "game/dialogs/activities/CSmActivityGetRewardDlg.h"
#include "game/dialogs/activities/tests/LotteryFixture.h"
#include "game/ui/CSmTableView.h"

namespace {

using namespace activitiestest;

// Drives the prize dialog through SetRewardList and reads the result back from the list's cells,
// so the tests see what is displayed and not the stored list.
class GetRewardDlgTest : public LotteryTest {
 protected:
  void SetUp() override {
    LotteryTest::SetUp();
    m_pDlg = NewDialog<CSmActivityGetRewardDlg>(15);
    // The tips stay owned by the fixture and the dialog gets a plain pointer. They have to be set
    // before a row is touched.
    m_pDlg->SetItemTips(m_pTips.get());
  }
  CSmUIXMLScrollBase* List() { return m_pDlg->GetScrollWindow("scroll_list"); }
  // Each shown row as "name count".
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int row = 0; row < List()->GetCellCount(); ++row) {
      CSmUIXMLBase* cell = dialogkit::CellWindow(List(), row);
      // A row whose cell was not built is left out, so it shows up as a missing string in the
      // comparison.
      if (cell == nullptr) continue;
      rows.push_back(TextOf(cell->GetLabel("lab_baoshi_dengji")) + " " + TextOf(cell->GetLabel("lab_baoshi_shuliang")));
    }
    return rows;
  }
  // Calls the table's touch callback directly with the row's cell, so no scrolling or hit testing
  // is involved.
  void Touch(unsigned row) {
    CSmTableView* table = List()->GetTableView();
    m_pDlg->tableCellTouched(table, table->cellAtIndex(row));
  }

  CSmActivityGetRewardDlg* m_pDlg = nullptr;
};

TEST_F(GetRewardDlgTest, AListOpensTheDialogWithOneRowPerItemCountingOne) {
  m_pDlg->SetRewardList({Prize(1, 2, "sword"), Prize(2, 1, "helmet"), Prize(3, 3, "ruby")});
  EXPECT_TRUE(m_pDlg->isVisible());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"sword X1", "helmet X1", "ruby X1"}));
}

TEST_F(GetRewardDlgTest, ANewListReplacesTheRowsAlsoOfEqualCountWhileOpen) {
  m_pDlg->SetRewardList({Prize(1, 2, "sword"), Prize(2, 1, "helmet")});
  // Two rows replace two rows: a list that rebuilt its cells just on a changed count would still
  // show the sword and the helmet. The first name also has to appear as it stands, percent signs
  // included.
  m_pDlg->SetRewardList({Prize(3, 2, "%s%n"), Prize(4, 2, "bow")});
  EXPECT_EQ(Rows(), (std::vector<std::string>{"%s%n X1", "bow X1"}));
  // An empty list removes the rows but does not close the dialog; that takes OnClose.
  m_pDlg->SetRewardList({});
  EXPECT_TRUE(m_pDlg->isVisible());
  EXPECT_EQ(List()->GetCellCount(), 0);
  m_pDlg->OnClose();
  EXPECT_FALSE(m_pDlg->isVisible());
}

TEST_F(GetRewardDlgTest, ATouchedRowShowsTheTipOfItsKind) {
  // Ids and kinds both run from 1 to 4. Kind 1 opens the equipment tip, 2 the item tip, 3 the gem
  // tip, and 4 none.
  m_pDlg->SetRewardList({Prize(1, 1), Prize(2, 2), Prize(3, 3), Prize(4, 4)});
  const struct {
    unsigned row;
    CSmUIItemTip* tip;
  } cases[] = {{0, m_pEquipTip}, {1, m_pItemTip}, {2, m_pGemTip}, {3, nullptr}};
  for (const auto& c : cases) {
    // A tip opened by the row before would still be visible, so all three are hidden before each
    // touch. The casts give the list's elements one common type.
    for (CSmUIItemTip* tip : {m_pItemTip, static_cast<CSmUIItemTip*>(m_pEquipTip), static_cast<CSmUIItemTip*>(m_pGemTip)}) {
      tip->setVisible(false);
    }
    Touch(c.row);
    for (CSmUIItemTip* tip : {m_pItemTip, static_cast<CSmUIItemTip*>(m_pEquipTip), static_cast<CSmUIItemTip*>(m_pGemTip)}) {
      EXPECT_EQ(tip->isVisible(), tip == c.tip) << c.row;
    }
    // Row numbers start at 0 and the ids at 1, hence the plus one. The gem tip is left out of this
    // check.
    if (c.tip != nullptr && c.tip != m_pGemTip) EXPECT_EQ(c.tip->GetItemInfo().m_ItemID, c.row + 1);
  }
  // A touch without a cell has to be survived; nothing further is expected of it.
  m_pDlg->tableCellTouched(List()->GetTableView(), nullptr);
}

}  // namespace
