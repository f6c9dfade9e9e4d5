/*
 * Tests the real application object: the design size it picks, the screen geometry it publishes to
 * the game, and how it pauses and resumes. Some tests launch it through the controller without a
 * window; the pause test calls its methods directly on a test stage. The results are read from
 * globals such as g_ScreenOffset and from the shared director, so a test that changes game
 * settings has to put them back.
 */
#include "app/client/AppDelegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account_kit/VelnorMainQueue.h"
#include "app/client/AppController.h"
#include "app/client/ClientOptions.h"
#include "game/state/GameData.h"
#include "game/ui/ScreenFitting.h"
#include "game/ui/ScreenOneToOne.h"
#include "gx/platform/linux/GxMainRunLoop.h"
#include "gx/scene/GxDirector.h"
#include "gx/testing/GxTestStage.h"

namespace {

// The height stays at 640. A 2436x1125 frame is wider than 3:2 and gets 640 * 2436 / 1125 =
// 1385.81, while 480x320 is exactly 3:2 and keeps 960.
TEST(AppDelegate, DesignSizeKeepsTheHeightAndWidensOnlyForWiderScreens) {
  struct Case {
    float frameWidth, frameHeight, width;
  };
  const Case cases[] = {{1136, 640, 1136}, {960, 640, 960}, {1024, 768, 960}, {2048, 1536, 960}, {480, 320, 960},
                        {2436, 1125, 1385.8134f}};
  for (const Case& c : cases) {
    float width = 0;
    float height = 0;
    AppDelegate::DesignSizeFor(c.frameWidth, c.frameHeight, &width, &height);
    EXPECT_FLOAT_EQ(width, c.width) << c.frameWidth << "x" << c.frameHeight;
    EXPECT_FLOAT_EQ(height, 640) << c.frameWidth << "x" << c.frameHeight;
  }
}

// The offset is half the width beyond 960: (1136 − 960) / 2 = 88. One to one holds in the cases
// where the design size equals the frame in pixels.
TEST(AppDelegate, LaunchPublishesTheScreenGeometry) {
  struct Case {
    int width, height;
    float offset;
    bool oneToOne;
  };
  const Case cases[] = {{1136, 640, 88, true}, {960, 640, 0, true}, {1024, 768, 0, false}, {480, 320, 0, false}};
  for (const Case& c : cases) {
    AppDelegate app;
    SClientOptions options;
    options.m_bWindowed = false;
    options.m_uFrames = 2;
    options.m_nWidth = c.width;
    options.m_nHeight = c.height;
    AppController controller;
    ASSERT_EQ(controller.Run(options), 0);
    EXPECT_FLOAT_EQ(g_ScreenOffset.x, c.offset) << c.width;
    EXPECT_FLOAT_EQ(g_ScreenOffset.y, 0);
    EXPECT_FLOAT_EQ(g_ScreenSize.width, 960 + 2 * c.offset) << c.width;
    EXPECT_FLOAT_EQ(g_ScreenSize.height, 640);
    EXPECT_EQ(g_bScreenOneToOne, c.oneToOne) << c.width;
  }
}

// The account kit's answers reach the game while the frame loop stands still
// (as it does during the kit's sign-in): the kit's queue turns with the main
// run loop, not with the frames.
TEST(AppDelegate, TheKitsQueueTurnsWhileTheFrameLoopStandsStill) {
  // Both flags start opposite to what is expected, so each shows that the inner post ran.
  bool ran = false;
  bool animating = true;
  // Posted before the application exists; the call waits in the run loop until Run turns it.
  gx::GxMainRunLoop::post([&] {
    auto* director = static_cast<gx::GxDisplayLinkDirector*>(gx::GxDirector::sharedDirector());
    director->stopAnimation();
    // The pointer is captured by value, because it is a local of the outer call, which has
    // returned when this one runs.
    VelnorMainQueue::shared().post([&ran, &animating, director] {
      ran = true;
      animating = director->isAnimating();
    });
  });
  AppDelegate app;
  SClientOptions options;
  options.m_bWindowed = false;
  options.m_uFrames = 3;
  AppController controller;
  ASSERT_EQ(controller.Run(options), 0);
  EXPECT_TRUE(ran);
  EXPECT_FALSE(animating);
}

// Records the sound steps instead of calling the audio engine.
class CRecordingApp : public AppDelegate {
 public:
  std::vector<std::string> m_Calls;

 protected:
  void PauseMusic() override { m_Calls.push_back("pause music"); }
  void PauseEffects() override { m_Calls.push_back("pause effects"); }
  void ResumeMusic() override { m_Calls.push_back("resume music"); }
  void ResumeEffects() override { m_Calls.push_back("resume effects"); }
};

TEST(AppDelegate, BackgroundStopsFramesAndSoundForegroundResumesWhatTheSwitchesAllow) {
  gx::GxTestStage stage(960, 640);
  ASSERT_TRUE(stage.isOpen());
  auto* director = static_cast<gx::GxDisplayLinkDirector*>(gx::GxDirector::sharedDirector());
  // The frames must be running first, or the check for stopped frames would prove nothing. Each
  // case ends in the foreground and so leaves them running for the next.
  director->startAnimation();
  struct Case {
    int music, effects;
    std::vector<std::string> resumed;
  };
  const Case cases[] = {{1, 1, {"resume music", "resume effects"}},
                        {0, 1, {"resume effects"}},
                        {1, 0, {"resume music"}},
                        {0, 0, {}}};
  for (const Case& c : cases) {
    CRecordingApp app;
    app.applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_EQ(app.m_Calls, (std::vector<std::string>{"pause music", "pause effects"}));
    // Keeps only the calls made on the way back.
    app.m_Calls.clear();
    // Set after the pause, which is the same for every case; the switches decide only what is
    // resumed.
    g_GameData.m_sSettings.m_nMusicOn = c.music;
    g_GameData.m_sSettings.m_nSoundEffectOn = c.effects;
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_EQ(app.m_Calls, c.resumed) << c.music << c.effects;
  }
  // The settings are global and would otherwise reach later tests with both switches off.
  g_GameData.m_sSettings.Clear();
}

}  // namespace
