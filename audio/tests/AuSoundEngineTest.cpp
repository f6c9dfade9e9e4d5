/*
 * Runs a real AuSoundEngine on OpenAL and checks how it hands out sources, keeps its buffer table
 * and applies gain, mute and pause. The fixture builds a new engine for each test and loads a
 * one-second tone into slot 0, which the tests play by id. Results are checked through the
 * returned source ids and by asking OpenAL itself for a source's state. Looped plays never run out
 * by themselves, so a source found stopped was stopped by the engine call under test.
 */
#include "audio/AuNotificationCenter.h"
#include "audio/AuSoundEngine.h"
#include "audio/AuSoundSource.h"
#include "audio/tests/AudioFixtures.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <set>

using namespace gxaudio;

namespace {

class AuSoundEngineTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on without a
    // working device or its tone.
    ASSERT_TRUE(engine.functioning()) << "OpenAL did not come up";
    const std::vector<int16_t> tone = audiotest::sine(440, 8000, 1.0);
    ASSERT_TRUE(load(0, tone));
  }

  bool load(int32_t id, const std::vector<int16_t>& samples) {
    // The engine takes the size in bytes, two per sample: the 8000-sample tone is passed as 16000
    // bytes.
    return engine.loadBufferFromData(id, samples.data(), AL_FORMAT_MONO16, int32_t(samples.size() * 2), 8000);
  }

  uint32_t playLooped(int32_t group = 0) { return engine.playSound(0, group, 1.0f, 0.0f, 1.0f, true); }

  static ALint stateOf(uint32_t source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
  }

  AuSoundEngine engine;
};

}  // namespace

TEST_F(AuSoundEngineTest, StartsWithOneGroupOfThirtyTwoSourcesAndSixtyFourBuffers) {
  EXPECT_EQ(engine.sourceTotal(), 32);
  EXPECT_EQ(engine.sourceGroupTotal(), 1);
  EXPECT_EQ(engine.bufferTotal(), 64);
  EXPECT_TRUE(engine.getGainWorks());
}

TEST_F(AuSoundEngineTest, HandsOutSourcesRoundRobinAndStealsTheOldest) {
  std::vector<uint32_t> sources;
  // Looped plays keep all 32 sources busy, so the next two plays have to take sources that are
  // still sounding.
  for (int i = 0; i < 32; ++i) sources.push_back(playLooped());
  EXPECT_EQ(std::set<uint32_t>(sources.begin(), sources.end()).size(), 32u);
  for (uint32_t s : sources) EXPECT_EQ(stateOf(s), AL_PLAYING);
  // Every source plays: the next play restarts the one after the last handed out.
  EXPECT_EQ(playLooped(), sources[0]);
  EXPECT_EQ(playLooped(), sources[1]);
}

TEST_F(AuSoundEngineTest, NonInterruptibleGroupOnlyTakesSilentSources) {
  // Group 0 gets two sources. Once both loop, a third play is refused instead of cutting one off,
  // and stopping the first makes exactly that source available again.
  engine.defineSourceGroups({2, 30});
  engine.setSourceGroupNonInterruptible(0, true);
  const uint32_t first = playLooped(0);
  const uint32_t second = playLooped(0);
  EXPECT_NE(first, second);
  EXPECT_EQ(playLooped(0), kAuNoSourceResult);
  engine.stopSound(first);
  EXPECT_EQ(playLooped(0), first);
  EXPECT_EQ(playLooped(5), kAuNoSourceResult);  // no such group
}

TEST_F(AuSoundEngineTest, LockedSourceIsNeverTakenUntilItsObjectGoes) {
  engine.defineSourceGroups({2});
  std::unique_ptr<AuSoundSource> locked = engine.soundSourceForSound(0, 0);
  ASSERT_TRUE(locked);
  // With one of the two sources locked, all four plays must land on the other one, even though it
  // is already playing.
  for (int i = 0; i < 4; ++i) EXPECT_NE(playLooped(), locked->sourceId());
  const uint32_t lockedId = locked->sourceId();
  locked.reset();
  std::set<uint32_t> seen;
  // Two plays go once round the group of two, so the released source must turn up among them.
  for (int i = 0; i < 2; ++i) seen.insert(playLooped());
  EXPECT_TRUE(seen.count(lockedId));
}

TEST_F(AuSoundEngineTest, RefusesWithTheMutedResult) {
  // Slot 7 lies inside the table of 64 but holds no sound; 1000 lies beyond its end. Both give the
  // same result as a disabled group or engine.
  EXPECT_EQ(engine.playSound(7, 0, 1, 0, 1, false), kAuMutedResult);     // empty slot
  EXPECT_EQ(engine.playSound(1000, 0, 1, 0, 1, false), kAuMutedResult);  // outside the table
  engine.setSourceGroupEnabled(0, false);
  EXPECT_FALSE(engine.sourceGroupEnabled(0));
  EXPECT_EQ(playLooped(), kAuMutedResult);
  engine.setSourceGroupEnabled(0, true);
  EXPECT_NE(playLooped(), kAuMutedResult);
  engine.setEnabled(false);
  EXPECT_EQ(playLooped(), kAuMutedResult);
}

TEST_F(AuSoundEngineTest, GrowsTheBufferTableInStepsOfSixteen) {
  const std::vector<int16_t> click(80, 1000);
  // Ids 0 to 63 exist at first, so id 64 grows the table to 80 and id 80 grows it again to 96.
  EXPECT_TRUE(load(64, click));
  EXPECT_EQ(engine.bufferTotal(), 80);
  EXPECT_TRUE(load(80, click));
  EXPECT_EQ(engine.bufferTotal(), 96);
  EXPECT_TRUE(engine.validateBufferId(64));
  // Growth adds empty slots: 65 is now inside the table but has no sound, so it is still not
  // valid.
  EXPECT_FALSE(engine.validateBufferId(65));
}

TEST_F(AuSoundEngineTest, ReloadingASlotReplacesItsSound) {
  EXPECT_FLOAT_EQ(engine.bufferDurationInSeconds(0), 1.0f);
  const uint32_t source = playLooped();
  // 4000 samples of two bytes are 8000 bytes, or half a second at 8000 Hz. OpenAL refuses to
  // refill a buffer that is attached to a source, so the playing source has to let go of it first.
  EXPECT_TRUE(load(0, std::vector<int16_t>(4000, 5)));
  EXPECT_FLOAT_EQ(engine.bufferDurationInSeconds(0), 0.5f);
  EXPECT_EQ(engine.bufferSizeInBytes(0), 8000);
  EXPECT_EQ(stateOf(source), AL_STOPPED);  // the old sound was taken off its source
}

TEST_F(AuSoundEngineTest, UnloadingStopsTheSourcesThatPlayIt) {
  const uint32_t source = playLooped();
  EXPECT_TRUE(engine.unloadBuffer(0));
  EXPECT_EQ(stateOf(source), AL_STOPPED);
  EXPECT_FALSE(engine.validateBufferId(0));
  // An empty slot reports -1, which can't be mistaken for the length of a sound.
  EXPECT_EQ(engine.bufferDurationInSeconds(0), -1.0f);
  EXPECT_FALSE(engine.unloadBuffer(500));
}

TEST_F(AuSoundEngineTest, PausesAndResumesOnlyPausedSources) {
  const uint32_t a = playLooped();
  const uint32_t b = playLooped();
  engine.pauseSound(a);
  engine.stopSound(b);
  // Resuming must not restart a source that was stopped; b stays stopped here and through the
  // resume of all sounds below.
  engine.resumeSound(b);
  EXPECT_EQ(stateOf(b), AL_STOPPED);
  engine.resumeSound(a);
  EXPECT_EQ(stateOf(a), AL_PLAYING);
  engine.pauseAllSounds();
  EXPECT_EQ(stateOf(a), AL_PAUSED);
  engine.resumeAllSounds();
  EXPECT_EQ(stateOf(a), AL_PLAYING);
  EXPECT_EQ(stateOf(b), AL_STOPPED);
}

TEST_F(AuSoundEngineTest, MuteKeepsTheMasterGainForLater) {
  engine.setMasterGain(0.6f);
  engine.setMute(true);
  // Starts at a value no gain can have, so a query that wrote nothing would not pass as the muted
  // 0.
  ALfloat listener = -1;
  alGetListenerf(AL_GAIN, &listener);
  EXPECT_EQ(listener, 0.0f);
  EXPECT_FLOAT_EQ(engine.masterGain(), 0.6f);
  engine.setMasterGain(0.4f);  // stored for the unmute
  engine.setMute(false);
  alGetListenerf(AL_GAIN, &listener);
  EXPECT_FLOAT_EQ(listener, 0.4f);
}

TEST_F(AuSoundEngineTest, SoundSourceMutesItsOwnGain) {
  std::unique_ptr<AuSoundSource> source = engine.soundSourceForSound(0, 0);
  ASSERT_TRUE(source);
  EXPECT_FLOAT_EQ(source->durationInSeconds(), 1.0f);
  source->setGain(0.5f);
  source->setMute(true);
  EXPECT_EQ(source->gain(), 0.0f);  // the source's own gain in OpenAL
  // A muted source still plays, silently; the gain set meanwhile is kept and reaches OpenAL at the
  // unmute.
  EXPECT_TRUE(source->play());
  source->setGain(0.8f);
  source->setMute(false);
  EXPECT_FLOAT_EQ(source->gain(), 0.8f);
  // Disabling stops the source at once and makes later plays fail.
  source->setEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(source->play());
  EXPECT_FALSE(source->setSoundId(999));
}

TEST_F(AuSoundEngineTest, LoadsInTheBackgroundAndReportsCompletion) {
  audiotest::ScratchDir dir;
  std::vector<AuBufferLoadRequest> requests;
  for (int i = 0; i < 4; ++i) {
    const std::string name = "fx" + std::to_string(i) + ".wav";
    requests.push_back({dir.write(name, audiotest::wavImage(1, 1, 8000, 16, {0, 0, 1, 0})), 10 + i});
  }
  // The callback may run on another thread, so the mutex guards the flag, and the wait's predicate
  // also covers a completion that comes before the wait starts.
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  // The observer is registered before loading starts, or a quick completion could be missed.
  AuNotificationCenter::defaultCenter().addObserver(this, kAuN_AsynchLoadComplete, [&] {
    std::lock_guard lock(m);
    done = true;
    cv.notify_all();
  });
  engine.loadBuffersAsynchronously(requests);
  {
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return done; });
  }
  // The callback captures locals by reference, so it is taken off before they go out of scope.
  AuNotificationCenter::defaultCenter().removeObserver(this);
  EXPECT_EQ(engine.asynchLoadProgress(), 1.0f);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(engine.validateBufferId(10 + i));
}
