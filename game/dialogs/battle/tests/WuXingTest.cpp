// The five-element rule and the blood-bar action, without a screen.
#include "game/dialogs/battle/WuXing.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/dialogs/battle/CBloodScaleTo.h"
#include "game/ui/CSmUIImageZoom.h"
#include "gx/scene/GxNode.h"

namespace {

// All 36 ordered pairs are tried, so an extra pair fails as well as a lost one. The cycle runs 1,
// 2, 5, 3, 4 and back to 1; direction counts, so 1 restrains 2 but 2 does not restrain 1, and 0
// takes no part.
TEST(WuXing, ExactlyTheFivePairsOfTheCycleRestrain) {
  const std::set<std::pair<int, int>> cycle = {{1, 2}, {2, 5}, {3, 4}, {4, 1}, {5, 3}};
  for (int a = 0; a <= 5; ++a) {
    for (int b = 0; b <= 5; ++b) {
      EXPECT_EQ(CheckWuXingXiangKe(static_cast<uint8_t>(a), static_cast<uint8_t>(b)), cycle.count({a, b}) == 1)
          << a << " against " << b;
    }
  }
}

TEST(WuXing, EachElementRestrainsOneAndOtherValuesNone) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 2}, {2, 5}, {3, 4}, {4, 1}, {5, 3}, {6, 0}, {255, 0}};
  for (const auto& [element, restrained] : cases) {
    EXPECT_EQ(GetWuXingKe(static_cast<uint8_t>(element)), restrained) << element;
  }
  // GetWuXingKe gives 0 for these values, so comparing its result with the second element alone
  // would wrongly find that 6 restrains 0.
  EXPECT_FALSE(CheckWuXingXiangKe(6, 0));
  EXPECT_FALSE(CheckWuXingXiangKe(255, 0));
}

TEST(WuXing, EachElementHasItsPictureAndValuesAboveFiveNone) {
  EXPECT_EQ(GetWuXingImage(0), "set:SceneFight image:pic_none");
  EXPECT_EQ(GetWuXingImage(3), "set:SceneFight image:pic_shui");
  EXPECT_EQ(GetWuXingImage(5), "set:SceneFight image:pic_tu");
  // Above the range the name is empty, while 0 has a picture of its own.
  EXPECT_EQ(GetWuXingImage(6), "");
}

// The action steps by hand: its first step starts the clock at 0.
TEST(BloodScaleTo, MovesTheBarFromItsFactorToTheTargetOverTheDuration) {
  CSmUIImageZoom* bar = CSmUIImageZoom::create();
  bar->retain();
  bar->setZoomScale(1.0f);
  CBloodScaleTo* action = CBloodScaleTo::create(0.3f, 0.25f);
  action->startWithTarget(bar);
  action->step(0.0f);
  EXPECT_FLOAT_EQ(bar->getScale(), 1.0f);
  // Half of the 0.3 s covers half of the way: 1 + (0.25 - 1) × 0.5 = 0.625.
  action->step(0.15f);
  EXPECT_FLOAT_EQ(bar->getScale(), 0.625f);
  action->step(0.15f);
  EXPECT_FLOAT_EQ(bar->getScale(), 0.25f);
  EXPECT_TRUE(action->isDone());
  bar->release();
}

TEST(BloodScaleTo, DoesNothingOnAPlainNode) {
  gx::GxNode* node = gx::GxNode::create();
  node->retain();
  node->setScale(0.8f);
  CBloodScaleTo* action = CBloodScaleTo::create(0.3f, 0.25f);
  action->startWithTarget(node);
  action->step(0.0f);
  // The full duration passes, yet the scale stays 0.8 instead of reaching 0.25: the action changes
  // only a zoom image's factor.
  action->step(0.3f);
  EXPECT_FLOAT_EQ(node->getScale(), 0.8f);
  node->release();
}

}  // namespace
