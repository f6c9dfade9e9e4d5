// The helper guide from a fixture table: its categories by ascending id with
// their names, the selected category's disabled button, the entries with
// their texts as they stand, the go button's row found through its cell, and
// a show that starts again on the first category.
#include <string>
#include <vector>

#include "extensions/gui/GxTableViewCell.h"
#include "game/data/CExcelDataTable360Helpler.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/activities/CSmUI360Helper.h"
#include "game/dialogs/activities/tests/ActivitiesFixture.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/protocol/MallRecords.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/NodeLookup.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace activitiestest {
namespace {

using dialog_test::List;

// Builds the guide from two layouts and a small table of its own. The left list holds the
// categories, and the sub-helper's list holds the entries of the category shown.
class HelperGuideTest : public ActivitiesTest {
 protected:
  void SetUp() override {
    ActivitiesTest::SetUp();
    // Layouts and table come before NewDialog at the end, since the guide is built from them.
    const TempFolder& folder = m_Stage.Resources();
    // Each category's name label is a child of its button, so CategoryName has to search inside
    // the button and not in the cell.
    dialogkit::WriteLayout(
        folder, "ui_360JiangHu.layout",
        {Plain("helper", 0, 0, 960, 640,
               {List("ScrollItems", 20, 100, 220, 600,
                     Plain("category", 0, 0, 200, 60, {Button("bt_anniu1", 10, 5, 190, 55, {Text("lab_name", 0, 0, 180, 50)})})),
                Text("lab_cut", 240, 100, 900, 600), Button("bt_close", 900, 10, 950, 50),
                Digits("lab_money_0", 300, 20, 400, 50), Digits("lab_money_1", 420, 20, 520, 50),
                Digits("lab_money_3", 540, 20, 640, 50)})});
    dialogkit::WriteLayout(
        folder, "ui_360SubJiangHu.layout",
        {Plain("entries", 0, 0, 660, 500,
               {List("scroll_list", 0, 0, 660, 500,
                     Plain("entry", 0, 0, 660, 100,
                           {Button("bt_gold1", 10, 10, 90, 90), Text("lab_name", 100, 10, 400, 40),
                            Text("lab_txt1", 100, 50, 500, 90), Button("bt_qianwang1", 540, 30, 640, 70)}))})});
    // The columns are separated by tabs: category id, category name, target, description, two
    // numbers and the entry's title. The ids are out of order on purpose, and category 2 has an
    // empty name first and "two" later, while 7 has two different names, so the tests can see that
    // ids are sorted and the last name counts.
    LoadGuide({"5\tfive\t28\tgo silver\t0\t901\tSilver",
               "2\t\t28\tfortune\t0\t902\tFortune",
               "# a line for the table's editors",
               "2\ttwo\t39\t100%s of it\t0\t903\tMall %d",
               "7\tseven\t23\tlearn\t0\t904\tSkills",
               "7\tseven again\t38\ttasks\t0\t905\tTasks"});
    // The go buttons' targets open the UI root's dialogs.
    CSmUIBase& ui = MakeRoot();
    // The log line includes the backdrop's state at the moment the dialog is shown, which lets a
    // test prove the order of closing the guide and opening its target.
    dialogkit::WatchShows(ui.m_UIZhaoCaiShenFuDlg, [this](bool shown) {
      m_Log.push_back(shown ? "fortune over the " + Backdrop() + " background" : "fortune hidden");
    });
    m_pGuide = NewDialog<CSmUI360Helper>();
  }
  void TearDown() override {
    // The table is shared by the whole program, so it is emptied to keep these lines from reaching
    // later tests.
    GetExcelDataTable360Helpler().Clear();
    ActivitiesTest::TearDown();
  }
  // Replaces the table's content, also while a guide is open. The lines are joined with CRLF as in
  // a text file.
  void LoadGuide(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    // The file is written with the ending tx_ but loaded under the name ending in txt. The two
    // calls belong together: writing the txt name instead would change which file the loader is
    // being tested on.
    m_Stage.Resources().write(std::string(kDataTableFolder) + "360Help.tx_", text);
    GetExcelDataTable360Helpler().LoadTableFile((std::string(kDataTableFolder) + "360Help.txt").c_str());
  }
  CSmUIXMLBase* Category(unsigned row) { return dialogkit::CellWindow(m_pGuide->GetCategoryList(), row); }
  // The entries belong to the sub-helper and not to the guide's own list, so row 0 here is the
  // first entry of the category shown.
  CSmUIXMLBase* Entry(unsigned row) { return dialogkit::CellWindow(m_pGuide->GetSubHelper().GetList(), row); }
  std::string CategoryName(unsigned row) {
    gx::GxMenuItem* button = Category(row) != nullptr ? Category(row)->GetMenuItem("bt_anniu1") : nullptr;
    return button != nullptr ? TextOf(GetLabel(button, "lab_name")) : "<none>";
  }
  // Which category buttons are enabled, row by row.
  std::vector<bool> Enabled() {
    std::vector<bool> enabled;
    // Ends at the first row without a cell, so the result's length is the number of categories
    // that have a cell in unbroken order.
    for (unsigned row = 0; Category(row) != nullptr; ++row) {
      enabled.push_back(Category(row)->GetMenuItem("bt_anniu1")->isEnabled());
    }
    return enabled;
  }
  // Goes straight to the guide's table callback, as a tap on the category's row would.
  void Touch(unsigned row) {
    CSmTableView* table = m_pGuide->GetCategoryList()->GetTableView();
    m_pGuide->tableCellTouched(table, table->cellAtIndex(row));
  }
  int EntryCount() { return m_pGuide->GetSubHelper().GetList()->GetCellCount(); }
  std::string Money(const char* name) {
    gx::GxLabelBMFont* label = m_pGuide->GetLabelBMFont(name);
    return label != nullptr && label->getString() != nullptr ? label->getString() : "<none>";
  }

  CSmUI360Helper* m_pGuide = nullptr;
};

TEST_F(HelperGuideTest, CategoriesShowByIdWithTheirLastNameAndTheFirstSelected) {
  m_pGuide->setVisible(true);
  EXPECT_EQ(m_pGuide->GetCategoryList()->GetCellCount(), 3);
  EXPECT_EQ(CategoryName(0), "two");
  EXPECT_EQ(CategoryName(1), "five");
  EXPECT_EQ(CategoryName(2), "seven again");
  // The disabled button is the mark of the selected category: it can't be pressed again while its
  // entries are shown.
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(m_pGuide->GetSubHelper().GetHelperID(), 2u);
  // Category 2 has two lines in the table, with a comment line between them. The comment is
  // skipped and the entries keep the table's order, Fortune and then Mall.
  EXPECT_EQ(EntryCount(), 2);
  // The table's texts as they stand, a '%' too: the name from column 6, the
  // description from column 3.
  EXPECT_EQ(TextOf(Entry(1)->GetLabel("lab_name")), "Mall %d");
  EXPECT_EQ(TextOf(Entry(1)->GetLabel("lab_txt1")), "100%s of it");
  EXPECT_EQ(TextOf(Entry(0)->GetLabel("lab_name")), "Fortune");
  EXPECT_TRUE(m_pGuide->GetSubHelper().isVisible());
  EXPECT_EQ(Backdrop(), "large");
}

TEST_F(HelperGuideTest, ATouchedCategoryIsMarkedAndAShowReturnsToTheFirst) {
  m_pGuide->setVisible(true);
  EXPECT_EQ(Backdrop(), "large");
  Touch(1);
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(m_pGuide->GetSubHelper().GetHelperID(), 5u);
  EXPECT_EQ(EntryCount(), 1);
  // GetSelected stays at 0 after the touch on row 1. What is shown has to be read from the
  // disabled button and from GetHelperID, which give row 1 and category 5.
  EXPECT_EQ(m_pGuide->GetSelected(), 0);
  m_pGuide->OnClose();
  EXPECT_FALSE(m_pGuide->isVisible());
  EXPECT_FALSE(m_pGuide->GetSubHelper().isVisible());
  EXPECT_EQ(Backdrop(), "hidden");
  // A new show starts over: the first category is selected again, although category 5 was shown
  // when the guide closed.
  m_pGuide->setVisible(true);
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(m_pGuide->GetSubHelper().GetHelperID(), 2u);
  EXPECT_EQ(Backdrop(), "large");
}

// Target 39 asks for the mall's goods behind the waiting box; 28 opens the
// fortune.
TEST_F(HelperGuideTest, AGoButtonClosesTheGuideAndOpensItsEntrysTarget) {
  // Each target opens once the guide's background is hidden.
  m_Game.m_OnWaiting = [this](bool show) {
    // Logs the showing of the waiting box and not its hiding, together with the backdrop's state
    // at that moment.
    if (show) m_Log.push_back("waiting over the " + Backdrop() + " background");
  };
  m_pGuide->setVisible(true);
  ClearLog();
  // Reading the sent messages also empties the record, so this call drops whatever opening the
  // guide sent.
  Sent();
  // Row 1 is the mall entry with target 39, row 0 the fortune entry with target 28. The second
  // click comes when the guide is already hidden and still closes it again, which is why the log
  // holds the bar's line twice.
  for (unsigned row : {1u, 0u}) {
    m_pGuide->GetSubHelper().OnGoClicked(Entry(row)->GetMenuItem("bt_qianwang1"));
    EXPECT_FALSE(m_pGuide->isVisible());
  }
  // Each close of the guide's background gives the bar back first.
  EXPECT_EQ(m_Log, (Log{"bar shown checked", "waiting over the hidden background", "bar shown checked",
                        "fortune over the hidden background"}));
  const auto sent = Sent();
  // One message for two clicks: the mall has to ask the server for its goods, while the fortune
  // opens without a request.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_MallGoodsInfo);
  // A button outside the list's cells opens nothing.
  ClearLog();
  // The close button is a real menu item but has no list cell above it, so no row can be found for
  // it. A null button has to be ignored in the same way.
  m_pGuide->GetSubHelper().OnGoClicked(m_pGuide->GetMenuItem("bt_close"));
  m_pGuide->GetSubHelper().OnGoClicked(nullptr);
  EXPECT_TRUE(m_Log.empty());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(HelperGuideTest, TheMoneyShowsIngotsSilverAndCombatPower) {
  // The point balance goes to lab_money_0, the money to lab_money_1 and the credit board's fourth
  // value to lab_money_3; there is no label numbered 2 in the layout. The amounts are printed in
  // full, 19999 without any shortening. They are set before the show, which fills the labels.
  m_Players.m_Own.m_CharInfo.m_Currency.m_llPoint = 12345;
  m_Players.m_Own.m_CharInfo.m_Currency.m_llMoney = 19999;
  m_Players.m_Own.m_CharInfo.m_CreditBoard.m_Value4 = 777;
  m_pGuide->setVisible(true);
  EXPECT_EQ(Money("lab_money_0"), "12345");
  EXPECT_EQ(Money("lab_money_1"), "19999");
  EXPECT_EQ(Money("lab_money_3"), "777");
}

TEST_F(HelperGuideTest, AnEmptyTableListsNothingAndLeavesTheEntriesShown) {
  m_pGuide->setVisible(true);
  // A table of comments alone has no categories, so there is no first one to select on the next
  // show.
  LoadGuide({"# only a comment"});
  m_pGuide->setVisible(true);
  EXPECT_EQ(m_pGuide->GetCategoryList()->GetCellCount(), 0);
  EXPECT_EQ(Category(0), nullptr);
  // The sub-helper keeps category 2 from the first show, but its rows are looked up in the table,
  // which no longer has them. Callers therefore have to expect null for a row even while a
  // category id is set.
  EXPECT_EQ(m_pGuide->GetSubHelper().GetHelperID(), 2u);
  EXPECT_EQ(m_pGuide->GetSubHelper().GetDetailByRow(0), nullptr);
}

}  // namespace
}  // namespace activitiestest
