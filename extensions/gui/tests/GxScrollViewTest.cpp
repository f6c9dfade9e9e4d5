/*
 * Tests a scroll view's dragging, flinging, bounce, pinching, clipping and grid drawing. The
 * fixture shows a 200 × 200 window on 1000 × 1000 of content held in a container, and the
 * container's offset is the state nearly all touch tests read. Offsets run from -800 to 0 on both
 * axes; a drag changes the offset at once, while flings, animated moves and the spring back need
 * frames to run. The drawing tests examine recorded scissor boxes, pixels and a log of drawing
 * steps instead.
 */
#include "extensions/gui/GxScrollView.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gx/input/GxTouch.h"
#include "gx/render/GxDrawingPrimitives.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxMat4.h"
#include "gx/render/GxMatrixStack.h"
#include "gx/scene/GxGridBase.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/GxTouchDriver.h"

namespace {

using gx::GxPoint;
using gx::GxSize;
using gx::extension::GxScrollView;
using gx::extension::GxScrollViewDirection;

// Counts the scroll and zoom calls but keeps each reported distance direction, so a test can tell
// a missing report from a wrong or repeated one.
class DelegateLog : public gx::extension::GxScrollViewDelegate {
 public:
  void scrollViewDidScroll(GxScrollView*) override { ++scrolls; }
  void scrollViewDidZoom(GxScrollView*) override { ++zooms; }
  void scrollViewDistance(bool up) override { distances.push_back(up); }
  int scrolls = 0;
  int zooms = 0;
  std::vector<bool> distances;
};

// Fills its content rectangle with red.
class SolidNode : public gx::GxNode {
 public:
  static SolidNode* create(GxSize size) {
    auto* node = new SolidNode();
    node->setContentSize(size);
    node->autorelease();
    return node;
  }
  // Draws the full rectangle in the node's own coordinates and clips nothing itself, so any part
  // missing on screen was cut by a view around it.
  void draw() override {
    const GxSize& s = getContentSize();
    const GxPoint corners[] = {{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}};
    gx::gxDrawSolidPoly(corners, 4, {1, 0, 0, 1});
  }
};

// A 200 × 200 view at (100, 100) over 1000 × 1000 of content.
class GxScrollViewTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stage.isOpen());
    scene = gx::GxScene::create();
    stage.director()->runWithScene(scene);
    view = GxScrollView::create(GxSize(200, 200));
    // The position is the view's lower left corner, so the window covers (100, 100) to (300, 300).
    view->setPosition(100, 100);
    view->setContentSize(GxSize(1000, 1000));
    view->setDelegate(&log);
    scene->addChild(view);
    stage.frame();
  }

  gx::GxTestStage stage;
  gx::GxScene* scene = nullptr;
  GxScrollView* view = nullptr;
  DelegateLog log;
  gx::test::TouchDriver touches;
};

TEST_F(GxScrollViewTest, InitialisedViewKeepsItsOwnSizeAndMeansTheContainerByContentSize) {
  EXPECT_EQ(view->getViewSize().width, 200);
  // The content size set on the view is that of its container; the window's own size is read
  // through getViewSize.
  EXPECT_EQ(view->getContentSize().width, 1000);
  EXPECT_EQ(view->getContainer()->getContentSize().height, 1000);
  EXPECT_EQ(view->getDirection(), gx::extension::kGxScrollViewDirectionBoth);
  EXPECT_TRUE(view->isBounceable());
  // 200 - 1000 = -800: at this offset the top of the content meets the top of the window. At 0 the
  // bottoms meet.
  EXPECT_EQ(view->minContainerOffset().y, -800);
  // A child goes into the container, placed by its lower-left corner.
  gx::GxNode* child = gx::GxNode::create();
  view->addChild(child);
  EXPECT_EQ(child->getParent(), view->getContainer());
  EXPECT_FALSE(child->isIgnoreAnchorPointForPosition());
  EXPECT_EQ(child->getAnchorPoint().x, 0);
}

// One drag with its settings. The expected offset is read while the finger is still down, so no
// fling or spring back takes part in it.
struct DragCase {
  std::string name;
  bool bounce;
  GxScrollViewDirection direction;
  GxSize content;
  GxPoint startOffset;
  std::vector<GxPoint> moves;  // finger positions after a touch at (150, 150)
  GxPoint expected;
};

class GxScrollViewDragTest : public GxScrollViewTest,
                             public testing::WithParamInterface<DragCase> {};

TEST_P(GxScrollViewDragTest, OffsetAfterMoves) {
  const DragCase& c = GetParam();
  view->setBounceable(c.bounce);
  view->setDirection(c.direction);
  view->setContentSize(c.content);
  // Comes after the bounce setting and the content size, because without bounce the offset is held
  // within bounds that depend on both sizes.
  view->setContentOffset(c.startOffset, false);
  touches.begin(1, 150, 150);
  for (const GxPoint& p : c.moves) touches.move(1, p.x, p.y);
  EXPECT_FLOAT_EQ(view->getContentOffset().x, c.expected.x);
  EXPECT_FLOAT_EQ(view->getContentOffset().y, c.expected.y);
}

constexpr auto kBoth = gx::extension::kGxScrollViewDirectionBoth;
constexpr auto kVertical = gx::extension::kGxScrollViewDirectionVertical;

// The step that passes the threshold scrolls the whole way from the touch, later ones just their
// own length: 20 + 2 + 1 = 23 takes -400 to -377. With bounce, a pull of 100 from offset 0 is held
// at 200 ÷ 5 = 40. Content of 100 in a window of 200 rests at 200 - 100 = 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, GxScrollViewDragTest,
    testing::Values(
        // Below the threshold nothing moves; the second 9 points scroll 18.
        DragCase{"NineThenNine", true, kBoth, {1000, 1000}, {0, -400}, {{150, 159}},
                 {0, -400}},
        DragCase{"NineThenNineMore", true, kBoth, {1000, 1000}, {0, -400}, {{150, 159}, {150, 168}},
                 {0, -382}},
        DragCase{"SmallStepsAfterTheThreshold", true, kBoth, {1000, 1000}, {0, -400},
                 {{150, 170}, {150, 172}, {152, 173}}, {2, -377}},
        // Past the end with bounce: held at a fifth of the view beyond it.
        DragCase{"BounceMargin", true, kBoth, {1000, 1000}, {0, 0}, {{150, 250}}, {0, 40}},
        DragCase{"NoBounceStopsAtTheEnd", false, kBoth, {1000, 1000}, {0, 0}, {{150, 250}},
                 {0, 0}},
        DragCase{"NoBounceStopsAtTheOtherEnd", false, kBoth, {1000, 1000}, {-800, -800},
                 {{100, 100}}, {-800, -800}},
        // Content smaller than the view sits at the top right.
        DragCase{"SmallContent", false, kBoth, {100, 100}, {0, 0}, {{120, 110}}, {100, 100}},
        DragCase{"VerticalOnly", true, kVertical, {1000, 1000}, {0, -400}, {{180, 180}},
                 {0, -370}},
        // A finger that leaves the view passes the threshold but scrolls nothing.
        DragCase{"OutsideTheView", true, kBoth, {1000, 1000}, {0, -400}, {{150, 350}},
                 {0, -400}}),
    [](const testing::TestParamInfo<DragCase>& info) { return info.param.name; });

TEST_F(GxScrollViewTest, FlingKeepsMovingSlowsDownAndStops) {
  // Starts at the lowest offset, which leaves 800 points for the fling before it could meet the
  // other bound.
  view->setContentOffset(GxPoint(0, -800), false);
  touches.drag(1, {150, 150}, {{150, 180}});
  EXPECT_FLOAT_EQ(view->getContentOffset().y, -770);
  stage.frames(2);  // a new schedule first runs on the frame after the next
  EXPECT_FLOAT_EQ(view->getContentOffset().y, -740);  // the whole last step once more
  stage.frame();
  // 30 × 0.95 = 28.5, and -740 + 28.5 = -711.5.
  EXPECT_FLOAT_EQ(view->getContentOffset().y, -711.5f);  // then 0.95 of it each frame
  // The step falls to 1 point or less after 67 steps, so these frames outlast the fling. It rests
  // near -189.3, short of the bound at 0, so no spring back changes the result.
  stage.frames(100);
  const float stopped = view->getContentOffset().y;
  stage.frames(10);
  EXPECT_EQ(view->getContentOffset().y, stopped);
  // Steps of 30 × 0.95^k until one is 1 point or less: 580.7 points in all.
  EXPECT_NEAR(stopped, -770 + 30 * (1 - 0.0321) / 0.05, 0.5);
  // A whole fling gives one report, not one for each frame.
  EXPECT_EQ(log.distances, std::vector<bool>{true});
}

// A list without bounce as wide as its view sits on both x bounds: its fling
// stops on the first tick, after one step.
TEST_F(GxScrollViewTest, AFlingStopsOnTheFirstTickThatSitsOnABound) {
  // With content as wide as the window the lowest x offset is 200 - 200 = 0, the same as the
  // highest, so x always sits on a bound.
  view->setContentSize(GxSize(200, 1000));
  view->setDirection(gx::extension::kGxScrollViewDirectionVertical);
  view->setBounceable(false);
  view->setContentOffset(GxPoint(0, -800), false);
  touches.drag(1, {150, 150}, {{150, 180}});
  EXPECT_FLOAT_EQ(view->getContentOffset().y, -770);
  // A fling that went on would be at -711.5 by the third frame, as in the test above; staying at
  // -740 shows that it stopped after one step.
  stage.frames(3);
  EXPECT_FLOAT_EQ(view->getContentOffset().y, -740);
  EXPECT_EQ(log.distances, std::vector<bool>{true});
}

// An empty reported list means that the delegate must not be called at all, which is expected when
// the last step has no vertical part.
struct FlingCase {
  std::string name;
  GxPoint to;  // from (150, 150), starting at offset (-400, -400)
  std::vector<bool> reported;
};

class GxScrollViewFlingTest : public GxScrollViewTest,
                              public testing::WithParamInterface<FlingCase> {};

TEST_P(GxScrollViewFlingTest, ReportsTheVerticalDirectionOfTheLastStep) {
  view->setContentOffset(GxPoint(-400, -400), false);
  touches.drag(1, {150, 150}, {GetParam().to});
  // A first step of 30 points shrinks to 1 or less within 67 steps, so the fling is over before
  // the log is read.
  stage.frames(120);
  EXPECT_EQ(log.distances, GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GxScrollViewFlingTest,
    testing::Values(FlingCase{"Up", {150, 180}, {true}}, FlingCase{"Down", {150, 120}, {false}},
                    FlingCase{"Sideways", {180, 150}, {}}),
    [](const testing::TestParamInfo<FlingCase>& info) { return info.param.name; });

TEST_F(GxScrollViewTest, ContentDraggedPastItsEndSpringsBack) {
  // Pulls the content 30 points past its end, which is still inside the bounce margin of 40, so
  // the drag is followed in full.
  touches.drag(1, {150, 150}, {{150, 180}});
  EXPECT_FLOAT_EQ(view->getContentOffset().y, 30);
  stage.frames(20);  // the fling leaves the margin, the content moves back in 0.15 s
  EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);
  EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
}

TEST_F(GxScrollViewTest, CancelledDragStartsNoFlingAndTapsDoNotScroll) {
  view->setContentOffset(GxPoint(0, -400), false);
  touches.begin(1, 150, 150);
  touches.move(1, 150, 180);
  // The 30 points already scrolled remain, -400 + 30 = -370, but a cancelled touch must not pass
  // its last step on as a fling.
  touches.cancel(1, 150, 180);
  // A move of (2, 1) is under the drag threshold, so this counts as a tap.
  touches.drag(2, {160, 160}, {{162, 161}});
  // Gives a fling started by mistake time to show itself in the offset.
  stage.frames(10);
  EXPECT_FLOAT_EQ(view->getContentOffset().y, -370);
  EXPECT_FALSE(view->isDragging());
  EXPECT_TRUE(log.distances.empty());
}

// Calls the touch handlers directly, since the answer of gxTouchBegan, whether the view claims the
// finger, is what is tested.
TEST_F(GxScrollViewTest, AThirdFingerIsClaimedAFourthIsRefusedAndOutsideTouchesAreNot) {
  std::vector<gx::GxTouch*> fingers;
  for (int i = 0; i < 5; ++i) {
    auto* touch = new gx::GxTouch();
    // Touch positions count y from the top of the 640 high stage, so 640 - 150 stands for y 150 in
    // the scene.
    touch->setTouchInfo(i, 150.0f + 10 * i, 640 - 150.0f);
    fingers.push_back(touch);
  }
  fingers[4]->setTouchInfo(4, 50, 640 - 50);  // outside the view
  // A refused touch does not count towards the limit: three more fingers are claimed after it.
  EXPECT_FALSE(view->gxTouchBegan(fingers[4], nullptr));
  EXPECT_TRUE(view->gxTouchBegan(fingers[0], nullptr));
  EXPECT_TRUE(view->isDragging());
  EXPECT_TRUE(view->gxTouchBegan(fingers[1], nullptr));
  EXPECT_FALSE(view->isDragging());  // two fingers pinch
  EXPECT_TRUE(view->gxTouchBegan(fingers[2], nullptr));
  EXPECT_FALSE(view->gxTouchBegan(fingers[3], nullptr));
  // Three fingers: a move neither scrolls nor zooms.
  fingers[0]->setTouchInfo(0, 150, 640 - 250);
  // The finger has moved 100 points, far beyond the drag threshold, so the silence comes from the
  // number of fingers and not from too short a move.
  view->gxTouchMoved(fingers[0], nullptr);
  EXPECT_EQ(log.scrolls, 0);
  EXPECT_EQ(log.zooms, 0);
  // The touches were made with new, so the test gives up its own references.
  for (gx::GxTouch* touch : fingers) touch->release();
}

TEST_F(GxScrollViewTest, PinchKeepsTheScaleAtOneAndOnlyNotifies) {
  touches.begin(1, 150, 150);
  touches.begin(2, 200, 200);
  // The fingers' distance doubles from about 70.7 to 141.4, which would double the scale if
  // pinching changed it.
  touches.move(2, 250, 250);
  EXPECT_EQ(view->getZoomScale(), 1.0f);
  EXPECT_EQ(log.zooms, 1);
  view->setZoomScale(1.0f);  // no change: nothing to tell
  EXPECT_EQ(log.zooms, 1);
}

TEST_F(GxScrollViewTest, OffsetsWithAndWithoutBounce) {
  view->setContentOffset(GxPoint(100, -900), false);
  EXPECT_FLOAT_EQ(view->getContentOffset().x, 100);  // bounce: where asked
  view->setBounceable(false);
  // Both values lie outside the range of -800 to 0, so each axis is held separately: 100 becomes 0
  // and -900 becomes -800.
  view->setContentOffset(GxPoint(100, -900), false);
  EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);  // the nearest offset
  EXPECT_FLOAT_EQ(view->getContentOffset().y, -800);
  // The second argument asks for an animated move. The target lies within the bounds, so it is
  // reached unchanged even without bounce.
  view->setContentOffset(GxPoint(-100, -100), true);
  stage.frames(3);
  EXPECT_GT(view->getContentOffset().x, -100);  // still moving
  const int scrollsWhileMoving = log.scrolls;
  stage.frames(12);
  EXPECT_FLOAT_EQ(view->getContentOffset().x, -100);
  EXPECT_GT(scrollsWhileMoving, 3);
  const int scrollsAfter = log.scrolls;
  stage.frames(3);
  EXPECT_EQ(log.scrolls, scrollsAfter);  // reporting stops with the move
}

// Nested clipping

struct ScissorCase {
  // The expected box is in window coordinates, while the inner position is relative to the outer
  // view's container.
  std::string name;
  GxPoint inner;  // position in the outer view's container (the outer is at (100, 100))
  gx::GxGL::ScissorBox innerBox;
};

class GxScrollViewScissorTest : public GxScrollViewTest,
                                public testing::WithParamInterface<ScissorCase> {};

TEST_P(GxScrollViewScissorTest, InnerViewClipsToTheOverlapAndTheOuterClipReturns) {
  GxScrollView* inner = GxScrollView::create(GxSize(100, 100));
  inner->setPosition(GetParam().inner);
  view->addChild(inner);
  // Clears the record so that the boxes counted below belong to one frame.
  gx::GxGL::resetCounts();
  stage.frame();
  // Three boxes in drawing order: the outer clip, the inner one and the outer one again. The check
  // stops the test, since the indexes below need all three.
  ASSERT_EQ(gx::GxGL::scissorBoxCount(), 3u);
  const auto outer = gx::GxGL::scissorBox(0);
  const auto box = gx::GxGL::scissorBox(1);
  const auto restored = gx::GxGL::scissorBox(2);
  EXPECT_EQ((std::vector<int>{outer.x, outer.y, outer.width, outer.height}),
            (std::vector<int>{100, 100, 200, 200}));
  const auto& want = GetParam().innerBox;
  EXPECT_EQ((std::vector<int>{box.x, box.y, box.width, box.height}),
            (std::vector<int>{want.x, want.y, want.width, want.height}));
  EXPECT_EQ((std::vector<int>{restored.x, restored.y, restored.width, restored.height}),
            (std::vector<int>{100, 100, 200, 200}));
  // Starts at 1 so that the test passes only if the query really writes 0, meaning clipping is
  // switched off after the frame.
  int scissorTest = 1;
  gx::GxGL::getIntegerv(GL_SCISSOR_TEST, &scissorTest);
  EXPECT_EQ(scissorTest, 0);
}

// World x is 100 plus the inner x. At 150 the inner view spans 250 to 350 and is cut at 300,
// leaving 50. At 300 it starts at 400, past the outer edge, and the width becomes 0 instead of
// negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, GxScrollViewScissorTest,
    testing::Values(ScissorCase{"Inside", {50, 50}, {150, 150, 100, 100}},
                    ScissorCase{"OutOnTheRight", {150, 50}, {250, 150, 50, 100}},
                    ScissorCase{"OutBelowAndLeft", {-50, -50}, {100, 100, 50, 50}},
                    ScissorCase{"EntirelyOutside", {300, 50}, {400, 150, 0, 100}}),
    [](const testing::TestParamInfo<ScissorCase>& info) { return info.param.name; });

TEST_F(GxScrollViewTest, NestedViewDrawsOnlyInTheOverlap) {
  GxScrollView* inner = GxScrollView::create(GxSize(100, 100));
  inner->setPosition(150, 50);  // world (250, 150): half of it sticks out on the right
  inner->addChild(SolidNode::create(GxSize(100, 100)));
  view->addChild(inner);
  // A black background makes the red channel 0 wherever nothing was drawn.
  gx::GxGL::clearColor(0, 0, 0, 1);
  stage.frame();
  const std::vector<std::uint8_t> pixels = stage.pixels();
  const auto red = [&pixels](int x, int y) {
    return pixels[(static_cast<std::size_t>(639 - y) * 960 + x) * 4];
  };
  // The inner view covers (250, 150) to (350, 250) and the outer one ends at x 300. That puts 275
  // in both, 325 in the inner one alone, and y 260 in the outer one alone.
  EXPECT_EQ(red(275, 200), 255);  // inside both views
  EXPECT_EQ(red(325, 200), 0);    // inside the inner view only
  EXPECT_EQ(red(275, 260), 0);    // above the inner view
}

// Grids

// Notes each step of a grid around a node's drawing.
class StepGrid : public gx::GxGridBase {
 public:
  // The log is borrowed, so it has to outlive the grid.
  StepGrid(std::vector<std::string>* log, bool active) : m_pLog(log), m_bActive(active) {}
  bool isActive() const override { return m_bActive; }
  void beforeDraw() override { m_pLog->push_back("before"); }
  void afterDraw(gx::GxNode* target) override { m_pLog->push_back("after " + target->getName()); }

 private:
  std::vector<std::string>* m_pLog;
  bool m_bActive;
};

// Notes the x offset of the model-view matrix it draws with.
class OffsetProbe : public gx::GxNode {
 public:
  explicit OffsetProbe(std::vector<std::string>* log) : m_pLog(log) {}
  void draw() override {
    // Element 12 of the column-major matrix is the x translation; it is cut to a whole number to
    // keep the log text simple.
    const float x = gx::gxMatrixCurrent(gx::GxMatrixKind::ModelView).m[12];
    m_pLog->push_back("draw at " + std::to_string(static_cast<int>(x)));
  }

 private:
  std::vector<std::string>* m_pLog;
};

// An active grid wraps the view's drawing, which then starts from the root
// of the tree: the ancestors' placement (here the holder's 50) comes first.
TEST_F(GxScrollViewTest, AnActiveGridWrapsTheDrawingFromTheRootDown) {
  gx::GxNode* holder = gx::GxNode::create();
  holder->setPosition(50, 0);
  scene->addChild(holder);
  GxScrollView* inner = GxScrollView::create(GxSize(100, 100));
  inner->setName("inner");
  inner->setPosition(20, 0);
  holder->addChild(inner);
  std::vector<std::string> log;
  auto* probe = new OffsetProbe(&log);
  inner->addChild(probe);
  // The parent keeps the probe after addChild, so the reference from new is given up here.
  probe->release();
  // The same tree is drawn with an inactive and then an active grid, so the difference in the log
  // comes from the grid alone.
  for (const bool active : {false, true}) {
    SCOPED_TRACE(active);
    log.clear();
    auto* grid = new StepGrid(&log, active);
    inner->setGrid(grid);
    grid->release();
    gx::gxMatrixSelect(gx::GxMatrixKind::ModelView);
    gx::gxMatrixPush();
    gx::gxMatrixLoadIdentity();
    // Visiting the inner view directly from an identity matrix leaves out the holder. An inactive
    // grid therefore draws at 20, while an active one starts from the root and draws at 50 + 20 =
    // 70.
    inner->visit();
    gx::gxMatrixPop();
    EXPECT_EQ(log, active ? std::vector<std::string>({"before", "draw at 70", "after inner"})
                          : std::vector<std::string>({"draw at 20"}));
    // Each scissor box pushed during the visit has been popped again, with and without the grid.
    EXPECT_EQ(gx::extension::scissorDepth(), 0);
  }
  // The grid points at this test's local log, so it is removed before the log goes out of scope.
  inner->setGrid(nullptr);
}

}  // namespace
