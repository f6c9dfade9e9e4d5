// The star-up page: the stars and grade of a star level, the stone, the
// checks before the request, the request and the answer.
#include "game/dialogs/role/CSmUIEquipUpStarDlg.h"

#include <gtest/gtest.h>

#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/tests/StrengthenFixture.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/ui/GUIImage.h"
#include "game/ui/ItemQuality.h"
#include "game/ui/NodeLookup.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrame.h"

namespace roletest {
namespace {

using nettest::CTagged;

// Helpers to put one sword on the role, open it on the page and read what the page shows. Inside
// this class the names Sword and Text hide TipTest::Sword, which makes a bag item, and the layout
// function Text.
class UpStarPageTest : public StrengthenTest {
 protected:
  // A worn sword with a star level; the next level needs stones and silver.
  SGLItemInfo& Sword(unsigned short stars, uint8_t stones = 2, uint32_t fee = 300) {
    // The eight bytes of the id all differ, so a swapped or cut-off byte shows up in the payload
    // of the request. The reference points into the worn list and stays valid only because SetUp
    // reserves room for 16 items.
    SGLItemInfo& item = Wear(0x0102030405060708ULL, 0);
    item.m_StarLevel = stars;
    item.m_StarByte = stones;
    item.m_StarValue3 = fee;
    item.m_AttrID[1] = 1;
    // The page prints this value as the current attribute: 12 appears in lib_zi1 as 攻击 +12.
    item.m_StarValue1 = 12;
    item.m_StarValue2 = 15;
    return item;
  }
  // A label of the page, of its window "xia" or of the stone button.
  std::string Text(const char* name) {
    // The first match wins, from the page down to the button gol4, so a name used at two depths
    // yields the outer label.
    CSmUIXMLBase* lower = UpStar()->GetWindow("xia");
    CSmLabel* label = UpStar()->GetLabel(name);
    if (label == nullptr) label = lower->GetLabel(name);
    if (label == nullptr) label = dynamic_cast<CSmLabel*>(getChildByName(lower->GetMenuItem("gol4"), name));
    return TextOf(label);
  }
  // The picture a star or its background shows: "" when hidden.
  std::string Picture(const std::string& node) {
    gx::GxNode* window = UpStar()->FindWnd(node);
    gx::GxSprite* sprite = GetWindowSprite(window);
    // A window without a sprite counts as hidden too. Only the window's own visible flag is looked
    // at, not those of its parents.
    if (!window->isVisible() || sprite == nullptr) return "";
    for (const std::string& image : StarImages()) {
      gx::GxSpriteFrame* frame = GetGUIImageFrame("set:NewCommon_02 image:" + image);
      // Comparing the origins is enough, since the cuts have one size and each has its own x in
      // the fixture's imageset.
      if (frame != nullptr && frame->getRect().origin.x == sprite->getTextureRect().origin.x &&
          frame->getRect().origin.y == sprite->getTextureRect().origin.y) {
        return image;
      }
    }
    // Visible, but showing none of the star pictures; this differs from the empty string so that a
    // wrong picture is not taken for a hidden star.
    return "?";
  }
  void PressUpStar() { Press(UpStar(), UpStar()->GetWindow("xia")->GetMenuItem("bt_shengpin")); }
};

// A grade spans 14 levels, two for each of seven stars. Level 41 is 2 * 14 + 13: the third grade,
// with six full stars and one half star. Level 42 opens the fourth grade with no stars. From level
// 70 on the page stays at the fifth grade with all seven stars full.
TEST_F(UpStarPageTest, AStarLevelDrawsItsGradeAndSevenStarsOfTwoLevelsEach) {
  const struct {
    unsigned short level;
    const char* grade;
    const char* back;
    // The pictures from the left; stars beyond the end of this list are expected to be hidden.
    std::vector<std::string> stars;
  } cases[] = {
      {0, "一品", "pic_starup_baidi", {}},
      {13, "一品", "pic_starup_baidi",
       {"pic_starup_all_bai", "pic_starup_all_bai", "pic_starup_all_bai", "pic_starup_all_bai",
        "pic_starup_all_bai", "pic_starup_all_bai", "pic_starup_half_bai"}},
      {14, "二品", "pic_starback_2", {}},
      {41, "三品", "pic_starup_landi",
       {"pic_starup_all_lan", "pic_starup_all_lan", "pic_starup_all_lan", "pic_starup_all_lan",
        "pic_starup_all_lan", "pic_starup_all_lan", "pic_starup_half_lan"}},
      {42, "四品", "pic_starup_zidi", {}},
      {70, "五品", "pic_starup_chengdi", std::vector<std::string>(7, "pic_starup_all_cheng")},
      {75, "五品", "pic_starup_chengdi", std::vector<std::string>(7, "pic_starup_all_cheng")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    UpStar()->SetEquip(&Sword(c.level), 0);
    EXPECT_EQ(Text("lb_pinjie"), c.grade);
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(Picture("pic_star_up_" + std::to_string(i)), c.back) << i;
      EXPECT_EQ(Picture("pic_star_" + std::to_string(i)), i < static_cast<int>(c.stars.size()) ? c.stars[i] : "")
          << i;
    }
    // The next case wears a sword with the same id, so the old one has to go first. Clearing a
    // vector keeps its capacity, so the room reserved in SetUp remains.
    m_pRole->GetEquipPanel_ItemList().clear();
  }
  // The label still shows the last case, level 75: 75 / 14 + 1 = 6, hence the colour of quality 6
  // although the name stops at the fifth grade.
  const gx::_gxColor3B top = UpStar()->GetLabel("lb_pinjie")->getColor();
  const gx::_gxColor3B quality6 = GetQualityColor(6);
  EXPECT_TRUE(top.r == quality6.r && top.g == quality6.g && top.b == quality6.b) << "above grade five";
}

// The grade's colour follows the level however high; its name stays 五品.
TEST_F(UpStarPageTest, AStarLevelAboveSeventyTakesTheColourOfItsOwnGrade) {
  // The colour is that of quality level / 14 + 1: 83 gives 5 + 1 = 6, 84 gives 7 and 98 gives 8.
  // Levels 83 and 84 are the two sides of one step.
  const struct {
    unsigned short level;
    unsigned char quality;
  } cases[] = {{83, 6}, {84, 7}, {98, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    UpStar()->SetEquip(&Sword(c.level), 0);
    EXPECT_EQ(Text("lb_pinjie"), "五品");
    const gx::_gxColor3B shown = UpStar()->GetLabel("lb_pinjie")->getColor();
    const gx::_gxColor3B expected = GetQualityColor(c.quality);
    EXPECT_TRUE(shown.r == expected.r && shown.g == expected.g && shown.b == expected.b);
    EXPECT_EQ(Picture("pic_star_6"), "pic_starup_all_cheng");
    m_pRole->GetEquipPanel_ItemList().clear();
  }
}

// Items 31600 are counted below level 42 and items 31601 from level 42 on. The label reads
// held/needed: the stacks of 3 and 4 add up to 7/5, and after the switch the single stone of the
// other kind gives 1/5.
TEST_F(UpStarPageTest, TheStoneSwitchesAtLevelFortyTwoAndItsStacksAreSummed) {
  Stack(30, 0, 31600, 3);
  Stack(31, 1, 31600, 4);
  Stack(32, 2, 31601, 1);
  UpStar()->SetEquip(&Sword(41, 5), 0);
  EXPECT_EQ(Text("lib_mingzi2"), "初级升星石");
  EXPECT_EQ(Text("lib_8"), "7/5");
  EXPECT_EQ(Text("lib_zi1"), "攻击 +12");
  m_pRole->GetEquipPanel_ItemList().clear();
  UpStar()->SetEquip(&Sword(42, 5), 0);
  EXPECT_EQ(Text("lib_mingzi2"), "高级升星石");
  EXPECT_EQ(Text("lib_8"), "1/5");
  // One stone against five needed: the seven stones of the other kind do not count, so the press
  // ends in the shortage message.
  PressUpStar();
  EXPECT_EQ(Messages(), Log{"message 升星石不足，装备升星失败！"});
}

// Several cases break more than one condition at once, so the message shows which check comes
// first. At level 70 with 9 stones needed and no silver, only the full-star message may appear.
TEST_F(UpStarPageTest, TheChecksRunFullStarThenStonesThenSilver) {
  const struct {
    const char* name;
    unsigned short stars;
    uint8_t stones;
    long long silver;
    // Null marks the case that passes the checks and must send a request.
    const char* message;
  } cases[] = {
      {"full star before anything", 70, 9, 0, "装备已经满星了，不能再升星了！"},
      {"only seventy is full", 71, 9, 0, "升星石不足，装备升星失败！"},
      {"stones before silver", 10, 9, 0, "升星石不足，装备升星失败！"},
      {"silver one short", 10, 2, 299, "银两不足，装备升星失败！"},
      {"negative silver", 10, 0, -5, "银两不足，装备升星失败！"},
      {"silver equal to the fee", 10, 2, 300, nullptr},
  };
  // Two stones are held in every case, as only the worn list is cleared in the loop: a need of 2
  // is met and a need of 9 is not.
  Stack(30, 0, 31600, 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_Scene.m_Own.m_CharInfo.m_Currency.m_llMoney = c.silver;
    UpStar()->SetEquip(&Sword(c.stars, c.stones), 0);
    // Cleared after the item is set, so that the log holds only what the press causes.
    ClearLog();
    PressUpStar();
    // Called in the refused cases too: Sent moves its mark past what it has read, so a wrongly
    // sent request is caught in its own case and not in the next.
    const std::vector<dialogkit::SSentMsg> sent = Sent();
    if (c.message != nullptr) {
      EXPECT_EQ(Messages(), Log{std::string("message ") + c.message});
      EXPECT_TRUE(sent.empty());
    } else {
      EXPECT_TRUE(Messages().empty());
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_EquipUpStar);
      // The payload is the tagged item id and nothing more; the stones and the fee are not part of
      // the request.
      EXPECT_EQ(sent[0].m_Payload, CTagged().ULongLong(0x0102030405060708ULL).Get());
    }
    m_pRole->GetEquipPanel_ItemList().clear();
  }
}

// Without a chosen item the cleared record (star level 0, no stones, no
// fee) passes every check: the request names the id with all bits set.
TEST_F(UpStarPageTest, WithoutAChosenItemTheClearedRecordPassesEveryCheck) {
  // With no silver and no stones in the bag, the cleared record still passes because equal amounts
  // are enough: 0 covers a fee of 0 and a need of 0.
  m_Scene.m_Own.m_CharInfo.m_Currency.m_llMoney = 0;
  UpStar()->SetEquip(nullptr, 0);
  PressUpStar();
  EXPECT_TRUE(Messages().empty());
  const std::vector<dialogkit::SSentMsg> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_EquipUpStar);
  EXPECT_EQ(sent[0].m_Payload, CTagged().ULongLong(kNoItemID).Get());
}

// The stone's tip is the item tip, whatever the record copied from the
// equipment says its type is: the stone's name and description, view only,
// beside the stone's slot.
TEST_F(UpStarPageTest, TheStoneSlotOpensTheItemTipWithTheStonesText) {
  // The two levels on either side of the change of stone.
  for (unsigned short stars : {41, 42}) {
    SCOPED_TRACE(stars);
    UpStar()->SetEquip(&Sword(stars), 0);
    // Both tips start in the opposite of the state expected after the press, so a press that does
    // nothing cannot pass.
    m_pItemTip->setVisible(false);
    m_pEquipTip->setVisible(true);
    gx::GxMenuItem* stone = UpStar()->GetWindow("xia")->GetMenuItem("gol4");
    Press(UpStar(), stone);
    EXPECT_FALSE(m_pEquipTip->isVisible()) << "the equipment tips are hidden first";
    ASSERT_TRUE(m_pItemTip->isVisible());
    const bool primary = stars < 42;
    EXPECT_EQ(TextOf(m_pItemTip->GetLabel("label_name")), primary ? "初级升星石" : "高级升星石");
    EXPECT_EQ(TextOf(m_pItemTip->GetLabel("label_description")),
              primary ? "提高装备1-3星品的材料" : "提高装备4-5星品的材料");
    EXPECT_EQ(m_pItemTip->GetItemInfo().m_SalePrice, primary ? 60u : 80u);
    EXPECT_EQ(m_pItemTip->GetItemInfo().m_StrengthenLevel, 0);
    EXPECT_FALSE(IsShownNode(m_pItemTip->GetMenuItem("bt_drop"))) << "view only";
    // The tip stands 90 to the right of the stone's position at the same height. The two positions
    // are compared as they are, without converting between their parents.
    EXPECT_EQ(m_pItemTip->getPosition().x, stone->getPosition().x + 90);
    EXPECT_EQ(m_pItemTip->getPosition().y, stone->getPosition().y);
    m_pRole->GetEquipPanel_ItemList().clear();
  }
}

// The answer finds the worn item by its id and copies the new star values into it. Effect 96 plays
// for a success with a held item, and 97 in the two other cases.
TEST_F(UpStarPageTest, ASuccessUpdatesTheStoresItemAndAFailurePlaysEffectNinetySeven) {
  // Kept as a reference into the worn list, so the checks below read the role's own item and not
  // the page's record.
  SGLItemInfo& sword = Sword(10);
  UpStar()->SetEquip(&sword, 0);
  S_GS_C_EquipUpStarRt reply;
  reply.m_Result = 1;
  reply.m_ItemID = sword.m_ItemID;
  reply.m_StarLevel = 11;
  reply.m_StarValue1 = 15;
  reply.m_StarValue2 = 18;
  reply.m_StarByte = 3;
  reply.m_StarValue3 = 400;
  UpStar()->OnEquipUpStarRt(reply);
  EXPECT_EQ(sword.m_StarLevel, 11);
  EXPECT_EQ(sword.m_StarValue3, 400u);
  EXPECT_EQ(UpStar()->GetEquip().m_StarLevel, 11);
  EXPECT_EQ(Text("lib_zi1"), "攻击 +15");
  reply.m_Result = 0;
  // Level 30 differs from the 11 already stored, so a failure that was applied by mistake would be
  // seen. The item id still matches, which leaves the result as the only reason to refuse.
  reply.m_StarLevel = 30;
  UpStar()->OnEquipUpStarRt(reply);
  EXPECT_EQ(sword.m_StarLevel, 11) << "a failure changes nothing";
  reply.m_Result = 1;
  reply.m_ItemID = 4242;  // not held: only the failure effect
  UpStar()->OnEquipUpStarRt(reply);
  // The scene records each effect as it is added to the UI root, so this checks the order as well
  // as the number of effects.
  EXPECT_EQ(m_Scene.m_Effects, (std::vector<int>{96, 97, 97}));
}

}  // namespace
}  // namespace roletest
