/*
 * Plays short MP3 files through the audio manager and watches the player's position, its looping
 * and the report of its end. Playback advances on other threads, so the tests poll with a time
 * limit instead of expecting a state at once. The end of a file reaches the listener only when the
 * main run loop runs, and the tests use this to choose when, or whether, it is delivered.
 */
#include "audio/AuAudioManager.h"
#include "audio/tests/AudioFixtures.h"
#include "gx/platform/linux/GxMainRunLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace gxaudio;

namespace {

// Waits (a bounded while) for something the mixer thread brings about, this
// thread running the main run loop meanwhile as the frame loop does (unless
// told not to).
bool eventually(const std::function<bool()>& condition, bool runMainLoop = true) {
  // The condition is tested before the deadline and before any sleep, so one that already holds
  // returns at once without running the main loop.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (runMainLoop) gx::GxMainRunLoop::runPending();
  }
  return true;
}

class AuMusicTest : public testing::Test {
 protected:
  void SetUp() override {
    manager = std::make_unique<AuAudioManager>(kAuModeEffectsAndMusic);
    song = dir.writeMp3("song.mp3", 330, 22050, 0.3);
  }

  // Asked for afresh on each use, because playing another file replaces the player; null when the
  // file could not be opened.
  AuMusicPlayer* player() { return manager->backgroundMusic()->audioSourcePlayer(); }

  audiotest::ScratchDir dir;
  std::unique_ptr<AuAudioManager> manager;
  std::string song;
};

}  // namespace

TEST_F(AuMusicTest, PlaysOnceToTheEndAndTellsTheListenerOnTheMainThread) {
  // Runs whatever earlier tests left waiting, so that it cannot mix with this test's count.
  gx::GxMainRunLoop::runPending();
  std::atomic<int> finished{0};
  std::thread::id listenedOn;
  manager->setBackgroundMusicCompletionListener([&] {
    listenedOn = std::this_thread::get_id();
    ++finished;
  });
  manager->playBackgroundMusic(song, false);
  ASSERT_TRUE(player());
  EXPECT_TRUE(manager->isBackgroundMusicPlaying());
  ASSERT_TRUE(eventually([&] { return finished == 1; }));
  EXPECT_EQ(listenedOn, std::this_thread::get_id());  // the thread that runs the main run loop
  EXPECT_FALSE(manager->isBackgroundMusicPlaying());
  EXPECT_EQ(player()->currentTime(), 0.0);  // the next play starts afresh
}

TEST_F(AuMusicTest, AnEndNotYetHandedToTheMainThreadGoesWithItsPlayer) {
  gx::GxMainRunLoop::runPending();
  int finished = 0;
  manager->setBackgroundMusicCompletionListener([&] { ++finished; });
  manager->playBackgroundMusic(song, false);
  // Played out on the mixer thread; the main run loop has not run since.
  ASSERT_TRUE(eventually([&] { return !manager->isBackgroundMusicPlaying(); }, false));
  // Replacing the player destroys the first one while its end still waits in the main run loop.
  manager->playBackgroundMusic(dir.writeMp3("other.mp3", 440, 22050, 0.3), false);  // the first player goes
  // Keeps the second song from finishing, so any count could come only from the first.
  manager->stopBackgroundMusic();
  gx::GxMainRunLoop::runPending();
  EXPECT_EQ(finished, 0);
}

TEST_F(AuMusicTest, PausesWhereItIsAndResumesFromThere) {
  manager->playBackgroundMusic(song, true);
  ASSERT_TRUE(eventually([&] { return player()->currentTime() > 0.05; }));
  manager->pauseBackgroundMusic();
  EXPECT_FALSE(manager->isBackgroundMusicPlaying());
  const double at = player()->currentTime();
  // Long enough for a source that still played to move on from the noted position.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_EQ(player()->currentTime(), at);
  manager->resumeBackgroundMusic();
  EXPECT_TRUE(manager->isBackgroundMusicPlaying());
  // Compares with != rather than >, since the looping 0.3 s song may already have wrapped to a
  // smaller time.
  EXPECT_TRUE(eventually([&] { return player()->currentTime() != at; }));
}

TEST_F(AuMusicTest, LoopsBackToTheStartWithoutFinishing) {
  std::atomic<int> finished{0};
  manager->setBackgroundMusicCompletionListener([&] { ++finished; });
  manager->playBackgroundMusic(song, true);
  // Past 0.25 s of a 0.3 s song, a later time below 0.1 s can only come from a new round.
  ASSERT_TRUE(eventually([&] { return player()->currentTime() > 0.25; }));
  // The position wraps to the start as the next round begins.
  ASSERT_TRUE(eventually([&] { return player()->currentTime() < 0.1; }));
  EXPECT_TRUE(manager->isBackgroundMusicPlaying());
  EXPECT_EQ(finished, 0);
}

TEST_F(AuMusicTest, PlayingTheLoadedPathAgainRestartsTheSamePlayer) {
  manager->playBackgroundMusic(song, true);
  AuMusicPlayer* first = player();
  // Gets beyond 0.1 s first, so that the smaller time after the second play proves a restart.
  ASSERT_TRUE(eventually([&] { return first->currentTime() > 0.1; }));
  manager->playBackgroundMusic(song, true);
  EXPECT_EQ(player(), first);
  EXPECT_LT(player()->currentTime(), 0.1);
  manager->playBackgroundMusic(dir.writeMp3("other.mp3", 440, 22050, 0.3), true);
  EXPECT_EQ(manager->backgroundMusic()->audioSourceFilePath(), dir.path("other.mp3"));
}

TEST_F(AuMusicTest, MusicThatCannotBePlayedIsLoggedWithItsFileAndKind) {
  // Reasons ending in an open bracket are followed by a detail that is not checked, which is why
  // the log is searched rather than compared whole.
  const struct {
    std::string file;
    std::string reason;
  } cases[] = {
      {dir.write("junk.mp3", {'n', 'o', 't', ' ', 'm', 'u', 's', 'i', 'c'}),
       "not MP3 data libmpg123 decodes ("},
      {dir.write("tone.mp3", audiotest::wavImage(1, 1, 8000, 16, std::vector<uint8_t>(64, 0))),
       "WAV file, not MP3 ("},
      {dir.path("missing.mp3"), "cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    testing::internal::CaptureStdout();
    manager->playBackgroundMusic(c.file, false);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Gx: music " + c.file + ": " + c.reason), std::string::npos) << log;
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());
  }
}
