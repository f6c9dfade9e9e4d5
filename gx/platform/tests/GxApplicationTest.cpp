/*
 * Tests the application object, its locale lookup, and the frame timer that drives the director.
 * The launching App runs an empty scene at 1/30 s a frame, so run() starts the timer, and
 * runMainLoop then plays a given number of frames and returns how many it ran. GxTestStage
 * supplies the director, and time passes on a manual clock. The frame timer is shared by the whole
 * process, so tests that start or set it also destroy it.
 */
#include "gx/platform/GxApplication.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "gx/platform/linux/GxDirectorCaller.h"
#include "gx/platform/linux/GxMainRunLoop.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"

namespace {

using gx::GxApplication;
using gx::GxDirectorCaller;

// An application whose launch runs a scene at 1/30 s a frame, or fails.
class App : public GxApplication {
 public:
  explicit App(bool launches) : m_launches(launches) {}
  bool applicationDidFinishLaunching() override {
    if (m_launches) {
      gx::GxDirector* director = gx::GxDirector::sharedDirector();
      director->setAnimationInterval(1.0 / 30);
      director->runWithScene(gx::GxScene::create());
    }
    return m_launches;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}

 private:
  bool m_launches;
};

TEST(GxApplication, LanguageOfTheLocale) {
  // Only the language at the front matters, whatever region, encoding or modifier follows.
  // Languages without an entry of their own here, such as Japanese, give English, as do "C", an
  // empty string and null.
  const struct {
    const char* locale;
    gx::gxLanguageType language;
  } cases[] = {
      {"zh_CN.UTF-8", gx::kLanguageChinese}, {"zh-Hans", gx::kLanguageChinese},
      {"ja_JP.UTF-8", gx::kLanguageEnglish}, {"fr_FR", gx::kLanguageFrench},
      {"it", gx::kLanguageItalian},          {"de_DE@euro", gx::kLanguageGerman},
      {"es_ES", gx::kLanguageSpanish},       {"ru_RU", gx::kLanguageRussian},
      {"ko_KR", gx::kLanguageKorean},        {"C", gx::kLanguageEnglish},
      {"", gx::kLanguageEnglish},            {nullptr, gx::kLanguageEnglish},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GxApplication::languageOfLocale(c.locale), c.language) << (c.locale ? c.locale : "null");
  }
}

TEST(GxApplication, IsTheSingleApplicationWhileItLives) {
  {
    App app(false);
    EXPECT_EQ(GxApplication::sharedApplication(), &app);
    EXPECT_EQ(app.getTargetPlatform(), gx::kTargetIphone);
  }
  EXPECT_EQ(GxApplication::sharedApplication(), nullptr);
}

// A failed launch still makes run() return 0; what shows it is that no timer runs, so the loop
// returns 0 frames although 10 were asked for.
TEST(GxApplication, FailedLaunchStartsNoFrameTimer) {
  gx::GxTestStage stage;
  App app(false);
  EXPECT_EQ(app.run(), 0);
  EXPECT_FALSE(GxDirectorCaller::sharedDirectorCaller()->isRunning());
  EXPECT_EQ(GxDirectorCaller::runMainLoop(nullptr, 10), 0u);
}

TEST(GxDirectorCaller, IntervalIsWholeDisplayRefreshes) {
  const struct {
    double seconds;
    int interval;
  } cases[] = {{1.0 / 30, 2}, {0.05, 3}, {1.0 / 60, 1}, {0.04, 2}, {0.25, 15}};
  // The interval counts refreshes of 1/60 s: 0.05 s is 3, while 0.04 s is 2.4 and becomes 2.
  for (const auto& c : cases) {
    GxDirectorCaller::sharedDirectorCaller()->setAnimationInterval(c.seconds);
    EXPECT_EQ(GxDirectorCaller::sharedDirectorCaller()->interval(), c.interval) << c.seconds;
  }
  GxDirectorCaller::destroy();
}

TEST(GxDirectorCaller, MainLoopRunsFramesPacedByTheInterval) {
  gx::GxTestStage stage;
  App app(true);
  ASSERT_EQ(app.run(), 0);
  EXPECT_TRUE(GxDirectorCaller::sharedDirectorCaller()->isRunning());
  EXPECT_EQ(GxDirectorCaller::sharedDirectorCaller()->interval(), 2);
  const std::int64_t start = gx::GxTime::nowMicroseconds();
  EXPECT_EQ(GxDirectorCaller::runMainLoop(nullptr, 30), 30u);
  EXPECT_EQ(stage.director()->getTotalFrames(), 30u);
  // Thirty frames of two 60 Hz refreshes each: one second on the manual clock.
  EXPECT_NEAR(static_cast<double>(gx::GxTime::nowMicroseconds() - start), 1e6, 30.0);
  EXPECT_NEAR(stage.director()->getDeltaTime(), 1.0 / 30, 1e-5);

  // Ending the director ends the loop: the purge destroys the frame timer.
  stage.director()->end();
  // The limit of 0 does not stop the loop at once: one more frame runs, in which the director is
  // purged, and the loop then ends by itself.
  EXPECT_EQ(GxDirectorCaller::runMainLoop(nullptr, 0), 1u);
  EXPECT_FALSE(gx::GxDirector::hasSharedDirector());
}

TEST(GxDirectorCaller, MainLoopRunsWhatWasPostedToTheMainRunLoopBeforeTheFrame) {
  gx::GxTestStage stage;
  App app(true);
  ASSERT_EQ(app.run(), 0);
  // Clears tasks left from before, so that only the one posted below is pending.
  gx::GxMainRunLoop::runPending();
  const unsigned framesBefore = stage.director()->getTotalFrames();
  std::thread::id ranOn;
  unsigned framesWhenRun = 0;
  std::thread poster([&] {
    gx::GxMainRunLoop::post([&] {
      ranOn = std::this_thread::get_id();
      framesWhenRun = stage.director()->getTotalFrames();
    });
  });
  // Joining first makes sure the task is queued before the loop starts.
  poster.join();
  EXPECT_EQ(GxDirectorCaller::runMainLoop(nullptr, 1), 1u);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  // An unchanged frame count inside the task shows that it ran ahead of the frame, and the thread
  // id that it ran on the main thread, not the poster's.
  EXPECT_EQ(framesWhenRun, framesBefore);
  EXPECT_EQ(stage.director()->getTotalFrames(), framesBefore + 1);
  GxDirectorCaller::destroy();
}

}  // namespace
