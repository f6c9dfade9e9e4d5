/*
 * Checks the progress timer node, which shows part of a sprite. The tests set a type, direction,
 * midpoint or percentage and then read the vertices, where the shape's points appear scaled to the
 * sprite's size with matching texture coordinates. Others render the node and look at single
 * pixels and the number of draw calls, or let an action drive the percentage over time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gx/sprites/GxProgressFromTo.h"
#include "gx/sprites/GxProgressTimer.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/tests/SpriteStage.h"

namespace {

using gx::GxPoint;
using gx::GxProgressTimer;
using gx::GxProgressVertex;
using gx::GxRect;
using gx::GxSprite;

// Position and texture coordinates of each vertex.
std::vector<float> layout(const std::vector<GxProgressVertex>& vertices) {
  std::vector<float> values;
  for (const GxProgressVertex& v : vertices) values.insert(values.end(), {v.x, v.y, v.u, v.v});
  return values;
}

class GxProgressTimerTest : public gx::test::SpriteStage {
 protected:
  // A white sprite of 32 × 16 points showing its whole texture.
  GxProgressTimer* timer() {
    return GxProgressTimer::create(
        GxSprite::createWithTexture(solidTexture(32, 16, {255, 255, 255, 255})));
  }
};

TEST_F(GxProgressTimerTest, RadialVerticesLieOnTheSpritesQuad) {
  GxProgressTimer* progress = timer();
  EXPECT_TRUE(progress->getContentSize().equals(gx::GxSize(32, 16)));
  progress->setPercentage(25);
  // Midpoint, top point, top-right corner, hit point on the right edge.
  EXPECT_EQ(layout(progress->getVertexData()),
            (std::vector<float>{16, 8, .5f, .5f, 16, 16, .5f, 0, 32, 16, 1, 0, 32, 8, 1, .5f}));
  progress->setPercentage(100);
  // The full circle has the midpoint, the top point, four corners and the top point again. At 0
  // the midpoint and two equal top points remain.
  EXPECT_EQ(progress->getVertexData().size(), 7u);
  progress->setPercentage(0);
  EXPECT_EQ(progress->getVertexData().size(), 3u);
}

TEST_F(GxProgressTimerTest, ARotatedFrameSwapsTheTextureAxes) {
  GxSprite* sprite = GxSprite::createWithTexture(solidTexture(64, 64, {255, 255, 255, 255}));
  // The frame is 32 × 16 on screen but lies turned in the texture, 16 wide and 32 high.
  sprite->setTextureRect(GxRect(0, 0, 32, 16), true, gx::GxSize(32, 16));
  GxProgressTimer* progress = GxProgressTimer::create(sprite);
  progress->setType(gx::kGxProgressTimerTypeBarFromLeft);
  progress->setBarChangeRate(GxPoint(1, 0));
  progress->setPercentage(50);
  // The bar's right edge at x 16: halfway down the stored picture's 32 rows.
  const std::vector<GxProgressVertex>& v = progress->getVertexData();
  ASSERT_EQ(v.size(), 4u);
  // Vertex 2 is the bar's top right. The screen's top edge lies at stored column 16 and x 16 at
  // stored row 16, so u and v are both 16 / 64 = 0.25.
  EXPECT_EQ((std::vector<float>{v[2].x, v[2].y, v[2].u, v[2].v}),
            (std::vector<float>{16, 16, .25f, .25f}));
}

TEST_F(GxProgressTimerTest, PercentageIsKeptBetween0And100) {
  GxProgressTimer* progress = timer();
  progress->setPercentage(150);
  EXPECT_FLOAT_EQ(progress->getPercentage(), 100);
  progress->setPercentage(-5);
  EXPECT_FLOAT_EQ(progress->getPercentage(), 0);
}

// Changing the type, direction or midpoint reshapes the timer at once, with
// no percentage change needed.
TEST_F(GxProgressTimerTest, AShapeChangeRedrawsAtOnce) {
  GxProgressTimer* progress = timer();
  progress->setPercentage(30);
  progress->setType(gx::kGxProgressTimerTypeBarToRight);
  progress->setBarChangeRate(GxPoint(1, 0));
  // Turning the direction on and off again has to bring back the plain bar, whose left edge is at
  // 0.3 × 32 = 9.6.
  progress->setReverseDirection(true);
  progress->setReverseDirection(false);
  EXPECT_EQ(layout(progress->getVertexData()),
            (std::vector<float>{9.6f, 16, .3f, 0, 9.6f, 0, .3f, 1, 32, 16, 1, 0, 32, 0, 1, 1}));
}

TEST_F(GxProgressTimerTest, ColourAndOpacityAreTheSprites) {
  GxProgressTimer* progress = timer();
  progress->setPercentage(50);
  // The colour is set after the percentage, so it has to reach vertices that already exist.
  progress->setColor({10, 20, 30});
  progress->setOpacity(40);
  EXPECT_EQ(progress->getSprite()->getColor().g, 20);
  EXPECT_EQ(progress->getOpacity(), 40);
  EXPECT_EQ(rgba(progress->getVertexData()[0].colour), (std::vector<int>{10, 20, 30, 40}));
}

TEST_F(GxProgressTimerTest, BarsDrawTheirPartOfTheSprite) {
  GxProgressTimer* progress = timer();
  // With the anchor at the bottom left, screen pixels match the timer's own points. Half of 32 is
  // 16, so x 8 is inside the bar and x 24 outside.
  progress->setAnchorPoint(GxPoint(0, 0));
  progress->setType(gx::kGxProgressTimerTypeBarFromLeft);
  progress->setBarChangeRate(GxPoint(1, 0));
  progress->setPercentage(50);
  Pixels frame = render(progress);
  EXPECT_EQ(gx::GxGL::draws(), 1u);
  EXPECT_EQ(pixel(frame, 8, 8), (std::vector<int>{255, 255, 255, 255}));
  EXPECT_EQ(pixel(frame, 24, 8), (std::vector<int>{0, 0, 0, 0}));

  // Reversed: the two outer parts, the bar's own rectangle left empty.
  progress->setType(gx::kGxProgressTimerTypeBar);
  progress->setMidpoint(GxPoint(0.5f, 0.5f));
  progress->setReverseDirection(true);
  // The counter runs on across renders, so it is cleared to count this one alone.
  gx::GxGL::resetCounts();
  frame = render(progress);
  // The bar spans x 8 to 24. The parts on either side do not touch, so each takes a draw call of
  // its own.
  EXPECT_EQ(gx::GxGL::draws(), 2u);
  EXPECT_EQ(pixel(frame, 4, 8), (std::vector<int>{255, 255, 255, 255}));
  EXPECT_EQ(pixel(frame, 16, 8), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(pixel(frame, 28, 8), (std::vector<int>{255, 255, 255, 255}));
}

TEST_F(GxProgressTimerTest, ProgressFromToDrivesThePercentageAndReverses) {
  GxProgressTimer* progress = timer();
  gx::GxProgressFromTo* down = gx::GxProgressFromTo::create(2, 100, 0);
  down->startWithTarget(progress);
  std::vector<float> seen;
  // The running times are 0, 0.5, 1.5 and 2 s of 2 s, which leaves 100, 75, 25 and 0 percent.
  for (float dt : {0.0f, 0.5f, 1.0f, 0.5f}) {
    down->step(dt);
    seen.push_back(progress->getPercentage());
  }
  EXPECT_EQ(seen, (std::vector<float>{100, 75, 25, 0}));

  // The reverse climbs from 0 to 100 in the same 2 s, so one second in it stands at 50.
  gx::GxFiniteTimeAction* up = down->reverse();
  up->startWithTarget(progress);
  up->step(0);
  up->step(1);
  EXPECT_FLOAT_EQ(progress->getPercentage(), 50);
}

}  // namespace
