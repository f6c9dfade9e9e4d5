// The strengthen page: its cost, its level and silver rules, the attribute
// line, the two requests and the answer.
#include <climits>
#include <cmath>
#include <limits>
#include <functional>

#include "game/dialogs/role/CSmUIRefineDlg.h"

#include <gtest/gtest.h>

#include "game/dialogs/role/CSmUIEquipTip.h"
#include "game/dialogs/role/CSmUIEquipUpStarDlg.h"
#include "game/dialogs/role/RefineRules.h"
#include "game/dialogs/role/tests/StrengthenFixture.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/ItemRequestRecords.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace roletest {
namespace {

using nettest::CTagged;

// The tests read the page from outside: the label texts, the colour of the cost label, the logged
// message lines and the requests sent.
class RefinePageTest : public StrengthenTest {
 protected:
  std::string Label(const char* name) { return TextOf(Refine()->GetLabelBMFont(name)); }
  // The warning is judged on the label that carries the cost itself, and only pure red counts, so
  // a darker or tinted red fails the check.
  bool CostIsRed() {
    const gx::_gxColor3B colour = Refine()->GetLabelBMFont("label_level_attr_1")->getColor();
    return colour.r == 255 && colour.g == 0 && colour.b == 0;
  }
  void PressRefine(const char* button) { Press(Refine(), Refine()->GetMenuItem(button)); }
};

// Half of a coin rounds up: 17 x 1.5 = 25.5 costs 26. A factor that is not a number leaves the
// base of 17 as it is, a negative one brings the cost down to 0, and an infinite one stops at
// INT_MAX instead of overflowing.
TEST_F(RefinePageTest, TheCostIsTheBaseTimesTheFactorRoundedHalfAwayFromZero) {
  const struct {
    uint32_t base;
    float factor;
    long long cost;
  } cases[] = {{17, 1.5f, 26}, {10, 1.0f, 10}, {10, 0.0f, 0}, {17, std::nanf(""), 17}, {17, -1.0f, 0},
                 // No upper bound on the factor; beyond the int range the cost holds at its top.
                 {17, 1000.0f, 17000}, {17, std::numeric_limits<float>::infinity(), INT_MAX}};
  for (const auto& c : cases) {
    // The factor lives in the global game data and is not an argument of RefineCost, so each case
    // has to store its own before the call.
    g_GameData.m_sPlayerDynamicActivityCoff.m_Factors[0] = c.factor;
    EXPECT_EQ(RefineCost(c.base), c.cost) << c.base << " x " << c.factor;
  }
  // The same 17 x 1.5 once more, now through the page: the last argument of Wear is the base cost,
  // and the label has to show the rounded 26.
  g_GameData.m_sPlayerDynamicActivityCoff.m_Factors[0] = 1.5f;
  Refine()->SetRefineItem(&Wear(5, 0, 0, 17), 0);
  EXPECT_EQ(Label("label_level_attr_1"), "26");
}

TEST_F(RefinePageTest, AnItemAtTheRoleLevelIsRefusedAndOneBelowIsSent) {
  // The role shows level 20; one more level must stay strictly below it.
  const struct {
    // The two columns answer different questions. At level 19 CanRaiseLevel(1) is false, because
    // 19 + 1 is not below 20, yet the button still sends, because 19 itself is below 20. Only at
    // 18 do both agree on yes.
    uint8_t level;
    bool raisesOne;
    bool sent;
  } cases[] = {{20, false, false}, {21, false, false}, {19, false, true}, {18, true, true}};
  for (const auto& c : cases) {
    Refine()->SetRefineItem(&Wear(5, 0, c.level), 0);
    EXPECT_EQ(Refine()->CanRaiseLevel(1), c.raisesOne) << int(c.level);
    // The case before may have left its refusal open in the message box; it has to be closed for
    // this case to log its own.
    ClearLog();
    PressRefine("bt_refine");
    EXPECT_EQ(Sent().size(), c.sent ? 1u : 0u) << int(c.level);
    EXPECT_EQ(Messages(), c.sent ? Log{} : Log{"message 装备强化等级不能超过角色等级！"}) << int(c.level);
    // Each case wears an item with the same id and slot, so the list is emptied to leave no
    // earlier copy beside the next one.
    m_pRole->GetEquipPanel_ItemList().clear();
  }
  // The number of levels is added before the comparison: 17 + 2 = 19 is below 20, while 18 + 2 =
  // 20 is not.
  EXPECT_TRUE(CanRaiseRefineLevel(17, 2, 20));
  EXPECT_FALSE(CanRaiseRefineLevel(18, 2, 20));
}

TEST_F(RefinePageTest, SilverEqualToTheCostIsEnoughAndOneLessAsksForSilver) {
  Refine()->SetRefineItem(&Wear(5, 0, 0, 100), 0);
  const struct {
    // The silver is signed. The case of -100 shows that a debt counts as too little and is not
    // read as a huge unsigned amount.
    long long silver;
    bool sent;
  } cases[] = {{100, true}, {99, false}, {-100, false}};
  for (const auto& c : cases) {
    m_Scene.m_Own.m_CharInfo.m_Currency.m_llMoney = c.silver;
    // The silver is written straight into the player's record, so the page has to be told to
    // redraw the cost before its colour is read.
    Refine()->RefreshCost();
    EXPECT_EQ(CostIsRed(), !c.sent) << c.silver;
    ClearLog();
    PressRefine("bt_refine");
    EXPECT_EQ(Sent().size(), c.sent ? 1u : 0u) << c.silver;
    EXPECT_EQ(Messages(), c.sent ? Log{} : Log{"message 银两不足，无法强化。是否前往财神到进行招财?"});
  }
}

TEST_F(RefinePageTest, TheAttributeLineShowsTheFirstFilledSlot) {
  SGLItemInfo& item = Wear(5, 0);
  // Slot 2 is the first one filled, so the line has to pass over the slots before it. The left
  // label shows the value, 40, and the right one the value after one more level, 40 + 7 = 47.
  item.m_AttrID[2] = 3;
  item.m_AttrValue[2] = 40;
  item.m_AttrGrow[2] = 7;
  Refine()->SetRefineItem(&item, 0);
  EXPECT_EQ(Label("label_now_attr_0"), "40");
  EXPECT_EQ(Label("label_level_attr_0"), "47");
  EXPECT_TRUE(Refine()->GetLabelBMFont("label_now_attr_0")->isVisible());
  // Only the id is emptied; the value 40 and the growth 7 stay in the slot. Both labels must hide
  // all the same, so the id alone decides whether a slot is filled.
  item.m_AttrID[2] = kEmptyAttrID;
  Refine()->SetRefineItem(&item, 0);
  EXPECT_FALSE(Refine()->GetLabelBMFont("label_now_attr_0")->isVisible());
  EXPECT_FALSE(Refine()->GetLabelBMFont("label_level_attr_0")->isVisible());
}

TEST_F(RefinePageTest, TheRequestCarriesTheItemItsPlaceAndTheLineupValue) {
  Wear(4, 0, 3);
  // The eight bytes of the id all differ, so a cut to 32 bits or a swapped byte order would show
  // in the payload. The item worn before it keeps the ring from being the first in the list.
  SGLItemInfo& ring = Wear(0x1122334455667788ULL, 5, 3);
  Refine()->SetRefineItem(&ring, 0);
  PressRefine("bt_refine");
  const std::vector<dialogkit::SSentMsg> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_RefineEquip);
  // The whole payload is compared, so the order and the type of the fields count as much as their
  // values.
  EXPECT_EQ(sent[0].m_Payload, CTagged()
                                   .ULongLong(0x1122334455667788ULL)
                                   .UChar(kItemPanel_Equip)
                                   .UShort(5)
                                   .UChar(GetMyBuddyMng()->GetLineupInfo().GetPosValue(0))
                                   .Get());
}

TEST_F(RefinePageTest, TheWholeSetNeedsTheVipRightAndCostsTheLowestItem) {
  Wear(4, 0, 10, 5000);
  SGLItemInfo& low = Wear(6, 1, 2, 900);
  Wear(7, 2, 2, 50);  // equal level: the first stays the lowest
  // The current item is neither the lowest in level nor equal in cost to the others, so a price
  // taken from the wrong item would show: 10 here against 900 for the lowest.
  SGLItemInfo& current = Wear(8, 3, 5, 10);
  Refine()->SetRefineItem(&current, 0);
  // One coin short of 900. The second item of level 2 costs 50 and the current one 10, so a
  // refusal at 899 can only come from the price of item 6.
  m_Scene.m_Own.m_CharInfo.m_Currency.m_llMoney = 899;
  PressRefine("bt_refineFast");
  EXPECT_EQ(Messages(), Log{"message 银两不足，无法强化一身。是否前往财神到进行招财?"}) << "the lowest item costs 900";
  // With exactly 900 the silver check passes and the VIP check answers, which shows that the
  // silver is looked at first.
  m_Scene.m_Own.m_CharInfo.m_Currency.m_llMoney = 900;
  ClearLog();
  PressRefine("bt_refineFast");
  EXPECT_EQ(Messages(), Log{"message VIP权限不足，无法使用该功能，是否前往提升VIP等级?"});
  EXPECT_TRUE(Sent().empty());
  // The VIP privileges are the UI root's: they open on the page after the
  // player's (VIP 0).
  dialogkit::WatchVipPages(**m_pRoot, [this](int page) { m_Log.push_back("vip page " + std::to_string(page)); });
  m_pFrame->setVisible(true);  // the frame as the page sits in it
  dialogkit::WatchShows(*m_pFrame, [this](bool shown) { m_Log.push_back(shown ? "frame shown" : "frame hidden"); });
  // Only the log is emptied here. ClearLog would also close the VIP question, which must still be
  // open for the OK answer that follows.
  m_Log.clear();
  AnswerOk();
  EXPECT_FALSE(m_pFrame->isVisible()) << "the frame closes for the privileges";
  // The frame's hides and the privileges' pages in order, a repeated hide
  // once.
  Log order;
  // Lines of other kinds are dropped and neighbouring repeats merged, so the check holds the order
  // of hide and page, not the number of hides.
  for (const std::string& line : m_Log) {
    const bool kept = line.rfind("frame ", 0) == 0 || line.rfind("vip ", 0) == 0;
    if (kept && (order.empty() || order.back() != line)) order.push_back(line);
  }
  EXPECT_EQ(order, (Log{"frame hidden", "vip page 1"}));
  // With the right granted, the same press goes through: the item and the 900 silver are unchanged
  // since the refusal.
  g_GameData.m_sVipInfo.m_TypeInfo.m_Privileges[11] = 1;
  PressRefine("bt_refineFast");
  const std::vector<dialogkit::SSentMsg> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_RefineAllEquip);
  EXPECT_EQ(sent[0].m_Payload, CTagged()
                                   .ULongLong(8)
                                   .UChar(kItemPanel_Equip)
                                   .UShort(3)
                                   .UChar(GetMyBuddyMng()->GetLineupInfo().GetPosValue(0))
                                   .Get())
      << "the current item, not " << low.m_ItemID;
}

TEST_F(RefinePageTest, WithEveryItemAtLevelOneHundredTheWholeSetCostsNothing) {
  // Level 120 keeps the role's level from being the reason for a refusal, and the silver of 0
  // would fail against a price of 5000. The request can go out only if items at level 100 add no
  // cost.
  m_Scene.m_Own.m_CharInfo.m_Level = 120;
  m_Scene.m_Own.m_CharInfo.m_Currency.m_llMoney = 0;
  g_GameData.m_sVipInfo.m_TypeInfo.m_Privileges[11] = 1;
  Wear(4, 0, 100, 5000);
  Refine()->SetRefineItem(&Wear(5, 1, 100, 5000), 0);
  PressRefine("bt_refineFast");
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(RefinePageTest, NoItemAnswersBothButtonsWithTheSameRefusal) {
  for (const char* button : {"bt_refine", "bt_refineFast"}) {
    ClearLog();
    PressRefine(button);
    EXPECT_EQ(Messages(), Log{"message 没有可以强化的装备！"}) << button;
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RefinePageTest, TheAnswerShowsTheItemAtItsPositionAndPlaysItsEffectAndSound) {
  uint32_t now = 1000;
  // The sound manager reads its time from this variable, so the test moves the clock by hand. A
  // refused PlayEffect is the proof that the page has just played the same sound.
  CSmSoundMng sounds([&now] { return now; });
  Wear(4, 0, 1);
  SGLItemInfo& ring = Wear(9, 5, 1);
  // The page starts on item 4, so the change to item 9 can only come from the answer.
  Refine()->SetRefineItem(&m_pRole->GetEquipPanel_ItemList().front(), 0);
  ring.m_StrengthenLevel = 2;  // the store already holds the new level
  S_GS_C_RefineEquipRt reply;
  reply.m_Result = 1;
  reply.m_ItemID = 4;  // the id of another item: the position decides
  reply.m_Pos = 5;
  Refine()->OnRefineEquipRt(reply);
  EXPECT_EQ(Refine()->GetItem_Now().m_ItemID, 9u);
  EXPECT_EQ(Label("label_EquipLevel"), "2");
  EXPECT_FALSE(sounds.PlayEffect(CSmUIRefineDlg::kRefineSound, 0.1f)) << "played just now";
  // 200 ms is longer than the 0.1 s gap asked for below, so the next refusal must come from the
  // second answer's own sound and not from the first.
  now += 200;
  // A failed result plays the sound as well; only the effect differs, 96 for result 1 and 97 for
  // result 0.
  reply.m_Result = 0;
  Refine()->OnRefineEquipRt(reply);
  EXPECT_FALSE(sounds.PlayEffect(CSmUIRefineDlg::kRefineSound, 0.1f));
  EXPECT_EQ(m_Scene.m_Effects, (std::vector<int>{96, 97}));
}

// The strengthen page's and the star-up page's item buttons open the item's
// tip view only (no take-off), its top at 558: right of the page (x 480)
// for a worn item, left (x 90) for any other.
TEST_F(RefinePageTest, TheChosenItemsTipIsViewOnlyAndStandsByItsPanel) {
  SGLItemInfo& sword = Wear(5, 0);
  Refine()->SetRefineItem(&sword, 0);
  UpStar()->SetEquip(&sword, 0);
  // The spare is made without being worn, and its panel is then changed to the bag. The panel is
  // what sends the tip to the left side.
  SGLItemInfo spare = Equip(6, 0, 3, "Spare");
  spare.m_Panel = kItemPanel_Bag;
  const struct {
    const char* opener;
    std::function<void()> open;
    float x;
  } cases[] = {
      {"bt_selequip", [&] { Press(Refine(), Refine()->GetMenuItem("bt_selequip")); }, 480},
      {"gol2", [&] { Press(UpStar(), UpStar()->GetMenuItem("gol2")); }, 480},
      {"a bag item", [&] { Refine()->ShowItemTips(spare, nullptr); }, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opener);
    // Hidden before each case, so that a tip left open by the one before cannot pass for this one.
    m_pEquipTip->setVisible(false);
    c.open();
    ASSERT_TRUE(m_pEquipTip->isVisible());
    EXPECT_FALSE(IsShownNode(m_pEquipTip->GetMenuItem("bt_unequip"))) << "view only";
    EXPECT_FALSE(IsShownNode(m_pEquipTip->GetMenuItem("bt_equip")));
    EXPECT_EQ(m_pEquipTip->getPosition().x, c.x);
    // The position is that of the lower edge: y plus the height gives 558, however tall the tip
    // grows with its text.
    EXPECT_EQ(m_pEquipTip->getPosition().y, 558 - m_pEquipTip->getContentSize().height);
  }
}

}  // namespace
}  // namespace roletest
