// The factor badge: its number, its picture, its place on the node, the
// registry of the last badge of each kind, and the walk after 37140.
#include "game/dialogs/activities/CSmUIDynamicActivityCoff.h"
#include "game/dialogs/activities/tests/ActivitiesFixture.h"
#include "game/protocol/PlayerCoffRecords.h"
#include "gx/labels/GxLabelBMFont.h"

namespace activitiestest {
namespace {

// Gives each test a node of 100 by 80 in the scene to carry the badges; the corner positions
// expected below are computed from that size.
class CoffBadgeTest : public ActivitiesTest {
 protected:
  void SetUp() override {
    ActivitiesTest::SetUp();
    m_pNode = gx::GxNode::create();
    m_pNode->setContentSize(gx::GxSize(100, 80));
    m_Stage.Scene()->addChild(m_pNode);
  }
  // The node goes first, with its badges, while the stage of the base fixture still exists.
  void TearDown() override {
    m_pNode->removeFromParentAndCleanup(true);
    ActivitiesTest::TearDown();
  }
  // A new badge of the kind on the node: the kind's registered one.
  CSmUIDynamicActivityCoff* Attach(uint8_t kind) {
    // The badge is looked up in the global registry after attaching. With two badges of one kind
    // this gives the newer, and null if none was registered.
    CSmUIDynamicActivityCoff::AttachTo(m_pNode, kind);
    const auto found = g_DynamicActivityCoffMap.find(kind);
    return found != g_DynamicActivityCoffMap.end() ? found->second : nullptr;
  }
  static std::string Number(CSmUIDynamicActivityCoff* badge) {
    gx::GxLabelBMFont* label = badge->GetLabelBMFont("lbl_right_name_0");
    return label != nullptr ? label->getString() : "<none>";
  }
  // Index 0 is not set here and keeps the record's own value; the walk test fills it in
  // separately.
  static SPlayerCoff Factors(float discount, float multiple) {
    SPlayerCoff factors;
    factors.m_Factors[1] = discount;
    factors.m_Factors[2] = multiple;
    return factors;
  }

  gx::GxNode* m_pNode = nullptr;
};

TEST_F(CoffBadgeTest, DiscountsShowTenthsAndMultiplesTheFactor) {
  CSmUIDynamicActivityCoff* badge = Attach(2);
  ASSERT_NE(badge, nullptr);
  // The factor decides the format, not the badge's kind: this kind 2 badge shows 0.85 as 8.5
  // tenths, yet 1.5 as it is. Whole results drop the decimal, so 0.8 gives "8" and 2.0 gives "2".
  for (const auto& [coff, text] : {std::pair{0.8f, "8"}, {0.85f, "8.5"}, {0.75f, "7.5"}, {2.0f, "2"}, {1.5f, "1.5"}}) {
    badge->SetCoff(coff);
    EXPECT_EQ(Number(badge), text) << coff;
  }
}

TEST_F(CoffBadgeTest, BadgesStartHiddenWithTheirKindsPictureInTheirCorner) {
  CSmUIDynamicActivityCoff* multiple = Attach(2);
  CSmUIDynamicActivityCoff* discount = Attach(1);
  ASSERT_NE(multiple, nullptr);
  ASSERT_NE(discount, nullptr);
  EXPECT_EQ(multiple->getParent(), m_pNode);
  EXPECT_EQ(multiple->getZOrder(), 100);
  EXPECT_FALSE(multiple->isVisible());
  EXPECT_TRUE(Shown(multiple->GetImage("pic_bei")));
  EXPECT_FALSE(Shown(multiple->GetImage("pic_zhe")));
  EXPECT_TRUE(Shown(discount->GetImage("pic_zhe")));
  EXPECT_FALSE(Shown(discount->GetImage("pic_bei")));
  // The 60 by 40 badge of kind 2 is set in from the right edge by half its height, not its width:
  // 100 - 20 = 80, at the node's foot. Kind 1 sits fully inside the upper right corner, at 100 -
  // 60 = 40 and 80 - 40 = 40.
  EXPECT_FLOAT_EQ(multiple->getPositionX(), 100 - 40 / 2);
  EXPECT_FLOAT_EQ(multiple->getPositionY(), 0);
  EXPECT_FLOAT_EQ(discount->getPositionX(), 100 - 60);
  EXPECT_FLOAT_EQ(discount->getPositionY(), 80 - 40);
  CSmUIDynamicActivityCoff::AttachTo(nullptr, 2);
  EXPECT_EQ(g_DynamicActivityCoffMap.at(2), multiple) << "a null node attaches nothing";
}

// A badge starts hidden, shows once its factor passes the threshold, hides
// when the factor is back inside [0.99, 1.01] (an activity over), and keeps
// its state for a factor beyond the other side.
TEST_F(CoffBadgeTest, TheWalkShowsFactorsBeyondTheirThresholdAndHidesThoseBackAtOne) {
  // The badge of kind 0 follows factor 1, not factor 0: kind and factor index are not the same
  // number here. The third row proves it, where factor 0 is 0.5 and the badge still hides because
  // factor 1 is 1.0.
  CSmUIDynamicActivityCoff* discount = Attach(0);
  CSmUIDynamicActivityCoff* multiple = Attach(2);
  // The rows build on each other, as the same two badges go through all of them. The last row
  // expects "8" and "1.5" because 1.2 is no discount and 0.5 no multiple, so both badges keep what
  // the row before gave them. Run alone, that row would find them hidden.
  const struct {
    float refine, discount, multiple;
    bool discountShown, multipleShown;
    const char* discountText;  // null: not checked
    const char* multipleText;
  } cases[] = {
      {1.0f, 0.99f, 1.005f, false, false, nullptr, nullptr},
      {1.0f, 0.8f, 1.5f, true, true, "8", "1.5"},
      {0.5f, 1.0f, 1.0f, false, false, nullptr, nullptr},
      {1.0f, 0.75f, 2.0f, true, true, "7.5", "2"},
      {1.0f, 0.99f, 1.01f, false, false, nullptr, nullptr},
      {1.0f, 0.8f, 1.5f, true, true, "8", "1.5"},
      {1.0f, 1.2f, 0.5f, true, true, "8", "1.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.refine << " " << c.discount << " " << c.multiple);
    SPlayerCoff factors = Factors(c.discount, c.multiple);
    factors.m_Factors[0] = c.refine;
    ShowDynamicActivityCoffBadges(factors);
    EXPECT_EQ(discount->isVisible(), c.discountShown);
    EXPECT_EQ(multiple->isVisible(), c.multipleShown);
    if (c.discountText != nullptr) EXPECT_EQ(Number(discount), c.discountText);
    if (c.multipleText != nullptr) EXPECT_EQ(Number(multiple), c.multipleText);
  }
}

TEST_F(CoffBadgeTest, ASecondBadgeOfAKindReplacesTheFirstAndAGoneBadgeLeavesTheRegistry) {
  // Both badges stay children of the node, but the registry has one place per kind. The walk
  // therefore reaches the second and leaves the first hidden, as it started.
  CSmUIDynamicActivityCoff* first = Attach(2);
  CSmUIDynamicActivityCoff* second = Attach(2);
  EXPECT_EQ(g_DynamicActivityCoffMap.at(2), second);
  ShowDynamicActivityCoffBadges(Factors(1.0f, 1.5f));
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(second->isVisible());
  EXPECT_EQ(first->getParent(), m_pNode);
  // Removing the children may not destroy the badges at once, since the autorelease pool can still
  // hold them. The registry is checked after a frame for that reason.
  m_pNode->removeAllChildrenWithCleanup(true);
  m_Stage.Stage().frame();  // the autorelease pool lets go of them
  EXPECT_EQ(g_DynamicActivityCoffMap.count(2), 0u);
  // Walks a registry whose badges are gone. An entry left behind would be a dangling pointer here.
  ShowDynamicActivityCoffBadges(Factors(0.5f, 3.0f));
}

}  // namespace
}  // namespace activitiestest
