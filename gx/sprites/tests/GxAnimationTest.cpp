/*
 * Checks how animations of sprite frames are timed, copied, played and reversed. The fixture cuts
 * 8-point cells out of one 64 × 8 texture, and a helper drives an action by hand and works out
 * from the sprite's texture rect which cell is showing. Playing is therefore compared as lists of
 * cell numbers, with nothing drawn. An action is started on a sprite, stepped by 0, then stepped
 * by dt until it is done.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gx/base/GxArray.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/sprites/GxAnimate.h"
#include "gx/sprites/GxAnimation.h"
#include "gx/sprites/GxAnimationCache.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrame.h"
#include "gx/sprites/tests/SpriteStage.h"

namespace {

using gx::GxAnimate;
using gx::GxAnimation;
using gx::GxAnimationFrame;
using gx::GxArray;
using gx::GxRect;
using gx::GxSprite;
using gx::GxSpriteFrame;

class GxAnimationTest : public gx::test::SpriteStage {
 protected:
  void SetUp() override {
    SpriteStage::SetUp();
    m_pTexture = solidTexture(64, 8, {255, 255, 255, 255});
  }

  // Frame i shows the 8 × 8 cell at x = 8i.
  GxArray* spriteFrames(int count) {
    GxArray* frames = GxArray::create();
    // The texture holds eight cells, so a count above 8 would give rects starting beyond its right
    // edge.
    for (int i = 0; i < count; ++i) {
      frames->addObject(GxSpriteFrame::createWithTexture(m_pTexture, GxRect(8.0f * i, 0, 8, 8)));
    }
    return frames;
  }
  // Cells the sprite shows after each step of dt, from the first step (0) on,
  // until the action is done; -1 for the sprite's own picture.
  static std::vector<int> shownCells(GxSprite* sprite, GxAnimate* animate, float dt) {
    std::vector<int> cells;
    animate->startWithTarget(sprite);
    // The first pass steps by 0 and later ones by dt, which must be above 0 for the loop to end.
    // isDone is read before each step, so the step that finishes the action is recorded too.
    for (float step = 0; !animate->isDone(); step = dt) {
      animate->step(step);
      const GxRect& rect = sprite->getTextureRect();
      // A rect 8 wide is taken as a cell, so x = 24 gives 3. Sprites in these tests start with a
      // wider rect, which gives -1.
      cells.push_back(rect.size.width == 8 ? static_cast<int>(rect.origin.x / 8) : -1);
    }
    return cells;
  }

  gx::GxTexture2D* m_pTexture = nullptr;
};

TEST_F(GxAnimationTest, DurationComesFromTheDelayUnits) {
  // Four frames of one unit each make 4 units, and 4 × 0.1 s is 0.4 s.
  GxAnimation* even = GxAnimation::createWithSpriteFrames(spriteFrames(4), 0.1f);
  EXPECT_FLOAT_EQ(even->getTotalDelayUnits(), 4);
  EXPECT_FLOAT_EQ(even->getDuration(), 0.4f);
  EXPECT_EQ(even->getLoops(), 1u);

  GxArray* frames = GxArray::create();
  GxArray* sprites = spriteFrames(3);
  const float units[] = {1, 2, 1};
  for (unsigned i = 0; i < 3; ++i) {
    frames->addObject(GxAnimationFrame::create(
        static_cast<GxSpriteFrame*>(sprites->objectAtIndex(i)), units[i], nullptr));
  }
  // The units 1 + 2 + 1 at 0.05 s each give 0.2 s. The animation's duration covers one loop, while
  // the action's covers both, 0.4 s.
  GxAnimation* uneven = GxAnimation::create(frames, 0.05f, 2);
  EXPECT_FLOAT_EQ(uneven->getDuration(), 0.2f);
  EXPECT_FLOAT_EQ(GxAnimate::create(uneven)->getDuration(), 0.4f);
}

TEST_F(GxAnimationTest, ACopiedFrameHasItsOwnSpriteFrameAndUserInfo) {
  auto* info = gx::GxDictionary::create();
  info->setObject(gx::GxString::create("v"), "k");
  GxAnimationFrame* frame = GxAnimationFrame::create(
      static_cast<GxSpriteFrame*>(spriteFrames(2)->objectAtIndex(1)), 2, info);
  auto* copy = static_cast<GxAnimationFrame*>(frame->copy());
  // The copy has its own sprite frame object, but that object still points at the same texture.
  EXPECT_NE(copy->getSpriteFrame(), frame->getSpriteFrame());
  EXPECT_TRUE(copy->getSpriteFrame()->getRect().equals(frame->getSpriteFrame()->getRect()));
  EXPECT_EQ(copy->getSpriteFrame()->getTexture(), m_pTexture);
  EXPECT_FLOAT_EQ(copy->getDelayUnits(), 2);
  EXPECT_NE(copy->getUserInfo(), info);
  EXPECT_EQ(copy->getUserInfo()->count(), 1u);
  // The test owns the reference that copy() returned and has to give it back.
  copy->release();
}

struct PlayCase {
  const char* name;
  unsigned loops;
  float dt;
  std::vector<int> cells;
};

class AnimatePlays : public GxAnimationTest, public testing::WithParamInterface<PlayCase> {};

// Four frames of 0.125 s.
TEST_P(AnimatePlays, EveryFrameOnePerUpdate) {
  // 0.125 is exact in binary, so the summed steps land exactly on the frame borders.
  GxAnimation* animation = GxAnimation::createWithSpriteFrames(spriteFrames(4), 0.125f);
  animation->setLoops(GetParam().loops);
  GxSprite* sprite = GxSprite::createWithTexture(m_pTexture, GxRect(0, 0, 16, 8));
  EXPECT_EQ(shownCells(sprite, GxAnimate::create(animation), GetParam().dt), GetParam().cells);
}

// Four frames last 0.5 s. In steps of 0.125 s the fifth step finishes the action and shows cell 3
// again. In steps of 0.2 s the third comes at 0.4 s, which by the clock belongs to cell 3, yet
// cell 2 is expected because an update moves on by one frame at most.
INSTANTIATE_TEST_SUITE_P(
    Steps, AnimatePlays,
    testing::Values(PlayCase{"FrameByFrame", 1, 0.125f, {0, 1, 2, 3, 3}},
                    // Frame times longer than a frame still show each frame.
                    PlayCase{"LongFrameTimes", 1, 0.2f, {0, 1, 2, 3}},
                    PlayCase{"TwoLoops", 2, 0.125f, {0, 1, 2, 3, 0, 1, 2, 3, 3}}),
    [](const testing::TestParamInfo<PlayCase>& info) { return info.param.name; });

TEST_F(GxAnimationTest, NextFrameCountsFromTheStart) {
  GxAnimate* animate =
      GxAnimate::create(GxAnimation::createWithSpriteFrames(spriteFrames(3), 0.1f));
  GxSprite* sprite = GxSprite::createWithTexture(m_pTexture);
  animate->startWithTarget(sprite);
  EXPECT_EQ(animate->GetNextFrame(), 0);
  animate->step(0);
  EXPECT_EQ(animate->GetNextFrame(), 1);
  animate->step(0.1f);
  // Starting again after two shown frames has to reset the index, or the second run would begin in
  // the middle.
  animate->startWithTarget(sprite);
  EXPECT_EQ(animate->GetNextFrame(), 0);
}

TEST_F(GxAnimationTest, TheOriginalFrameComesBackWhenAsked) {
  GxAnimation* animation = GxAnimation::createWithSpriteFrames(spriteFrames(2), 0.1f);
  animation->setRestoreOriginalFrame(true);
  GxSprite* sprite = GxSprite::createWithTexture(m_pTexture, GxRect(0, 0, 16, 8));
  GxAnimate* animate = GxAnimate::create(animation);
  EXPECT_EQ(shownCells(sprite, animate, 0.1f), (std::vector<int>{0, 1, 1}));
  // The last cell is still showing when the action is done; it is stop() that puts the 16-wide
  // rect back.
  animate->stop();
  EXPECT_TRUE(sprite->getTextureRect().equals(GxRect(0, 0, 16, 8)));
}

TEST_F(GxAnimationTest, TheReverseShowsTheFramesBackwards) {
  GxAnimate* animate =
      GxAnimate::create(GxAnimation::createWithSpriteFrames(spriteFrames(3), 0.125f));
  auto* reverse = static_cast<GxAnimate*>(animate->reverse());
  GxSprite* sprite = GxSprite::createWithTexture(m_pTexture);
  // The list ends with cell 0 twice because the step that reaches the full 0.375 s is recorded as
  // well.
  EXPECT_EQ(shownCells(sprite, reverse, 0.125f), (std::vector<int>{2, 1, 0, 0}));
  EXPECT_FLOAT_EQ(reverse->getDuration(), animate->getDuration());
}

TEST_F(GxAnimationTest, TheCacheHoldsNoAnimationByDefault) {
  EXPECT_EQ(gx::GxAnimationCache::sharedAnimationCache()->animationByName("walk"), nullptr);
}

}  // namespace
