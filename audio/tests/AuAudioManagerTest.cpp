/*
 * Tests the audio manager against a fake audio session, which lets a test say whether other audio
 * plays and whether activation succeeds. The fixture installs the session before a test makes its
 * manager, either one of its own or the shared one. The tests then drive modes, muting, pausing,
 * interruptions and resigning, and look at the results through the manager, the music player and
 * OpenAL's own state.
 */
#include "audio/AuAudioManager.h"
#include "audio/AuNotificationCenter.h"
#include "audio/AuSoundEngine.h"
#include "audio/platform/AuAudioSession.h"
#include "audio/tests/AudioFixtures.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <gtest/gtest.h>

using namespace gxaudio;

namespace {

// A session whose other audio and activation the test decides.
class FakeSession : public AuAudioSession {
 public:
  // Counts calls of both kinds. With activationWorks false an activation fails without reaching
  // the base class, while a deactivation still goes through.
  bool setActive(bool active) override {
    ++activations;
    return (!active || activationWorks) && AuAudioSession::setActive(active);
  }
  bool isOtherAudioPlaying() const override { return otherAudio; }
  // Only counts, so the retries run without delay.
  void waitBeforeRetry() override { ++waits; }

  bool otherAudio = false;
  bool activationWorks = true;
  int activations = 0;
  int waits = 0;
};

class AuAudioManagerTest : public testing::Test {
 protected:
  void SetUp() override { AuAudioSession::setCurrent(&session); }
  // The manager goes first, while the session it works with is still the current one.
  void TearDown() override {
    manager.reset();
    AuAudioSession::setCurrent(nullptr);
  }

  FakeSession session;
  std::unique_ptr<AuAudioManager> manager;
  audiotest::ScratchDir dir;
};

}  // namespace

// One manager passes through all rows, so each mode must also replace what the row before it set.
// The other-audio flag is set before setMode, which has to take it into account.
TEST_F(AuAudioManagerTest, ModeChoosesTheCategoryAndWhetherMusicPlays) {
  struct Case {
    int32_t mode;
    bool otherAudio;
    const char* category;
    bool music;
  } cases[] = {
      {kAuModeEffectsOnly, false, kAuCategoryAmbient, false},
      {kAuModeEffectsAndMusic, true, kAuCategorySoloAmbient, true},
      {kAuModeMusicIfNoOtherAudio, false, kAuCategorySoloAmbient, true},
      {kAuModeMusicIfNoOtherAudio, true, kAuCategoryAmbient, false},
      {kAuModeMediaPlayback, true, kAuCategoryPlayback, true},
      {kAuModePlayAndRecord, false, kAuCategoryPlayAndRecord, true},
      {9, true, kAuCategoryAmbient, false},  // unknown modes act as mode 2
  };
  manager = std::make_unique<AuAudioManager>(kAuModeEffectsOnly);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    session.otherAudio = c.otherAudio;
    manager->setMode(c.mode);
    EXPECT_EQ(session.category(), c.category);
    EXPECT_EQ(manager->willPlayBackgroundMusic(), c.music);
  }
}

TEST_F(AuAudioManagerTest, OtherAudioKeepsMusicSilentButNotEffects) {
  session.otherAudio = true;
  manager = std::make_unique<AuAudioManager>(kAuModeMusicIfNoOtherAudio);
  manager->playBackgroundMusic(dir.writeMp3("m.mp3", 330, 22050, 0.5), true);
  EXPECT_FALSE(manager->isBackgroundMusicPlaying());
  const std::vector<int16_t> click(800, 3000);
  AuSoundEngine* engine = manager->soundEngine();
  // 800 samples of 2 bytes are the 1600 bytes given; at 8000 Hz they last 0.1 s.
  ASSERT_TRUE(engine->loadBufferFromData(0, click.data(), AL_FORMAT_MONO16, 1600, 8000));
  // A result below kAuMutedResult stands for a real source, so the effect was played.
  EXPECT_LT(engine->playSound(0, 0, 1, 0, 1, false), kAuMutedResult);
}

TEST_F(AuAudioManagerTest, MuteSilencesMusicAndEffectsAndComesBack) {
  manager = std::make_unique<AuAudioManager>(kAuModeEffectsAndMusic);
  manager->playBackgroundMusic(dir.writeMp3("m.mp3", 330, 22050, 0.5), true);
  AuLongAudioSource* music = manager->backgroundMusic();
  ASSERT_TRUE(music->audioSourcePlayer());
  music->setVolume(0.7f);
  manager->soundEngine()->setMasterGain(0.9f);
  manager->setMute(true);
  // Starts at -1, which no gain can be, so a query that wrote nothing would not pass for silence.
  ALfloat listener = -1;
  alGetListenerf(AL_GAIN, &listener);
  EXPECT_EQ(listener, 0.0f);
  // Muting must reach the player itself, yet the 0.7 set on the source has to survive for the
  // unmuting below.
  EXPECT_EQ(music->audioSourcePlayer()->volume(), 0.0f);
  manager->setMute(false);
  alGetListenerf(AL_GAIN, &listener);
  EXPECT_FLOAT_EQ(listener, 0.9f);
  EXPECT_FLOAT_EQ(music->audioSourcePlayer()->volume(), 0.7f);
}

TEST_F(AuAudioManagerTest, ResumeAfterStopDoesNothing) {
  manager = std::make_unique<AuAudioManager>(kAuModeEffectsAndMusic);
  manager->playBackgroundMusic(dir.writeMp3("m.mp3", 330, 22050, 0.5), true);
  EXPECT_TRUE(manager->isBackgroundMusicPlaying());
  manager->stopBackgroundMusic();
  manager->resumeBackgroundMusic();
  EXPECT_FALSE(manager->isBackgroundMusicPlaying());
  // Pausing lets the next resume start the music, even though it was already stopped.
  manager->pauseBackgroundMusic();
  manager->resumeBackgroundMusic();
  EXPECT_TRUE(manager->isBackgroundMusicPlaying());
}

TEST_F(AuAudioManagerTest, AnUnreadableMusicFileLeavesTheSourceWithoutPlayer) {
  manager = std::make_unique<AuAudioManager>(kAuModeEffectsAndMusic);
  manager->playBackgroundMusic(dir.write("bad.mp3", {1, 2, 3}), true);
  EXPECT_EQ(manager->backgroundMusic()->audioSourcePlayer(), nullptr);
  EXPECT_FALSE(manager->isBackgroundMusicPlaying());
  // These calls have no expectations of their own; they must simply cope with a source that has no
  // player.
  manager->pauseBackgroundMusic();
  manager->resumeBackgroundMusic();
  manager->backgroundMusic()->setVolume(0.2f);
}

TEST_F(AuAudioManagerTest, GivesUpReactivatingAfterElevenTriesAndRestoresTheContext) {
  manager = std::make_unique<AuAudioManager>(kAuModeEffectsAndMusic);
  ALCcontext* context = manager->soundEngine()->openALContext();
  session.beginInterruption();
  EXPECT_EQ(alcGetCurrentContext(), nullptr);
  session.activationWorks = false;
  // Clears what the set-up and the beginning of the interruption counted, leaving only the
  // retries.
  session.activations = 0;
  session.endInterruption();
  EXPECT_EQ(session.activations, 11);
  // One wait lies between two tries and none follows the last, so 11 tries make 10 waits.
  EXPECT_EQ(session.waits, 10);
  // The context comes back even though the session could not be activated.
  EXPECT_EQ(alcGetCurrentContext(), context);
  session.endInterruption();  // not interrupted any more: nothing
  EXPECT_EQ(session.activations, 11);
}

TEST_F(AuAudioManagerTest, ResignBehaviourZeroLeavesMusicAlone) {
  manager = std::make_unique<AuAudioManager>(kAuModeEffectsAndMusic);
  manager->playBackgroundMusic(dir.writeMp3("m.mp3", 330, 22050, 0.5), true);
  // With this behaviour neither resigning nor returning may touch the music, so it is checked
  // after both.
  manager->setResignBehavior(kAuResignDoNothing, true);
  manager->applicationWillResignActive();
  EXPECT_TRUE(manager->isBackgroundMusicPlaying());
  manager->applicationDidBecomeActive();
  EXPECT_TRUE(manager->isBackgroundMusicPlaying());
  // Pausing on resign brings it back on return.
  manager->setResignBehavior(kAuResignPause, true);
  manager->applicationWillResignActive();
  EXPECT_FALSE(manager->isBackgroundMusicPlaying());
  manager->applicationDidBecomeActive();
  EXPECT_TRUE(manager->isBackgroundMusicPlaying());
}

TEST_F(AuAudioManagerTest, AfterAnInterruptionTheSourcesPlayAgainTheMusicOnlyWhenModeAllows) {
  // A destructor does this because a failed ASSERT leaves the test early. It runs before TearDown,
  // while the fake session is still installed.
  struct EndsTheSharedManager {
    ~EndsTheSharedManager() { AuAudioManager::end(); }
  } endsIt;
  // Drops a shared manager left by an earlier test, so that the next call makes one under this
  // test's session.
  AuAudioManager::end();
  AuAudioManager* shared = AuAudioManager::sharedManager();  // mode 2, no other audio: music plays
  const std::string song = dir.writeMp3("m.mp3", 330, 22050, 0.5);
  const struct {
    int32_t modeAtTheEnd;
    bool musicAfter;
  } cases[] = {{kAuModeMusicIfNoOtherAudio, true}, {kAuModeEffectsOnly, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.modeAtTheEnd);
    // The second round ends in effects-only mode; setting the mode at the top keeps each round
    // independent of the one before.
    shared->setMode(kAuModeMusicIfNoOtherAudio);
    shared->playBackgroundMusic(song, true);
    AuLongAudioSource* second = shared->audioSourceLoad(song, 1);
    second->play();
    ASSERT_TRUE(shared->isBackgroundMusicPlaying());
    ASSERT_TRUE(second->isPlaying());
    session.beginInterruption();
    EXPECT_FALSE(shared->isBackgroundMusicPlaying());
    EXPECT_FALSE(second->isPlaying());
    // The mode changes during the interruption, so the expectation below shows that the mode at
    // its end decides, not the one at its beginning.
    shared->setMode(c.modeAtTheEnd);
    session.endInterruption();
    EXPECT_EQ(shared->isBackgroundMusicPlaying(), c.musicAfter);
    EXPECT_TRUE(second->isPlaying());  // not the background music: always
    shared->stopBackgroundMusic();
    second->stop();
  }
}

TEST_F(AuAudioManagerTest, AnObserverOfTheCreationMayAskForTheManager) {
  AuAudioManager::end();
  AuAudioManager* seen = nullptr;
  // The observer calls sharedManager() from inside the first sharedManager() call. Creation must
  // therefore have stored the manager, and hold no plain lock, by the time it notifies.
  AuNotificationCenter::defaultCenter().addObserver(this, kAuN_AudioManagerInitialised,
                                                    [&] { seen = AuAudioManager::sharedManager(); });
  AuAudioManager* shared = AuAudioManager::sharedManager();
  // The lambda refers to a local variable, so it must be gone before the test returns.
  AuNotificationCenter::defaultCenter().removeObserver(this);
  EXPECT_EQ(seen, shared);
  EXPECT_EQ(AuAudioManager::sharedManagerState(), kAuManagerInitialised);
  AuAudioManager::end();
}
