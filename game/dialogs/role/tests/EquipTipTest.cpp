// The equipment tip: its sections and heights, the dragging of its text and
// its actions with the role window's lists.
#include <gtest/gtest.h>

#include "game/dialogs/role/tests/TipFixture.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemQuality.h"

namespace roletest {
namespace {

// Laid out from y = 16 upward: each bar is 4 high and the stars 18, every
// line followed by 3.
constexpr float kBar = 7;

// Shows records on the tip and reads back where the name stands, what the labels say and how far
// the text moves. The name sits above all the sections, so its height is the sum of what was laid
// out below it, and one number tells whether a section added the right lines. The hero is set up
// to fit the sword, and the same tip is shown again and again, which also checks that nothing is
// left over from the last record.
class EquipTipTest : public TipTest {
 protected:
  void SetUp() override {
    TipTest::SetUp();
    AddBuddy(GetMyBuddyMng(), 10, "Hero", 30);
    m_pRole->SetAttrIndex(0);
    m_State.m_Profession = 1;
    m_State.m_Level = 20;
    GetItemCenter()->SetBagSize(32);
  }
  // State 2 is a hole with its gem inlaid, state 1 one without. Attribute 1 with value 15 is what
  // appears as "攻击 +15".
  static SGLEquipGemInfo Gem(uint8_t state, uint8_t element) {
    SGLEquipGemInfo gem;
    gem.m_GemID = 30101;
    gem.m_Byte2 = state;
    gem.m_TextKey = element;
    gem.m_AttrID = 1;
    gem.m_AttrValue = 15;
    return gem;
  }
  CSmLabel* Label(const std::string& name) { return m_pEquipTip->GetCutLabel(name); }
  float NameY() { return Y(Label("label_EquipName")); }
  int ShownStars() {
    int shown = 0;
    for (int i = 0; i < CSmUIEquipTip::kStars; ++i) shown += m_pEquipTip->GetStar(i)->isVisible() ? 1 : 0;
    return shown;
  }
  gx::GxNode* Button(const char* name) { return m_pEquipTip->GetMenuItem(name); }
};

// Heights are compared as a base plus a difference. The plain sword has three bars of 7, stars of
// 18 + 3 and seven lines of text, so its name stands at 16 + 21 + 21 + 7 * kLine, or 58 + 7 *
// kLine.
TEST_F(EquipTipTest, EachSectionAddsItsLinesBelowTheName) {
  // Shown once before measuring, since the label heights are read from a tip that is already laid
  // out.
  m_pEquipTip->ShowItemTip(Sword(), ITEM_TIP_OWN);
  // A line of text and an empty one (the layout's fixed texts are empty here).
  const float kLine = Label("label_equip_level")->getContentSize().height + 3;
  // An empty label has its own height, so it is measured apart from a line with text.
  const float kEmpty = Label("label_equip_limit_2")->getContentSize().height + 3;
  // The plain sword: bar, description, star bar, stars, star labels, bar,
  // one attribute, then level, slot, required level and job.
  const float plain = 16 + kBar + kLine + kBar + 21 + kLine + kBar + kLine + 4 * kLine;
  SGLItemInfo priced = Sword();
  priced.m_Priced = 1;
  SGLItemInfo noAttrs = Sword();
  // An empty ID in the first place drops the attribute's line, but its bar stays: the difference
  // is one line and no bar.
  noAttrs.m_AttrID[0] = kEmptyAttrID;
  SGLItemInfo threeAttrs = Sword();
  // ID 0 counts as an attribute; kEmptyAttrID marks an unused place. That makes three lines, two
  // more than the plain sword.
  threeAttrs.m_AttrID = {1, 3, 0, kEmptyAttrID};
  SGLItemInfo twoGems = Sword();
  twoGems.m_Gems = {Gem(2, 1), Gem(2, 2)};
  SGLItemInfo threeGems = Sword();
  // The hole in state 1 gets no line of its own, but three holes bring in the carving line: one
  // carving line and two gem lines make three.
  threeGems.m_Gems = {Gem(2, 1), Gem(1, 0), Gem(2, 9)};
  SGLItemInfo unidentified = Sword();
  // The bar and one line are lost and gained again, so the name moves by kEmpty - 21 in all.
  unidentified.m_Identified = 1;
  unidentified.m_IdentifyScrollCount = 2;
  SGLItemInfo identified = Sword();
  identified.m_Identified = 1;
  identified.m_IdentifyByte = 1;
  identified.m_IdentifiedAttrs.resize(2);
  identified.m_IdentifiedAttrs[0].m_AttrID = 5;
  identified.m_IdentifiedAttrs[0].m_Value = 8;
  const struct {
    const char* name;
    SGLItemInfo item;
    float extra;
  } cases[] = {
      {"plain", Sword(), 0},
      {"a price", priced, kLine},
      {"no attribute", noAttrs, -kLine},
      {"three attributes", threeAttrs, 2 * kLine},
      {"two gems: bar and two lines", twoGems, kBar + 2 * kLine},
      {"three gems, one not inlaid: bar, carving line and two lines", threeGems, kBar + 3 * kLine},
      {"unidentified: no stars, bar and two lines", unidentified, -(kBar + 21 + kLine) + kBar + kEmpty + kLine},
      {"identified: bar and two lines", identified, kBar + 2 * kLine},
  };
  for (const auto& c : cases) {
    // The rows share one tip, so the row after the unidentified item also shows that the stars
    // return.
    m_pEquipTip->ShowItemTip(c.item, ITEM_TIP_OWN);
    EXPECT_FLOAT_EQ(NameY(), plain + c.extra) << c.name;
    EXPECT_TRUE(m_pEquipTip->isVisible());
  }
}

TEST_F(EquipTipTest, TextsOfTheSections) {
  SGLItemInfo sword = Sword();
  // With a level above 0 the base and the gain stand apart, 100 + 30. At level 0, further down,
  // the same record reads 130: the gain still counts but is added in.
  sword.m_StrengthenLevel = 3;
  sword.m_Gems = {Gem(2, 1), Gem(2, 1)};
  sword.m_StarValue1 = 44;
  m_pEquipTip->ShowItemTip(sword, ITEM_TIP_OWN);
  EXPECT_EQ(TextOf(Label("label_equip_attr_0")), "攻击 100 + 30") << "the gain drawn apart in green";
  EXPECT_EQ(TextOf(Label("label_equip_level")), "强化等级： 3级");
  EXPECT_EQ(TextOf(Label("label_equip_pos")), "装备部位： 武器  ");
  EXPECT_EQ(TextOf(Label("label_equip_levelneed")), "装备等级： 10级");
  EXPECT_EQ(TextOf(Label("label_equip_zhiye")), "职业需求： 战士");
  EXPECT_EQ(TextOf(Label("lab_gem_0")), "攻击 +15");
  EXPECT_EQ(TextOf(Label("lab_wugong")), "攻击 +44");
  EXPECT_FALSE(Label("lab_shuxing")->isVisible()) << "two gems: no carving line";
  EXPECT_TRUE(Label("lab_baoshi")->isVisible());
  EXPECT_EQ(TextOf(Label("label_EquipName")), "Sword");
  // A server's name is text, never colour markup.
  sword.m_strName = "[color=ff0000ff]Red[/color]";
  m_pEquipTip->ShowItemTip(sword, ITEM_TIP_OWN);
  EXPECT_EQ(TextOf(Label("label_EquipName")), "[color=ff0000ff]Red[/color]");
  // Only the level changes here; its label keeps the heading and loses the number.
  sword.m_StrengthenLevel = 0;
  m_pEquipTip->ShowItemTip(sword, ITEM_TIP_OWN);
  EXPECT_EQ(TextOf(Label("label_equip_attr_0")), "攻击 130");
  EXPECT_EQ(TextOf(Label("label_equip_level")), "强化等级： ");
  SGLItemInfo unidentified = Sword();
  unidentified.m_Identified = 1;
  unidentified.m_IdentifyScrollCount = 2;
  m_pEquipTip->ShowItemTip(unidentified, ITEM_TIP_OWN);
  // The count after the star is the number of scrolls from the record.
  EXPECT_EQ(TextOf(Label("label_equip_FaBao_00")), "鉴定卷轴*2");
  EXPECT_EQ(TextOf(Label("label_equip_limit_1")), "未鉴定装备");
  // An unidentified item has no star section, so the grade text must be emptied and not kept from
  // the last sword.
  EXPECT_EQ(TextOf(Label("lab_pinjie")), "");
}

TEST_F(EquipTipTest, StarsFillSevenPlacesPerGradeAndTheGradeNamesItsColour) {
  // The rows fit a step of 14 star levels per grade: 15 is 14 + 1, so grade two with one star, and
  // 42 is 3 * 14, so grade four with none. From 70 on, the name stays at the fifth grade with all
  // seven stars. The colour goes on climbing: 255 / 14 is 18, which gives colour 19.
  const struct {
    unsigned short star;
    int stars;
    const char* grade;
    uint8_t colour;
  } cases[] = {{0, 0, "一品", 1}, {15, 1, "二品", 2}, {42, 0, "四品", 4}, {70, 7, "五品", 6}, {83, 7, "五品", 6},
               {255, 7, "五品", 19}};
  for (const auto& c : cases) {
    SGLItemInfo sword = Sword();
    sword.m_StarLevel = c.star;
    m_pEquipTip->ShowItemTip(sword, ITEM_TIP_VIEW);
    EXPECT_EQ(ShownStars(), c.stars) << c.star;
    // The backs of the places show even when no star is filled, as in the first row.
    EXPECT_TRUE(m_pEquipTip->GetStarBack(6)->isVisible()) << c.star;
    EXPECT_EQ(TextOf(Label("lab_pinjie")), c.grade) << c.star;
    const gx::_gxColor3B want = GetQualityColor(c.colour);
    const gx::_gxColor3B got = Label("lab_pinjie")->getColor();
    EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b) << c.star;
  }
}

TEST_F(EquipTipTest, TheTextWindowDragsBetweenItsBounds) {
  const struct {
    const char* name;
    int mode;
    // The upper bound is 16 lower when the tip has no buttons.
    float maxY;
  } cases[] = {{"buttons", ITEM_TIP_OWN, 0}, {"no buttons", ITEM_TIP_VIEW, -16}};
  for (const auto& c : cases) {
    m_pEquipTip->ShowItemTip(Sword(), c.mode);
    EXPECT_FLOAT_EQ(m_pEquipTip->GetMaxY(), c.maxY) << c.name;
    EXPECT_LE(m_pEquipTip->getContentSize().height, 640) << c.name;
    // The tip stands centred in a height of 640: one 400 high would start at 120.
    EXPECT_FLOAT_EQ(Y(m_pEquipTip), (640 - m_pEquipTip->getContentSize().height) / 2) << c.name;
    gx::GxTouch touch;
    touch.setTouchInfo(0, 150, 320);
    // The moves below belong to this touch, so the test stops if the tip does not take it.
    ASSERT_TRUE(m_pEquipTip->gxTouchBegan(&touch, nullptr));
    touch.setTouchInfo(0, 150, -2000);  // far up
    m_pEquipTip->gxTouchMoved(&touch, nullptr);
    // Text that fits its window can have a lower bound above maxY; the lower bound then wins, and
    // the text stays where it is.
    EXPECT_FLOAT_EQ(Y(m_pEquipTip->GetTextWindow()), std::max(m_pEquipTip->GetMinY(), c.maxY)) << c.name;
    touch.setTouchInfo(0, 150, 4000);  // far down
    // Goes on with the same touch, so the text travels from its upper bound to its lower one in a
    // single move.
    m_pEquipTip->gxTouchMoved(&touch, nullptr);
    EXPECT_FLOAT_EQ(Y(m_pEquipTip->GetTextWindow()), m_pEquipTip->GetMinY()) << c.name;
  }
}

}  // namespace
}  // namespace roletest
