// The gem tip: its rows by kind and mode, its prices and its sale; the tip
// the role window opens for each item type.
#include <gtest/gtest.h>

#include "game/dialogs/role/tests/TipFixture.h"
#include "game/ui/CSmLabel.h"

namespace roletest {
namespace {

// Shows one sample gem in the tip and reads the rows back by index. The rows count from 0: grade,
// level, description, carving element and price.
class GemTipTest : public TipTest {
 protected:
  // The values are picked to expose conversions: the odd price shows rounding, level 0 shows the
  // offset of one, and carving element 1 has a name. The sub-kind decides whether the description
  // and carving rows appear.
  static SGLItemInfo Ruby(uint8_t subKind = 0) {
    SGLItemInfo gem;
    gem.m_ItemID = 90;
    gem.m_Kind = kItemKind_Gem;
    gem.m_SubKind = subKind;
    gem.m_Panel = kItemPanel_Bag;
    gem.m_Pos = 5;
    gem.m_Priced = 1;
    gem.m_BasePrice = 7;
    gem.m_Level = 0;
    gem.m_Grade = 2;
    gem.m_CarveElement = 1;
    gem.m_strName = "Ruby";
    gem.m_strDesc = "Attack +10";
    gem.m_strText3 = "Red";
    gem.m_Icon = 1;
    return gem;
  }
  bool RowShown(int row) { return m_pGemTip->GetTitleLabel(row)->isVisible(); }
  std::string Value(int row) { return TextOf(m_pGemTip->GetValueLabel(row)); }
  // The tip's sale button, whose visibility depends on the mode and, in some modes, on the showing
  // before.
  gx::GxNode* Sell() { return m_pGemTip->GetMenuItem("bt_diuqi"); }
};

TEST_F(GemTipTest, RowsByKindAndPricesByPlace) {
  m_pGemTip->ShowItemTip(Ruby(), ITEM_TIP_OWN);
  for (int row = 0; row < CSmUIGemTip::kRows; ++row) EXPECT_TRUE(RowShown(row)) << row;
  // 7 / 2 is 3.5 and the half is dropped. Shop goods below show the full 7, in ingots.
  EXPECT_EQ(Value(4), "3银两") << "half the price, in silver";
  EXPECT_EQ(Value(3), "火");
  EXPECT_EQ(Value(2), "Attack +10");
  EXPECT_EQ(Value(1), "1级") << "levels count from 0";
  EXPECT_EQ(Value(0), "2品");
  EXPECT_EQ(TextOf(m_pGemTip->GetLabel("lab_txt_1")), "Ruby");
  EXPECT_EQ(TextOf(m_pGemTip->GetLabel("lab_txt_2")), "Red");
  SGLItemInfo goods = Ruby(4);
  // This panel value marks the item as goods of the shop rather than something the player owns.
  goods.m_Panel = kItemPanel_NoItemID;
  m_pGemTip->ShowItemTip(goods, ITEM_TIP_SHOP);
  EXPECT_EQ(Value(4), "7元宝");
  EXPECT_FALSE(RowShown(3)) << "no carving row for another kind";
  EXPECT_FALSE(RowShown(2));
  // The bars behind the two rows go with them, so no empty strip is left in the tip.
  EXPECT_FALSE(m_pGemTip->FindWnd("bar_3")->isVisible());
  EXPECT_FALSE(m_pGemTip->FindWnd("bar_2")->isVisible());
}

// The own mode shows the sale and the view hides it; the shop and plain
// modes keep it as the showing before left it, and make no room for it.
TEST_F(GemTipTest, TheOwnModeOffersTheSaleAndShopAndPlainKeepTheLastShowingsButton) {
  // Without a price row, bar_4 sits at 16, or at 59 when the own mode makes room for the sale
  // button, a difference of 43. A button kept from an earlier showing does not move it.
  const struct {
    int earlier;
    int mode;
    bool sell;
    float barY;  // bar_4 without a price row
  } cases[] = {{ITEM_TIP_VIEW, ITEM_TIP_OWN, true, 59}, {ITEM_TIP_OWN, ITEM_TIP_VIEW, false, 16},
               {ITEM_TIP_OWN, ITEM_TIP_SHOP, true, 16},  {ITEM_TIP_VIEW, ITEM_TIP_SHOP, false, 16},
               {ITEM_TIP_OWN, ITEM_TIP_PLAIN, true, 16}, {ITEM_TIP_VIEW, ITEM_TIP_PLAIN, false, 16}};
  for (const auto& c : cases) {
    // This showing only sets the state of the sale button that the second one starts from.
    m_pGemTip->ShowItemTip(Ruby(), c.earlier);
    SGLItemInfo gem = Ruby();
    gem.m_Priced = 0;
    m_pGemTip->ShowItemTip(gem, c.mode);
    EXPECT_EQ(Sell()->isVisible(), c.sell) << c.earlier << " then " << c.mode;
    EXPECT_FALSE(m_pGemTip->GetMenuItem("bt_shiyong")->isVisible());
    EXPECT_FALSE(RowShown(4)) << "no price row";
    EXPECT_FLOAT_EQ(Y(m_pGemTip->FindWnd("bar_4")), c.barY) << c.mode;
  }
}

TEST_F(GemTipTest, UnnamedElementsShowNoCarvingName) {
  SGLItemInfo gem = Ruby();
  // An element number without a name must leave the row's text empty and still let the tip open.
  gem.m_CarveElement = 9;
  m_pGemTip->ShowItemTip(gem, ITEM_TIP_VIEW);
  EXPECT_EQ(Value(3), "");
  EXPECT_TRUE(m_pGemTip->isVisible());
}

TEST_F(GemTipTest, TheSaleAsksFirst) {
  m_pGemTip->ShowItemTip(Ruby(), ITEM_TIP_OWN);
  // The press closes the tip and asks. The sale of item 90 is checked once the question has been
  // answered.
  Press(m_pGemTip, Sell());
  EXPECT_FALSE(m_pGemTip->isVisible());
  EXPECT_EQ(Lines(m_Log, "message"), Log{"message 确实要出售该道具？"});
  AnswerOk();
  EXPECT_EQ(SoldItems(), std::vector<unsigned long long>{90});
}

TEST_F(GemTipTest, TheRoleWindowOpensTheTipOfTheItemsType) {
  SGLItemInfo goods = Ruby();
  goods.m_Kind = kItemKind_Goods;
  SGLItemInfo sword = Ruby();
  sword.m_Kind = kItemKind_Equip;
  // The three items differ only in their kind, so the kind alone selects the tip. Where the
  // equipment tip stands is not checked here.
  const struct {
    const char* name;
    SGLItemInfo item;
    CSmUIItemTip* tip;
    bool besideTheBag;
  } cases[] = {{"goods", goods, m_pItemTip, true}, {"gem", Ruby(), m_pGemTip, true}, {"equipment", sword, m_pEquipTip, false}};
  for (const auto& c : cases) {
    (*m_pRoot)->m_ItemTips.ShowItemTipAt(c.item, false, nullptr);
    EXPECT_TRUE(c.tip->isVisible()) << c.name;
    if (c.besideTheBag) {
      EXPECT_FLOAT_EQ(X(c.tip), 90) << c.name;
      // The tip's y is its lower edge, so the upper edge stays at 558 whatever the tip's height.
      EXPECT_FLOAT_EQ(Y(c.tip), 558 - c.tip->getContentSize().height) << c.name;
    }
    (*m_pRoot)->m_ItemTips.HideItemTips();
  }
  EXPECT_TRUE(m_pGemTip->isVisible()) << "hiding the tips leaves the gem tip";
}

TEST_F(GemTipTest, AGemsDoubleTapOnlyTips) {
  // The gem's position is 5, which is why the presses go to grid cell 5.
  m_pRole->GetItemPanel_ItemList() = {Ruby()};
  Press(m_pRole, m_pRole->GetPackGrid(5));
  // The clock is moved by hand, so the time between the two taps does not depend on the speed of
  // the test run.
  m_Stage.Clock().advance(0.3);
  Press(m_pRole, m_pRole->GetPackGrid(5));
  EXPECT_TRUE(m_pGemTip->isVisible()) << "the first tap's tip stays";
  EXPECT_FALSE(m_pItemTip->isVisible());
  // The second tap must neither send a request nor take the gem out of the bag.
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(m_pRole->GetItemPanel_ItemList().size(), 1u);
}

}  // namespace
}  // namespace roletest
