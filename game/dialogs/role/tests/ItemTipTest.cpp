// The item tip: its layout by mode, the use and sell actions and the taps
// that close it.
#include <gtest/gtest.h>

#include "game/dialogs/main/CSmUINewHand.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/role/tests/TipFixture.h"
#include "game/dialogs/tests/support/TutorialTable.h"
#include "game/ui/CSmLabel.h"

namespace roletest {
namespace {

// Shows a sample item in one shared tip and compares what appears, where it stands and what a
// press sends. As the tip is reused between showings, the cases also prove that a showing undoes
// the state of the one before.
class ItemTipTest : public TipTest {
 protected:
  // Panel 0 makes an item the player owns and 29 makes shop goods. The tip takes the price line
  // from the priced flag and, in the own mode, the use button from the usable one.
  static SGLItemInfo Goods(uint8_t panel, bool priced, bool usable) {
    SGLItemInfo item;
    item.m_ItemID = 77;
    item.m_Kind = kItemKind_Goods;
    item.m_Panel = panel;
    item.m_Pos = 4;
    item.m_Priced = priced ? 1 : 0;
    item.m_SalePrice = 7;
    // Despite its name, this field is what makes the use button appear in the tests below.
    item.m_Sellable = usable ? 1 : 0;
    item.m_strName = "Pill";
    item.m_strDesc = "Heals";
    return item;
  }
  gx::GxNode* Button(const char* name) { return m_pItemTip->GetMenuItem(name); }
  // The height of the drawn text, which depends on the font, so the expected positions are
  // computed from it instead of being fixed.
  float DescriptionHeight() { return m_pItemTip->GetLabel("label_description")->getTextureRect().size.height; }
};

// The mode and the item decide together which parts appear, and the parts that are missing take no
// space. For unpriced shop goods the description starts at 20, while an own usable item without a
// price starts at 20 + 50 = 70.
TEST_F(ItemTipTest, TheTipGrowsUpwardFromItsButtonsByMode) {
  const struct {
    const char* name;
    int mode;
    uint8_t panel;
    bool priced;
    bool usable;
    bool use;
    bool drop;
    bool price;
  } cases[] = {
      {"own, usable, priced", ITEM_TIP_OWN, 0, true, true, true, true, true},
      {"own, no price", ITEM_TIP_OWN, 0, false, true, true, true, false},
      {"own, not usable", ITEM_TIP_OWN, 0, true, false, false, true, true},
      {"shop goods", ITEM_TIP_SHOP, 29, false, true, false, false, false},
      {"shop, own item", ITEM_TIP_SHOP, 0, true, true, false, true, true},
      {"plain hides the price", ITEM_TIP_PLAIN, 0, true, true, false, false, false},
      {"view only", ITEM_TIP_VIEW, 0, true, true, false, false, true},
  };
  for (const auto& c : cases) {
    m_pItemTip->ShowItemTip(Goods(c.panel, c.priced, c.usable), c.mode);
    // From y = 20: the button row (40 + 10) when a button shows, the price
    // line (its height + 10), the description, 10, the name, 10 and 20.
    const float priceHeight = m_pItemTip->GetLabel("label_price")->getContentSize().height;
    // The label sizes are read after the showing, because the text has been set by then.
    const float nameHeight = m_pItemTip->GetLabel("label_name")->getContentSize().height;
    const float descriptionY = 20 + (c.use || c.drop ? 50 : 0) + (c.price ? priceHeight + 10 : 0);
    EXPECT_TRUE(m_pItemTip->isVisible()) << c.name;
    EXPECT_EQ(Button("bt_use")->isVisible(), c.use) << c.name;
    EXPECT_EQ(Button("bt_drop")->isVisible(), c.drop) << c.name;
    EXPECT_FALSE(Button("bt_sell")->isVisible()) << c.name;
    EXPECT_FALSE(Button("bt_close")->isVisible()) << c.name;
    EXPECT_EQ(m_pItemTip->GetLabel("label_price")->isVisible(), c.price) << c.name;
    EXPECT_FLOAT_EQ(Y(m_pItemTip->GetLabel("label_description")), descriptionY) << c.name;
    // The last 30 is the gap of 10 above the name plus the margin of 20 at the top.
    EXPECT_FLOAT_EQ(m_pItemTip->getContentSize().height, descriptionY + DescriptionHeight() + 10 + nameHeight + 30)
        << c.name;
    EXPECT_FLOAT_EQ(m_pItemTip->getContentSize().width, 300) << c.name;
  }
  // Without this check a description that was not drawn would have height 0 and the sums above
  // would still agree.
  ASSERT_GT(DescriptionHeight(), 0) << "the text is drawn";
}

TEST_F(ItemTipTest, ButtonsAreCentredAloneAndSpacedEvenlyAsAPair) {
  m_pItemTip->ShowItemTip(Goods(0, true, false), ITEM_TIP_OWN);
  // The lone button is 120 wide in a tip of 300, so it starts at 90.
  EXPECT_FLOAT_EQ(X(Button("bt_drop")), (300 - 120) / 2.0f);
  m_pItemTip->ShowItemTip(Goods(0, true, true), ITEM_TIP_OWN);
  // The two buttons leave 80, split into three gaps of about 26.67, which puts the second button
  // at about 153.33. The float divisor keeps the fraction that an integer division would drop.
  const float gap = (300 - 100 - 120) / 3.0f;
  EXPECT_FLOAT_EQ(X(Button("bt_use")), gap);
  EXPECT_FLOAT_EQ(X(Button("bt_drop")), gap + 100 + gap);
  EXPECT_FLOAT_EQ(Y(Button("bt_use")), 20);
}

// Both showings use the shop mode and the same price of 7, so the currency follows from the item's
// panel and not from the mode.
TEST_F(ItemTipTest, ShopGoodsCostIngotsAndEverythingElseSellsForSilver) {
  m_pItemTip->ShowItemTip(Goods(29, true, false), ITEM_TIP_SHOP);
  EXPECT_EQ(TextOf(m_pItemTip->GetLabel("label_price")), "售价 7元宝");
  m_pItemTip->ShowItemTip(Goods(0, true, false), ITEM_TIP_SHOP);
  EXPECT_EQ(TextOf(m_pItemTip->GetLabel("label_price")), "售价 7银两");
  EXPECT_EQ(TextOf(m_pItemTip->GetLabel("label_name")), "Pill");
}

TEST_F(ItemTipTest, AnExperienceItemIsNeverUsedOnTheOwnHero) {
  AddBuddy(GetMyBuddyMng(), 10, "Hero", 30);
  m_State.m_HeroID = 10;
  // Place 0 of the line-up is the hero, so the use would go to companion 10.
  m_pRole->SetAttrIndex(0);
  SGLItemInfo pill = Goods(0, false, true);
  // Kind 6 with sub-kind 3 is an experience item. The refusal comes before any question or
  // request.
  pill.m_Kind = 6;
  pill.m_SubKind = 3;
  m_pItemTip->ShowItemTip(pill, ITEM_TIP_OWN);
  Press(m_pItemTip, Button("bt_use"));
  EXPECT_EQ(Lines(m_Log, "message"), Log{"message 主角无法使用该道具!"});
  EXPECT_TRUE(m_pItemTip->isVisible()) << "the tip stays";
  EXPECT_TRUE(Sent().empty());
}

// Experience items and five-element stones ask first, naming the companion
// the role window shows; the answer uses that one (−1 when none was shown).
TEST_F(ItemTipTest, TheConfirmationUsesTheItemOnTheCompanionItNamed) {
  AddBuddy(GetMyBuddyMng(), 10, "Hero", 30);
  AddBuddy(GetMyBuddyMng(), 20, "Bo", 12);
  m_State.m_HeroID = 10;
  const struct {
    const char* name;
    uint32_t subKind;
    bool shown;  // a companion stands at the place the role window shows
    const char* question;
    uint32_t buddy;
  } cases[] = {
      {"experience item", 3, true,
       "确实要对伙伴[Bo]使用[Pill]么？请注意，伙伴使用[Pill]增加经验，等级无法超过主角等级", 20},
      {"five-element stone", 4, true, "确实要对伙伴[Bo]使用[Pill]么？伙伴使用[Pill]后将重新获得随机五行属性", 20},
      {"no companion shown", 3, false,
       "确实要对伙伴[]使用[Pill]么？请注意，伙伴使用[Pill]增加经验，等级无法超过主角等级", 0xFFFFFFFF},
  };
  // The second place of the line-up is the one shown when the button is pressed. Naming id 999
  // there, which the companion list lacks, gives an empty name in the question and 0xFFFFFFFF, the
  // unsigned form of −1, in the request.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the question of the case before, since the comparison below expects exactly one
    // message.
    m_Log.clear();
    // The line-up's second place names Bo, or a companion the list lacks.
    GetMyBuddyMng()->GetLineupInfoW().m_IDs[1] = c.shown ? 20 : 999;
    m_pRole->SetAttrIndex(1);
    SGLItemInfo pill = Goods(0, false, true);
    pill.m_Kind = 6;
    pill.m_SubKind = c.subKind;
    m_pItemTip->ShowItemTip(pill, ITEM_TIP_OWN);
    Press(m_pItemTip, Button("bt_use"));
    EXPECT_EQ(Lines(m_Log, "message"), Log{std::string("message ") + c.question});
    EXPECT_FALSE(m_pItemTip->isVisible());
    m_pRole->SetAttrIndex(0);  // the window moved on before the answer
    AnswerOk();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_Item_UseItem);
    const auto use = Read<SCC2GS_Item_UseItem>(sent[0]);
    EXPECT_EQ(use.m_ItemID, 77u);
    // Reading the window again at the answer would find place 0 and its companion 10, so 20 proves
    // that the choice was kept from the time of the question.
    EXPECT_EQ(use.m_BuddyExcelID, c.buddy) << "the companion the question named";
  }
}

// An ordinary item needs no answer: the press itself sends the request, for companion 10 at the
// shown place 0.
TEST_F(ItemTipTest, OtherItemsAreUsedOnTheRoleShownAtOnce) {
  AddBuddy(GetMyBuddyMng(), 10, "Hero", 30);
  m_pRole->SetAttrIndex(0);
  m_pItemTip->ShowItemTip(Goods(0, false, true), ITEM_TIP_OWN);
  Press(m_pItemTip, Button("bt_use"));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Read<SCC2GS_Item_UseItem>(sent[0]).m_BuddyExcelID, 10u);
  EXPECT_TRUE(Lines(m_Log, "message").empty());
}

TEST_F(ItemTipTest, SellingAsksThenGoesThroughTheShop) {
  m_pItemTip->ShowItemTip(Goods(0, true, false), ITEM_TIP_OWN);
  // The sale hangs on bt_drop, while bt_sell stays hidden in the modes tested above.
  Press(m_pItemTip, Button("bt_drop"));
  EXPECT_EQ(Lines(m_Log, "message"), Log{"message 确实要出售该道具？"});
  EXPECT_FALSE(m_pItemTip->isVisible());
  AnswerOk();
  EXPECT_EQ(SoldItems(), std::vector<unsigned long long>{77});
}

TEST_F(ItemTipTest, ATapOutsideClosesTheTipUnlessTheTutorialHoldsTheScreen) {
  // The guide of the UI root: type 1's one step cuts the player's input,
  // type 2's does not.
  dialogkit::CTutorialTable table(m_Stage.Resources(),
                                  {dialogkit::NewHandStepLine(1, 255, 1), dialogkit::NewHandStepLine(2, 255, 0)});
  CSmUINewHand& guide = m_pRoot->UI().m_UINewHand;
  // The case that cuts input comes last because it leaves both the guide running and the tip open,
  // and the touch on the tip further down needs that open tip.
  const struct {
    const char* name;
    uint8_t type;  // the guide's type started, 0: none
    bool hidden;
    bool running;  // the guide still runs after the touch
  } cases[] = {{"no guide", 0, true, false}, {"step not cut", 2, true, false}, {"cut step", 1, false, true}};
  for (const auto& c : cases) {
    // Each case starts without a guide, whatever the one before left running.
    guide.EndNewHand();
    if (c.type != 0) guide.StartNewHand(c.type);
    ASSERT_EQ(GetCorrespondControlMng().IsNewHandRunning(), c.type != 0) << c.name;
    m_pItemTip->ShowItemTip(Goods(0, true, true), ITEM_TIP_OWN);
    gx::GxTouch outside;
    outside.setTouchInfo(0, 900, 20);
    // The touch is not taken by the tip in any of the cases, even when it closes the tip.
    EXPECT_FALSE(m_pItemTip->gxTouchBegan(&outside, nullptr)) << c.name;
    EXPECT_EQ(m_pItemTip->isVisible(), !c.hidden) << c.name;
    // The touch went to the guide: a step that cuts holds it, any other
    // ends the guide.
    EXPECT_EQ(guide.GetCurStepCut(), c.type == 1) << c.name;
    EXPECT_EQ(GetCorrespondControlMng().IsNewHandRunning(), c.running) << c.name;
  }
  // The cutting step would hold the next touch as well, so the guide has to end first.
  guide.EndNewHand();
  // A touch on the tip (still up) is taken and closes it when it ends.
  const gx::GxPoint corner = m_pItemTip->GetRootWnd()->convertToWorldSpace(gx::GxPoint(10, 10));
  gx::GxTouch inside;
  // Touch positions count y from the top and world positions from the bottom, so y is mirrored at
  // 640: a corner at y = 100 becomes 540.
  inside.setTouchInfo(0, corner.x, 640 - corner.y);
  EXPECT_TRUE(m_pItemTip->gxTouchBegan(&inside, nullptr));
  // Taking the touch does not yet close the tip, so both calls are needed, in this order.
  m_pItemTip->gxTouchEnded(&inside, nullptr);
  EXPECT_FALSE(m_pItemTip->isVisible());
}

}  // namespace
}  // namespace roletest
