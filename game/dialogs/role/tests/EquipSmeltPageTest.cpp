// The smelting page: the list of bag equipment without gems, the choice and
// its cost, the silver check of the smelt request and the answer.
#include "game/dialogs/role/CSmUIEquipSmeltDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/role/tests/StrengthenFixture.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/IconParts.h"
#include "game/ui/SmSoundMng.h"
#include "gx/menus/GxMenuItem.h"

namespace roletest {
namespace {

using nettest::CTagged;

// Works on the frame's smelting page through its own buttons and rows, so the tests go through the
// same callbacks as a player's press.
class EquipSmeltPageTest : public StrengthenTest {
 protected:
  CSmUIEquipSmeltDlg* Smelt() { return m_pFrame->GetEquipSmeltDlg(); }
  CSmUIXMLBase* Row(unsigned row) { return dialogkit::CellWindow(Smelt()->GetScrollWindow("scroll_list"), row); }
  void Choose(unsigned row) {
    ASSERT_NE(Row(row), nullptr);
    Smelt()->menuCallback(Row(row)->GetMenuItem("bt_equipstate"));
  }
  // The mark belongs to the row's window and not to the choice itself. The two can differ after
  // scrolling, which is why the tests check both.
  bool Selected(unsigned row) { return Row(row)->FindWnd("line_bg_2")->isVisible(); }
  CSmUIXMLBase* Right() { return Smelt()->GetWindow("right_dlg"); }
  gx::GxNode* RightButton(const char* name) { return Right()->GetMenuItem(name); }
  void PressRight(const char* name) { Smelt()->menuCallback(RightButton(name)); }
  void SmeltIt() { Smelt()->menuCallback(Smelt()->GetMenuItem("bt_fenjie")); }
  std::string Cost() { return Right()->GetLabel("lab_xianshu")->getString(); }
  void SetUp() override {
    StrengthenTest::SetUp();
    // The picture must exist before an item's icon is drawn, or the HasIcon checks would have
    // nothing to find.
    dialogkit::WritePicture(m_Stage.Resources(), "Images/god_res/item_icon/item_001.png", 40, 40,
                            std::vector<unsigned char>(40 * 40 * 4, 255));
  }
  // Looks for the picture by its tag and ignores other children, since a slot may also hold an
  // effect. A hidden picture counts as no icon.
  static bool HasIcon(gx::GxNode* slot) {
    gx::GxNode* picture = slot->getChildByTag(kIconPictureTag);
    return picture != nullptr && picture->isVisible();
  }
  std::vector<unsigned long long> Listed() {
    std::vector<unsigned long long> ids;
    for (const SGLItemInfo& item : Smelt()->GetEquipList()) ids.push_back(item.m_ItemID);
    return ids;
  }
  // A bag weapon with a smelting cost.
  SGLItemInfo& Costing(unsigned long long id, uint32_t cost) {
    SGLItemInfo& item = Spare(id);
    // The page takes the smelting cost from this field, and the cost label shows its number
    // unchanged.
    item.m_Value3 = cost;
    return item;
  }
};

TEST_F(EquipSmeltPageTest, ListsTheBagEquipmentThatHoldsNoGem) {
  Wear(4, 0);
  Costing(20, 5);
  Costing(21, 5).m_Gems[1].m_GemID = 700;
  m_pRole->GetItemPanel_ItemList().push_back(BagItem(22, 22, kItemKind_Gem));
  Costing(23, 5);
  m_pFrame->ShowDlg(true);
  // Item 4 is worn, 21 has a gem in its second slot, and 22 is itself a gem. A single filled slot
  // is enough to keep equipment out.
  EXPECT_EQ(Listed(), (std::vector<unsigned long long>{20, 23}));
  ASSERT_NE(Row(1), nullptr);
  EXPECT_EQ(std::string(Row(1)->GetLabel("lab_ShenQing_name")->getString()), "Spare23 ");
  EXPECT_FALSE(Row(1)->GetMenuItem("bt_Equip")->isEnabled());
  EXPECT_FALSE(Selected(0));

  // Index 1 is item 21, and this value marks a gem slot as empty. The list was built at the
  // opening, so the change shows only after the page has been closed and opened again.
  m_pRole->GetItemPanel_ItemList()[1].m_Gems[1].m_GemID = 0xFFFFFFFF;  // the gem taken off
  EXPECT_EQ(Listed(), (std::vector<unsigned long long>{20, 23})) << "until the next opening";
  m_pFrame->ShowDlg(false);
  m_pFrame->ShowDlg(true);
  EXPECT_EQ(Listed(), (std::vector<unsigned long long>{20, 21, 23}));
}

TEST_F(EquipSmeltPageTest, ChoosingMarksOnlyThatRowAndShowsItsCost) {
  Costing(20, 5);
  // The cost is larger than 2147483647, the highest signed 32-bit number, so it would come out
  // negative if it were written as signed.
  Costing(21, 4000000000u);
  m_pFrame->ShowDlg(true);
  Choose(0);
  // The second choice must also take the mark off row 0, because rows are marked one by one.
  Choose(1);
  EXPECT_FALSE(Selected(0));
  EXPECT_TRUE(Selected(1));
  EXPECT_EQ(Smelt()->GetSelEquip().m_ItemID, 21u);
  EXPECT_EQ(Cost(), "4000000000");
  EXPECT_TRUE(HasIcon(RightButton("bt_selequip")));
  PressRight("bt_selequip");
  EXPECT_TRUE(m_pEquipTip->isVisible());

  // A row that comes back into view is filled anew and loses its mark, while the chosen item is
  // kept apart from the rows.
  Smelt()->OnScrollWndScroll(Row(1), 1);  // scrolled out and back
  EXPECT_FALSE(Selected(1));
  EXPECT_EQ(Smelt()->GetSelEquip().m_ItemID, 21u) << "the choice stays";
}

// Choosing a row hides the equipment tip a row showed, and no other tip.
TEST_F(EquipSmeltPageTest, ChoosingARowHidesOnlyTheEquipmentTip) {
  Costing(20, 5);
  m_pFrame->ShowDlg(true);
  Smelt()->menuCallback(Row(0)->GetMenuItem("bt_click"));
  ASSERT_TRUE(m_pEquipTip->isVisible());
  // Two tips of other kinds are put up next to the equipment tip, so hiding more than that one
  // would fail a check.
  m_pItemTip->ShowItemTip(BagItem(90, 30, kItemKind_Goods), ITEM_TIP_VIEW);
  m_pGemTip->ShowItemTip(BagItem(91, 31, kItemKind_Gem), ITEM_TIP_VIEW);
  Choose(0);
  EXPECT_FALSE(m_pEquipTip->isVisible());
  EXPECT_TRUE(m_pItemTip->isVisible());
  EXPECT_TRUE(m_pGemTip->isVisible());
}

TEST_F(EquipSmeltPageTest, SmeltingAsksOnlyForAChosenItemTheSilverCovers) {
  // The silver must be at least the cost, so 1000 covers 1000 and 999 does not. A cost of
  // 4000000000 has to be compared without narrowing. Silver of -1 is refused even at cost 0, which
  // an unsigned comparison would let through.
  const struct {
    long long silver;
    uint32_t cost;
    bool sent;
  } cases[] = {
      {1000, 1000, true},               // exactly the cost
      {999, 1000, false},               //
      {4000000000LL, 4000000000u, true},  // beyond 32-bit signed
      {-1, 0, false},                    // debt is less than nothing
  };
  Costing(0x0102030405060708ULL, 0);
  m_pFrame->ShowDlg(true);
  // Reads away what the opening sent, so that later checks see only smelting requests.
  Sent();
  // Without a choice the smelt button gives a notice, and the empty slot pressed next does nothing
  // at all, so the log holds one message.
  SmeltIt();
  PressRight("bt_selequip");
  EXPECT_EQ(Messages(), (Log{"message 请先选择装备在进行分解！"}));
  EXPECT_FALSE(m_pEquipTip->isVisible());
  EXPECT_TRUE(Sent().empty());
  for (const auto& c : cases) {
    ClearLog();
    m_Scene.m_Own.m_CharInfo.m_Currency.m_llMoney = c.silver;
    // The new cost is written into the bag before the page is shown again, because the page works
    // on the list it builds at the showing.
    m_pRole->GetItemPanel_ItemList()[0].m_Value3 = c.cost;
    m_pFrame->ShowDlg(true);
    Choose(0);
    SmeltIt();
    const std::vector<dialogkit::SSentMsg> sent = Sent();
    if (c.sent) {
      ASSERT_EQ(sent.size(), 1u) << c.silver;
      EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_EquipSmelt);
      // The request carries the item's ID and nothing else; cost and silver are not sent along.
      EXPECT_EQ(sent[0].m_Payload, CTagged().ULongLong(0x0102030405060708ULL).Get());
      EXPECT_TRUE(Messages().empty());
    } else {
      EXPECT_TRUE(sent.empty()) << c.silver;
      EXPECT_EQ(Messages(), (Log{"message 银两不足，不能进行分解！"}));
    }
  }
}

TEST_F(EquipSmeltPageTest, ASuccessRebuildsTheListAndShowsTheItemReceived) {
  uint32_t now = 1000;
  CSmSoundMng sounds([&now] { return now; });
  Costing(20, 5);
  Costing(21, 5);
  m_pFrame->ShowDlg(true);
  Choose(0);
  SGS2CC_EquipSmeltRt reply;
  reply.m_Result = 1;
  reply.m_Item = BagItem(90, 30, kItemKind_Gem);
  // The item has to leave the bag before the answer arrives. The page rebuilds its list from the
  // bag and would otherwise list the smelted item again.
  m_pRole->GetItemPanel_ItemList().erase(m_pRole->GetItemPanel_ItemList().begin());  // the store's update
  Smelt()->OnEquipSmeltRt(reply);
  EXPECT_EQ(Listed(), (std::vector<unsigned long long>{21}));
  // The choice and its cost are cleared with the rebuild, so a second press on the smelt button
  // could not ask for an item that is gone.
  EXPECT_EQ(Smelt()->GetSelEquip().m_ItemID, kNoItemID);
  EXPECT_EQ(Cost(), "");
  gx::GxNode* gain = RightButton("bt_getstar");
  EXPECT_TRUE(HasIcon(gain));
  auto* effect = dynamic_cast<CAtEffectPlayer*>(gain->getChildByTag(CSmUIEquipSmeltDlg::kGainEffectTag));
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetEffectID(), CSmUIEquipSmeltDlg::kGainEffect);
  EXPECT_EQ(Smelt()->GetGainItem().m_ItemID, 90u);
  EXPECT_FALSE(sounds.PlayEffect(105, 0.1f)) << "played just now";

  // Row 0 is now item 21. Choosing it takes the gained item's picture away, but the page keeps the
  // item, so the empty-looking slot still opens its tip.
  Choose(0);
  EXPECT_FALSE(HasIcon(gain));
  PressRight("bt_getstar");
  EXPECT_TRUE(m_pGemTip->isVisible()) << "the item received is still known";
}

TEST_F(EquipSmeltPageTest, AFailedAnswerKeepsTheChoiceAndTheList) {
  Costing(20, 5);
  m_pFrame->ShowDlg(true);
  Choose(0);
  SGS2CC_EquipSmeltRt reply;
  // The result is left at its default and only the item is filled in. The page must judge by the
  // result, because an answer that carries an item can still be a failure.
  reply.m_Item = BagItem(90, 30, kItemKind_Gem);
  Smelt()->OnEquipSmeltRt(reply);
  EXPECT_EQ(Messages(), (Log{"message 装备分解失败！"}));
  EXPECT_EQ(Smelt()->GetSelEquip().m_ItemID, 20u);
  EXPECT_EQ(Listed(), (std::vector<unsigned long long>{20}));
  EXPECT_TRUE(Selected(0));
  EXPECT_EQ(Smelt()->GetGainItem().m_ItemID, kNoItemID);
}

// The item received shows in the gem tip, view only, whatever its type;
// the chosen item's button hides that tip.
TEST_F(EquipSmeltPageTest, TheItemReceivedShowsInTheGemTip) {
  m_pFrame->ShowDlg(true);
  SGS2CC_EquipSmeltRt jade;
  jade.m_Item = BagItem(90, 30, kItemKind_Goods);
  jade.m_Result = 1;
  // Nothing was chosen or listed before this answer, and the page still takes the item.
  Smelt()->OnEquipSmeltRt(jade);
  // Hides the item tip beforehand, so that seeing it later could only be due to the press. An item
  // of the goods kind might be expected there.
  m_pItemTip->setVisible(false);
  PressRight("bt_getstar");
  ASSERT_TRUE(m_pGemTip->isVisible());
  EXPECT_FALSE(m_pItemTip->isVisible());
  EXPECT_EQ(m_pGemTip->GetGemInfo().m_ItemID, 90u);
  EXPECT_FALSE(IsShownNode(m_pGemTip->GetMenuItem("bt_diuqi"))) << "view only";
  // No item is chosen, so the button has no tip of its own to show, but it hides the gem tip all
  // the same.
  PressRight("bt_selequip");
  EXPECT_FALSE(m_pGemTip->isVisible());
}

}  // namespace
}  // namespace roletest
