/*
 * Checks the logo's list of frames and then its run on screen under the manual clock. Time moves
 * through Advance alone, which also pumps the kit's main queue, so the end can be pinned to the
 * three-second mark.
 */
#include "account_kit/screens/VelnorAnimationController.h"

#include <gtest/gtest.h>

#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/screens/VelnorLogoAnimation.h"
#include "account_kit/screens/tests/ScreenFixture.h"

namespace {

using LogoAnimation = ScreenFixture;

TEST_F(LogoAnimation, NineteenFramesEndingOnTheTenthEightTimesMore) {
  const auto frames = VelnorLogoAnimation::frames();
  ASSERT_EQ(frames.size(), 19u);
  EXPECT_EQ(frames[0], "VelnorSdkRes.bundle/velnorSDK_anim_logo_0");
  // Indices 10 to 18 are nine entries: picture 10 once in its turn, then eight times more.
  for (size_t i = 10; i < 19; ++i) EXPECT_EQ(frames[i], "VelnorSdkRes.bundle/velnorSDK_anim_logo_10");
}

// Three seconds of logo, then the screen closes, the status in force before
// comes back and the kit goes on.
TEST_F(LogoAnimation, PlaysThreeSecondsThenClosesAndReports) {
  // A status other than 0 makes putting the old one back distinguishable from a plain reset to 0.
  VelnorSdkConfig::defaultSdkConfig().screenStatus = 2;
  ASSERT_TRUE(VelnorAnimationController::present(&m_game));
  const auto stack = VelnorNavigationController::presented().back();
  EXPECT_EQ(stack->navigationBarImage, "VelnorSdkRes.bundle/velnorSDK_nav_bg");
  EXPECT_TRUE(stack->navigationBarHidden);
  auto* animation = dynamic_cast<VelnorAnimationController*>(stack->topViewController());
  ASSERT_NE(animation, nullptr);
  EXPECT_FALSE(animation->userInteractionEnabled);
  struct SCase {
    float width, height;
    float side;
    const char* background;
  };
  // The logo's side is no fixed share of the width: 600 of 1024, 300 of 320 and the full 480 of
  // 480.
  for (const SCase c : {SCase{1024, 768, 600, "landscape"}, SCase{320, 480, 300, "portrait"},
                        SCase{480, 320, 480, "landscape"}}) {
    stack->setViewSize(c.width, c.height);
    EXPECT_EQ(animation->logoSide(), c.side) << c.width;
    EXPECT_EQ(animation->backgroundImage(), std::string("VelnorSdkRes.bundle/velnorSDK_anim_bg_") + c.background);
  }
  Advance(2.9);
  EXPECT_TRUE(stack->isPresented());
  Advance(0.1);
  EXPECT_FALSE(stack->isPresented());
  EXPECT_EQ(m_presenter.events.back(), "AnimationFinish");
  EXPECT_EQ(VelnorSdkConfig::defaultSdkConfig().screenStatus, 2);
}

}  // namespace
