// The equipment chooser: which items each asking page gets, where the list
// stands, its sound, and what a choice hands over.
#include "game/dialogs/role/CSmUIEquipAdornChildDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/dialogs/role/CSmUIEquipAdornDlg.h"
#include "game/dialogs/role/CSmUIEquipComposeDlg.h"
#include "game/dialogs/role/tests/StrengthenFixture.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/menus/GxMenuItem.h"

namespace roletest {
namespace {

// Adds the equipment chooser, built and hidden, to the stage that the base fixture prepares, so
// each test decides when and with which type it is shown.
class EquipChooserTest : public StrengthenTest {
 protected:
  // The base set-up runs first because the chooser is added to its stage. A failed build is fatal
  // here, and gtest then skips the test body, so no test goes on with a half-built chooser.
  void SetUp() override {
    StrengthenTest::SetUp();
    m_pChooser = m_Stage.Add<CSmUIEquipAdornChildDlg>(500);
    ASSERT_TRUE(m_pChooser->BuildDlg());
    m_pChooser->ShowDlg(false);
  }
  // Type and reference are set before the showing because the list is filled when the chooser is
  // shown. The chooser keeps the pointer and reads it again at a later showing, so the referenced
  // item must live as long as the chooser may be shown with it.
  void Open(uint8_t type, const SGLItemInfo* ref) {
    m_pChooser->SetDlgType(type, ref);
    m_pChooser->ShowDlg(true);
  }
  // Returns the IDs in list order, so comparing the result checks the order of the rows as well as
  // their number.
  std::vector<unsigned long long> Listed() {
    std::vector<unsigned long long> ids;
    for (const SGLItemInfo& item : m_pChooser->GetItemList()) ids.push_back(item.m_ItemID);
    return ids;
  }
  // Gives null for a row past the end, which the first test uses to count the cells. Press does
  // not check for that, so it needs a row that exists.
  CSmUIXMLBase* Row(unsigned row) { return dialogkit::CellWindow(m_pChooser->GetScrollWindow("scroll_list"), row); }
  void Press(unsigned row, const char* name) { m_pChooser->menuCallback(Row(row)->GetMenuItem(name)); }

  CSmUIEquipAdornChildDlg* m_pChooser = nullptr;
};

TEST_F(EquipChooserTest, TheInlayListHasTheWornItemsMarkedThenTheBagsIdentifiedEquipment) {
  Wear(4, 0);
  Wear(5, 3);
  Spare(20).m_Gems[1].m_GemID = 700;  // gems do not matter here
  Spare(21).m_Identified = 1;          // identifiable, not identified
  Spare(22).m_Kind = 2;
  // An item counts as identified only with both fields at 1. Item 21 has just the first and is
  // left out, while item 23 has both and is listed.
  SGLItemInfo& identified = Spare(23);
  identified.m_Identified = 1;
  identified.m_IdentifyByte = 1;
  Open(CSmUIEquipAdornChildDlg::kInlayType, nullptr);
  // Worn items 4 and 5 come first, then the bag in its own order. Item 22 is missing because of
  // its kind, and the gem in item 20 does not keep it out.
  EXPECT_EQ(Listed(), (std::vector<unsigned long long>{4, 5, 20, 23}));
  ASSERT_NE(Row(3), nullptr);
  EXPECT_EQ(Row(3 + 1), nullptr) << "one cell per item";
  // The label holds GB18030 text, hence the conversion, and the trailing space is part of what the
  // row writes.
  EXPECT_EQ(GB18030ToUTF8(Row(2)->GetLabel("lab_ShenQing_name")->getString()), "Spare20 ");
  // Rows 0 and 1 are the worn items and carry the mark; rows 2 and 3 come from the bag and do not.
  // The bt_Equip button is disabled on all four.
  for (unsigned row = 0; row < 4; ++row) {
    EXPECT_EQ(Row(row)->FindWnd("pic_equipstate")->isVisible(), row < 2) << row;
    EXPECT_FALSE(Row(row)->GetMenuItem("bt_Equip")->isEnabled()) << row;
  }
}

TEST_F(EquipChooserTest, TheComposeListHoldsOnlyBagEquipmentThatCanTakeTheWornItemsPlace) {
  const SGLItemInfo& worn = Wear(4, 0);
  // The reference is a copy, so changing its job or slot below alters what the list is matched
  // against without touching the worn item.
  SGLItemInfo ref = worn;
  ref.m_Profession = 1;
  Spare(20);
  Spare(21).m_EquipSlot = 3;
  Spare(22).m_Profession = 2;
  Spare(23).m_NeedLevel = 21;  // the player shows level 20
  Spare(24).m_NeedLevel = 20;
  Spare(25).m_Gems[1].m_GemID = 700;
  Spare(26).m_Identified = 1;
  Open(CSmUIEquipAdornChildDlg::kComposeType, &ref);
  // Item 21 fails on the slot, 22 on the job, 23 on the level, 25 on its gem and 26 on
  // identification. Item 24 needs exactly level 20 and passes, so the limit is inclusive.
  EXPECT_EQ(Listed(), (std::vector<unsigned long long>{20, 24}));
  ref.m_EquipSlot = 3;  // the reference is read again at the next showing
  m_pChooser->ShowDlg(true);
  EXPECT_EQ(Listed(), (std::vector<unsigned long long>{21}));
  // With a null reference slot, job and level no longer matter, so 21, 22 and 23 come back. The
  // gem in 25 and the pending identification of 26 still keep those two out.
  Open(CSmUIEquipAdornChildDlg::kComposeType, nullptr);
  EXPECT_EQ(Listed(), (std::vector<unsigned long long>{20, 21, 22, 23, 24})) << "without a reference: no gem only";
}

TEST_F(EquipChooserTest, TheInlayListStandsTwelvePointsFurtherLeftAndEveryShowingSounds) {
  uint32_t now = 1000;
  // The sound manager reads its time from the local variable, so the test decides how much time
  // lies between two sounds.
  CSmSoundMng sounds([&now] { return now; });
  float x = 0;
  float y = 0;
  m_pFrame->GetChildDlgPos(x, y);
  for (uint8_t type : {CSmUIEquipAdornChildDlg::kInlayType, CSmUIEquipAdornChildDlg::kComposeType}) {
    // Moving the clock on puts the previous round's sounds out of the repeat interval. A refused
    // PlayEffect below therefore means that this round's showing played the same sound a moment
    // ago.
    now += 1000;
    Open(type, nullptr);
    EXPECT_TRUE(m_pChooser->isVisible());
    // Nothing is worn or in the bag here; the chooser still opens, takes its place and sounds with
    // an empty list.
    EXPECT_TRUE(m_pChooser->GetItemList().empty());
    EXPECT_FLOAT_EQ(m_pChooser->getPositionX(), type == CSmUIEquipAdornChildDlg::kInlayType ? x - 12 : x);
    EXPECT_FLOAT_EQ(m_pChooser->getPositionY(), y);
    EXPECT_FALSE(sounds.PlayEffect(CSmUIEquipAdornChildDlg::kShowSound, 0.1f)) << "played by the empty list's showing";
  }
}

// The inlay type hands the choice to the frame's inlay page, every other
// type to the frame's compose page, whichever page opened the list.
TEST_F(EquipChooserTest, AChoiceGoesToTheFramesPageOfTheTypeAndCloses) {
  Wear(4, 0).m_Profession = 1;
  Spare(20);
  CSmUIEquipAdornDlg* inlay = m_pFrame->GetEquipAdornDlg();
  CSmUIEquipComposeDlg* compose = m_pFrame->GetEquipComposeDlg();
  m_pFrame->ShowDlg(true);  // the compose page takes the worn item
  ASSERT_EQ(compose->GetEquipInfo().m_ItemID, 4u);
  Open(CSmUIEquipAdornChildDlg::kInlayType, nullptr);
  // Row 0 is the worn item 4, so row 1 is the bag's item 20. The bt_click button only shows the
  // tip, while bt_equipstate makes the choice.
  Press(1, "bt_click");
  EXPECT_TRUE(m_pEquipTip->isVisible());
  EXPECT_EQ(m_pEquipTip->GetItemInfo().m_ItemID, 20u);
  EXPECT_NE(inlay->GetEquip().m_ItemID, 20u) << "the tip button chooses nothing";
  Press(1, "bt_equipstate");
  EXPECT_FALSE(m_pChooser->isVisible());
  EXPECT_EQ(inlay->GetEquip().m_ItemID, 20u);
  EXPECT_NE(compose->GetPreviewInfo().m_ItemID, 20u);
  EXPECT_FALSE(m_pEquipTip->isVisible());
  // Emptying the bag destroys the item that was chosen. The inlay page must still know its name
  // afterwards, which it can only do from its own copy.
  m_pRole->GetItemPanel_ItemList().clear();
  m_pChooser->ShowDlg(true);
  EXPECT_TRUE(m_pChooser->GetItemList().size() == 1u) << "only the worn item";
  EXPECT_EQ(inlay->GetEquip().m_strName, "Spare20") << "a copy that outlives the list";

  Spare(21);
  // Emptying the inlay page first makes the last check meaningful: had the compose choice gone
  // there too, the page would hold item 21 and not kNoItemID.
  inlay->SetEquip(nullptr);
  // The reference points at the compose page's own worn item, of job 1 and slot 0. The bag was
  // cleared above, so item 21 is the one candidate.
  Open(CSmUIEquipAdornChildDlg::kComposeType, &compose->GetEquipInfo());
  ASSERT_EQ(Listed(), (std::vector<unsigned long long>{21}));
  Press(0, "bt_equipstate");
  EXPECT_FALSE(m_pChooser->isVisible());
  EXPECT_EQ(compose->GetPreviewInfo().m_ItemID, 21u);
  EXPECT_EQ(inlay->GetEquip().m_ItemID, kNoItemID);
}

// A touch beside every row closes the list and empties the inlay page,
// whichever page opened the list; the compose page hears nothing.
TEST_F(EquipChooserTest, ATouchOutsideEveryRowEmptiesTheInlayPageAndCloses) {
  Wear(4, 0);
  CSmUIEquipAdornDlg* inlay = m_pFrame->GetEquipAdornDlg();
  CSmUIEquipComposeDlg* compose = m_pFrame->GetEquipComposeDlg();
  m_pFrame->ShowDlg(true);
  const SGLItemInfo spare = Spare(20);
  for (uint8_t type : {CSmUIEquipAdornChildDlg::kInlayType, CSmUIEquipAdornChildDlg::kComposeType}) {
    // The type is a uint8_t, which a stream would print as a character, so it is cast to show as a
    // number.
    SCOPED_TRACE(static_cast<int>(type));
    // The inlay page is filled again in each round; otherwise the second round would find it empty
    // already and could not tell whether the touch emptied it.
    inlay->SetEquip(&spare);
    Open(type, nullptr);
    // A row's window sits inside its table cell, so the window's parent is the cell a touch on
    // that row reports. A null cell stands for a touch beside the rows.
    m_pChooser->tableCellTouched(nullptr, dynamic_cast<gx::extension::GxTableViewCell*>(Row(0)->getParent()));
    EXPECT_TRUE(m_pChooser->isVisible()) << "a touched row does nothing";
    m_pChooser->tableCellTouched(nullptr, nullptr);
    EXPECT_FALSE(m_pChooser->isVisible());
    EXPECT_EQ(compose->GetEquipInfo().m_ItemID, 4u);
    EXPECT_NE(compose->GetPreviewInfo().m_ItemID, spare.m_ItemID);
    EXPECT_NE(inlay->GetEquip().m_ItemID, spare.m_ItemID);
  }
}

// A choice and a touch beside the rows each hide the equipment tip a row
// showed, and no other tip.
TEST_F(EquipChooserTest, AChoiceOrATouchBesideTheRowsHidesOnlyTheEquipmentTip) {
  Spare(20);
  // Both ways of closing run through the same steps, so the list is opened and the tip shown anew
  // for each.
  const std::function<void()> closings[] = {[this] { Press(0, "bt_equipstate"); },
                                            [this] { m_pChooser->tableCellTouched(nullptr, nullptr); }};
  for (const auto& close : closings) {
    Open(CSmUIEquipAdornChildDlg::kInlayType, nullptr);
    Press(0, "bt_click");
    ASSERT_TRUE(m_pEquipTip->isVisible());
    // A tip of another kind goes up just before the list closes, so code that hid all tips would
    // fail the last check.
    m_pItemTip->ShowItemTip(BagItem(90, 30, kItemKind_Goods), ITEM_TIP_VIEW);
    close();
    EXPECT_FALSE(m_pChooser->isVisible());
    EXPECT_FALSE(m_pEquipTip->isVisible());
    EXPECT_TRUE(m_pItemTip->isVisible());
  }
}

}  // namespace
}  // namespace roletest
