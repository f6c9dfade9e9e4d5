/*
 * Runs a director on a test stage whose clock and frames the tests advance themselves, and checks
 * what a frame does and in which order. A frame updates the running scene, then takes over a scene
 * handed to runWithScene, then draws, and empties the autorelease pool at its end. Recorder nodes
 * write life-cycle calls and draws to a log that is compared with the expected order. Calling end
 * only asks for the teardown; the next mainLoop carries it out and drops the director, the shared
 * caches and the GL surface. Other tests cover the statistics labels, coordinate conversion, the
 * viewport and type name hashing.
 */
#include "gx/scene/GxDirector.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gx/base/GxTypeInfo.h"
#include "gx/input/EGLTouchDelegate.h"
#include "gx/input/GxTouch.h"
#include "gx/labels/GxBMFontConfiguration.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/platform/linux/GxEGLView.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxTextureCache.h"
#include "gx/scene/GxScene.h"
#include "gx/sprites/GxAnimationCache.h"
#include "gx/sprites/GxSpriteFrameCache.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/Probe.h"

namespace {

using gx::GxDirector;
using gx::GxNode;
using gx::GxScene;
using gx::GxTestStage;

// A node that logs its life-cycle calls and draws, and records the frame times
// its update receives.
class Recorder : public GxNode {
 public:
  // The log is borrowed and must outlive the node, whose exit and cleanup write to it.
  Recorder(std::vector<std::string>* log, std::string name) : m_log(log), m_name(std::move(name)) {}
  void onEnter() override {
    GxNode::onEnter();
    m_log->push_back(m_name + " enter");
  }
  void onEnterTransitionDidFinish() override {
    GxNode::onEnterTransitionDidFinish();
    m_log->push_back(m_name + " entered");
  }
  void onExit() override {
    m_log->push_back(m_name + " exit");
    GxNode::onExit();
  }
  void cleanup() override {
    m_log->push_back(m_name + " cleanup");
    GxNode::cleanup();
  }
  void draw() override { m_log->push_back(m_name + " draw"); }
  void update(float dt) override {
    times.push_back(dt);
    // The time is stored before the hook runs, so a hook that switches scenes still leaves this
    // frame counted.
    if (onUpdate) {
      onUpdate();
    }
  }

  std::vector<float> times;
  std::function<void()> onUpdate;

 private:
  std::vector<std::string>* m_log;
  std::string m_name;
};

// A scene holding one recorder, which is scheduled for per-frame updates.
GxScene* sceneWith(Recorder** recorder, std::vector<std::string>* log, const std::string& name) {
  GxScene* scene = GxScene::create();
  *recorder = new Recorder(log, name);
  // The scene takes its own reference, so the release that follows drops the creator's and leaves
  // the scene as owner. The pointer handed back is good while the scene lives.
  scene->addChild(*recorder);
  (*recorder)->release();
  (*recorder)->scheduleUpdate();
  return scene;
}

class GxDirectorTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(stage.isOpen()); }
  std::vector<std::string> log;  // outlives the stage, whose end logs exits
  GxTestStage stage;
};

TEST_F(GxDirectorTest, RunsFramesWithTheClockTimes) {
  Recorder* recorder = nullptr;
  stage.director()->runWithScene(sceneWith(&recorder, &log, "a"));
  // 1/32 is exact in binary, so the recorded float times can be compared for equality.
  stage.frames(3, 1.0 / 32);
  // The scene enters after the first frame's update; it updates from the second.
  EXPECT_EQ(recorder->times, (std::vector<float>{1.0f / 32, 1.0f / 32}));
  EXPECT_EQ(stage.director()->getTotalFrames(), 3u);
  EXPECT_EQ(log.front(), "a enter");
  EXPECT_EQ(std::count(log.begin(), log.end(), "a draw"), 3);
}

TEST_F(GxDirectorTest, FramesWithoutDrawingRunUpdatesAndSceneSwitchesButDrawNothing) {
  Recorder* first = nullptr;
  Recorder* second = nullptr;
  GxDirector* director = stage.director();
  director->runWithScene(sceneWith(&first, &log, "a"));
  director->setDrawing(false);
  stage.frames(2, 1.0 / 32);
  GxScene* next = sceneWith(&second, &log, "b");
  // The director takes the scene over in a later frame; this reference keeps the pointer good for
  // the comparison below.
  next->retain();
  director->runWithScene(next);
  stage.frames(2, 1.0 / 32);
  EXPECT_EQ(director->getRunningScene(), next);
  // The first scene updates in frames 2 and 3, the second from frame 4.
  EXPECT_EQ(first->times.size(), 2u);
  EXPECT_EQ(second->times.size(), 1u);
  EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a entered", "a exit", "b enter", "b entered"}));
  EXPECT_EQ(director->getTotalFrames(), 4u);

  director->setDrawing(true);
  stage.frame(1.0 / 32);
  EXPECT_EQ(log.back(), "b draw");
  next->release();
}

// The speed grows linearly from the factor to 1 over the duration, with the current frame's time
// already counted. Second row: 0.5 + 0.5 * 0.1 / 2 = 0.525, times 0.1 gives 0.0525. Durations of
// zero or below leave the speed normal.
TEST_F(GxDirectorTest, SlowMotionRampsBackToNormalSpeed) {
  struct Case {
    float duration, factor;
    double frame;
    float expected;
  };
  const Case cases[] = {
      {3.0f, 0.05f, 1.0 / 60, 1.0f / 60 * (0.05f + 0.95f * (1.0f / 60) / 3)},
      {2.0f, 0.5f, 0.1, 0.0525f},
      {0.0f, 0.5f, 0.1, 0.1f},
      {-1.0f, 0.5f, 0.1, 0.1f},
  };
  Recorder* recorder = nullptr;
  stage.director()->runWithScene(sceneWith(&recorder, &log, "a"));
  stage.frame();
  for (const Case& c : cases) {
    // A new call restarts the ramp from zero elapsed time, so the rows do not depend on one
    // another.
    stage.director()->SetSlowCamara(c.duration, c.factor);
    stage.frame(c.frame);
    EXPECT_NEAR(stage.director()->getDeltaTime(), c.expected, 1e-6) << c.duration;
  }

  // Half-way through a 3 s ramp from 0.05 frames run at 0.525 of their length;
  // once 3 s of real time have passed the speed is normal again.
  stage.director()->SetSlowCamara(3.0f, 0.05f);
  stage.frame(1.5);
  EXPECT_NEAR(stage.director()->getDeltaTime(), 1.5 * 0.525, 1e-5);
  // Brings the real time to 1.5 + 1.5 = 3 s, so the next frame runs at its full length.
  stage.frame(1.5);
  stage.frame(0.25);
  EXPECT_NEAR(stage.director()->getDeltaTime(), 0.25, 1e-6);
}

TEST_F(GxDirectorTest, PauseStopsUpdatesButKeepsDrawingAndResumeMeasuresFromResuming) {
  Recorder* recorder = nullptr;
  GxDirector* director = stage.director();
  director->runWithScene(sceneWith(&recorder, &log, "a"));
  director->setAnimationInterval(1.0 / 30);
  // The scene enters after the first frame's update, so two frames leave one recorded time, the
  // count that must still stand after the paused frames.
  stage.frames(2);
  director->pause();
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 0.25);
  log.clear();
  stage.frames(2, 0.25);
  EXPECT_EQ(recorder->times.size(), 1u);
  EXPECT_EQ(log, (std::vector<std::string>{"a draw", "a draw"}));

  stage.clock().advance(5.0);  // inactive for a while
  director->resume();
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 30);
  // Time is measured from the resume, so the update gets 0.02 and not the 5 s that went by before
  // it.
  stage.frame(0.02);
  ASSERT_EQ(recorder->times.size(), 2u);
  EXPECT_FLOAT_EQ(recorder->times.back(), 0.02f);
}

TEST_F(GxDirectorTest, SceneSetDuringTheUpdateRunsInTheSameFrame) {
  Recorder* first = nullptr;
  Recorder* second = nullptr;
  GxDirector* director = stage.director();
  director->runWithScene(sceneWith(&first, &log, "a"));
  stage.frame();
  GxScene* next = sceneWith(&second, &log, "b");
  next->retain();
  // The call only notes the next scene; the switch waits until the update is over, so the recorder
  // is not taken away while its own hook runs.
  first->onUpdate = [director, next] { director->runWithScene(next); };
  log.clear();
  stage.frame();
  EXPECT_EQ(director->getRunningScene(), next);
  // The outgoing scene gets no cleanup; the new one enters and draws at once.
  EXPECT_EQ(log, (std::vector<std::string>{"a exit", "b enter", "b entered", "b draw"}));
  next->release();
}

TEST_F(GxDirectorTest, ObjectsAutoreleasedDuringAFrameDieAtItsEnd) {
  std::vector<std::string> deaths;
  Recorder* recorder = nullptr;
  stage.director()->runWithScene(sceneWith(&recorder, &log, "a"));
  stage.frame();
  recorder->onUpdate = [&deaths, recorder] {
    recorder->onUpdate = nullptr;
    (new gx::test::Probe(&deaths, "temp"))->autorelease();
  };
  stage.frame();
  // The pool is emptied at the end of the frame, so an object autoreleased in the update is gone
  // by the time frame returns.
  EXPECT_EQ(deaths, (std::vector<std::string>{"temp"}));
}

TEST_F(GxDirectorTest, ClearedFrameHasTheClearColour) {
  Recorder* recorder = nullptr;
  stage.director()->runWithScene(sceneWith(&recorder, &log, "a"));
  gx::GxGL::clearColor(0.2f, 0.4f, 0.6f, 1.0f);
  stage.frame();
  const std::vector<std::uint8_t> pixels = stage.pixels();
  ASSERT_EQ(pixels.size(), 960u * 640u * 4u);
  // The first, middle and last pixel; half the size is a multiple of 4, so the middle offset
  // starts a pixel. A component of 0.2 reads back as 0.2 * 255 = 51.
  for (std::size_t at : {std::size_t{0}, pixels.size() / 2, pixels.size() - 4}) {
    EXPECT_EQ((std::vector<int>{pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]}),
              (std::vector<int>{51, 102, 153, 255}));
  }
}

TEST_F(GxDirectorTest, EndPurgesAtTheNextLoop) {
  Recorder* recorder = nullptr;
  stage.director()->runWithScene(sceneWith(&recorder, &log, "a"));
  stage.frame();
  // Held here only to watch the purge drop the shared cache's reference.
  gx::GxTextureCache* textures = gx::GxTextureCache::sharedTextureCache();
  textures->retain();
  stage.director()->end();
  // The entries checked below are logged after this clear, which shows that end itself tears
  // nothing down. Unlike a scene switch, the teardown also cleans the scene up.
  log.clear();
  stage.director()->mainLoop();
  EXPECT_EQ(log, (std::vector<std::string>{"a exit", "a cleanup"}));
  EXPECT_FALSE(GxDirector::hasSharedDirector());
  EXPECT_EQ(textures->retainCount(), 1u);
  textures->release();
  EXPECT_EQ(gx::GxGLSurface::shared(), nullptr);
}

// Counts the touches the view reports as begun.
struct BeganCounter : gx::EGLTouchDelegate {
  // Counts calls, not the touches in a set; the test below sends one touch per call.
  int began = 0;
  void touchesBegan(gx::GxSet*, gx::GxEvent*) override { ++began; }
  void touchesMoved(gx::GxSet*, gx::GxEvent*) override {}
  void touchesEnded(gx::GxSet*, gx::GxEvent*) override {}
  void touchesCancelled(gx::GxSet*, gx::GxEvent*) override {}
};

TEST_F(GxDirectorTest, EndLetsGoOfTheTouchesThatAreDown) {
  stage.director()->runWithScene(GxScene::create());
  stage.frame();
  // The view outlives the director, so the id of a finger that is down would stay behind unless
  // the teardown clears it.
  gx::GxEGLView* view = gx::GxEGLView::sharedOpenGLView();
  const std::int64_t id = 7;
  float x = 100, y = 100;
  view->handleTouchesBegin(1, &id, &x, &y);
  stage.director()->end();
  stage.director()->mainLoop();
  view->handleTouchesEnd(1, &id, &x, &y);  // the dispatcher died with the director
  // The same finger down again is a new touch for whoever listens now.
  BeganCounter counter;
  view->setTouchDelegate(&counter);
  view->handleTouchesBegin(1, &id, &x, &y);
  EXPECT_EQ(counter.began, 1);
  // Takes the finger off the shared view again; the delegate is reset after it because the counter
  // dies with this scope.
  view->handleTouchesCancel(1, &id, &x, &y);
  view->setTouchDelegate(nullptr);
}

TEST_F(GxDirectorTest, EndEmptiesTheCachesAboveItThatWereMade) {
  stage.director()->runWithScene(GxScene::create());
  stage.frame();
  gx::GxSpriteFrameCache* frames = gx::GxSpriteFrameCache::sharedSpriteFrameCache();
  gx::GxAnimationCache* animations = gx::GxAnimationCache::sharedAnimationCache();
  frames->retain();
  animations->retain();
  stage.director()->end();
  stage.director()->mainLoop();
  EXPECT_EQ(frames->retainCount(), 1u);
  EXPECT_EQ(animations->retainCount(), 1u);
  frames->release();
  animations->release();
}

// The purge callbacks below capture nothing, so they reach the test's list through this pointer.
std::vector<std::string>* g_purged = nullptr;

TEST_F(GxDirectorTest, RegisteredCachesEmptyByRankWhateverTheOrderOfRegistering) {
  using gx::GxCachePurgeRank;
  std::vector<std::string> purged;
  g_purged = &purged;
  GxDirector::registerCachePurge(GxCachePurgeRank::SpriteFrames, [] { g_purged->push_back("frames"); });
  GxDirector::registerCachePurge(GxCachePurgeRank::BitmapFonts, [] { g_purged->push_back("fonts"); });
  GxDirector::registerCachePurge(GxCachePurgeRank::Animations, [] { g_purged->push_back("animations"); });
  stage.director()->runWithScene(GxScene::create());
  stage.frame();
  stage.director()->end();
  stage.director()->mainLoop();
  EXPECT_EQ(purged, (std::vector<std::string>{"fonts", "animations", "frames"}));
  // The caches register themselves again only when made again.
  GxDirector::registerCachePurge(GxCachePurgeRank::SpriteFrames,
                                 &gx::GxSpriteFrameCache::purgeSharedSpriteFrameCache);
  GxDirector::registerCachePurge(GxCachePurgeRank::BitmapFonts, &gx::FNTConfigRemoveCache);
  GxDirector::registerCachePurge(GxCachePurgeRank::Animations,
                                 &gx::GxAnimationCache::purgeSharedAnimationCache);
  // Reset after the real functions are registered again, since the test's own callbacks would
  // dereference a null pointer in the next teardown.
  g_purged = nullptr;
}

TEST_F(GxDirectorTest, ConvertsViewPointsToGLAndKnowsItsSizes) {
  GxDirector* director = stage.director();
  // y is flipped against the window height, 640 - 0 = 640, while x stays.
  const gx::GxPoint gl = director->convertToGL(gx::GxPoint(10, 0));
  EXPECT_EQ(gl.x, 10);
  EXPECT_EQ(gl.y, 640);
  // The factor changes the size in pixels, 960 * 0.5 = 480, and leaves the size in points alone.
  director->setContentScaleFactor(0.5f);
  EXPECT_EQ(director->getWinSizeInPixels().width, 480);
  EXPECT_EQ(director->getWinSize().height, 640);
}

TEST_F(GxDirectorTest, ProjectionViewportFollowsTheDesignResolution) {
  gx::GxEGLView* view = gx::GxEGLView::sharedOpenGLView();
  view->setFrameSize(1136, 640);
  // The whole design area must fit: the smaller of 1136 / 960 and 640 / 640 is 1, so it stays 960
  // wide and the spare width is split, (1136 - 960) / 2 = 88 on the left.
  view->setDesignResolutionSize(960, 640, gx::kResolutionShowAll);
  int viewport[4] = {};
  gx::GxGL::getIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ((std::vector<int>{viewport[0], viewport[1], viewport[2], viewport[3]}),
            (std::vector<int>{88, 0, 960, 640}));
  EXPECT_EQ(stage.director()->getWinSize().width, 960);
}

TEST(GxTypeInfo, HashFoldsCase) {
  // The exact value is pinned besides the equality, so a hash that folds case but mixes
  // differently fails too.
  EXPECT_EQ(gx::gxTypeNameHash("abc"), 1688251520);
  EXPECT_EQ(gx::gxTypeNameHash("ABC"), 1688251520);
  EXPECT_EQ(gx::gxTypeNameHash(""), 0);
}

}  // namespace

TEST(GxDirectorStats, ThreeLabelsDrawOnlyWhileShownAndTheRateFollowsTheFrames) {
  GxTestStage stage(960, 640);
  GxDirector* director = stage.director();
  director->runWithScene(GxScene::create());
  stage.frame();

  // An empty scene draws nothing, so the draws counted later belong to the labels.
  gx::GxGL::resetCounts();
  stage.frame();
  EXPECT_EQ(gx::GxGL::draws(), 0u);

  director->setDisplayStats(true);
  gx::GxGL::resetCounts();
  stage.frames(10, 0.02);
  EXPECT_EQ(gx::GxGL::draws(), 30u);
  // Ten frames of 0.02 s: the rate is refreshed once more than 0.1 s has gathered.
  EXPECT_NEAR(director->getFrameRate(), 50.0f, 0.5f);
  EXPECT_STREQ(director->getFrameRateText(), "50.0");
}

// The first and last lit column of each band of the given height, from the
// bottom of a 960-pixel-wide frame (rows top first) upwards.
std::vector<std::vector<int>> litColumnsByBand(const std::vector<std::uint8_t>& pixels, int height, int bands) {
  // Starts inside out, so the first lit pixel sets both ends and a band without one stays at 960
  // and -1.
  std::vector<std::vector<int>> columns(bands, std::vector<int>{960, -1});
  for (int y = 0; y < height * bands; ++y) {
    for (int x = 0; x < 960; ++x) {
      // y counts upwards while rows are stored top first. The red channel alone decides, and
      // values under 128 count as unlit, which keeps faint edges out.
      if (pixels[((639 - y) * 960 + x) * 4] < 128) continue;
      std::vector<int>& band = columns[y / height];
      band = {std::min(band[0], x), std::max(band[1], x)};
    }
  }
  return columns;
}

TEST(GxDirectorStats, EachLabelSitsByItsOwnWidth) {
  GxTestStage stage(960, 640);
  ASSERT_TRUE(stage.isOpen());
  GxDirector* director = stage.director();
  GxScene* scene = GxScene::create();
  director->runWithScene(scene);
  director->setDisplayStats(true);
  // On this first frame with statistics the labels still show their starting texts, the ones
  // repeated as plain labels below.
  stage.frame();
  const std::vector<std::uint8_t> shown = stage.pixels();

  // The same texts as plain labels, each half its own width from the left
  // edge: frame rate at the bottom, seconds per frame, draw count on top.
  director->setDisplayStats(false);
  float height = 0;
  const char* const texts[] = {"00.0", "0.000", "000"};
  for (int row = 0; row < 3; ++row) {
    gx::GxLabelTTF* label = gx::GxLabelTTF::create(texts[row], "Arial", 48);
    ASSERT_NE(label, nullptr);
    const gx::GxSize size = label->getContentSize();
    // Labels are placed by their centre: with a height of 56 the rows sit at 28, 84 and 140, and
    // half the width puts the left edge at 0.
    label->setPosition(gx::GxPoint(size.width / 2, size.height * (row * 2 + 1) / 2));
    scene->addChild(label);
    height = size.height;
  }
  stage.frame();
  const int band = static_cast<int>(height);
  // With a band of 0 neither picture would be scanned and the lists would compare equal without
  // testing anything.
  ASSERT_GT(band, 0);
  const auto expected = litColumnsByBand(stage.pixels(), band, 3);
  EXPECT_GT(expected[1][0], 0);  // a label starting at the left edge is whole
  EXPECT_EQ(litColumnsByBand(shown, band, 3), expected);
}

TEST_F(GxDirectorTest, TouchesConvertFromTheViewIntoANodesSpace) {
  GxNode* node = GxNode::create();
  node->setPosition(50, 50);
  node->setScale(2);
  gx::GxTouch* touch = new gx::GxTouch();
  // y becomes 640 - 40 = 600 in GL; undoing position and scale gives (100 - 50) / 2 = 25 and (600
  // - 50) / 2 = 275.
  touch->setTouchInfo(0, 100, 40);  // view points, origin top-left
  const gx::GxPoint local = node->convertTouchToNodeSpace(touch);
  EXPECT_FLOAT_EQ(local.x, 25);
  EXPECT_FLOAT_EQ(local.y, 275);
  touch->release();
}
