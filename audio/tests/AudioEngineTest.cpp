/*
 * Drives the shared AudioEngine as a game would and looks behind it, through the platform engine,
 * at the buffer ids given to files. Effects are short WAV files written to a scratch folder that
 * lives as long as the test. The engines are shared by the whole process, so each test ends them;
 * otherwise loaded files and buffer ids would carry over into the next test.
 */
#include "audio/AuBufferManager.h"
#include "audio/AuSoundEngine.h"
#include "audio/AuSoundSource.h"
#include "audio/AudioEngine.h"
#include "audio/platform/AudioEngine.h"
#include "audio/tests/AudioFixtures.h"

#include <gtest/gtest.h>

using namespace gxaudio;

namespace {

class AudioEngineTest : public testing::Test {
 protected:
  void TearDown() override { AudioEngine::end(); }

  std::string effect(const std::string& name) {
    return dir.write(name, audiotest::wavImage(1, 1, 8000, 16, audiotest::bytesOf(audiotest::sine(440, 8000, 0.5))));
  }

  // Fetched anew on each call, because end() replaces the engine and its manager; a reference kept
  // across end() must not be used.
  static AuBufferManager& buffers() { return *platform::AudioEngine::sharedEngine()->bufferManager(); }

  audiotest::ScratchDir dir;
};

}  // namespace

// Doesn't use the fixture, so it has to call end() itself.
TEST(AudioTypeHash, FoldsCaseAndHashesTheTypeName) {
  EXPECT_EQ(AudioTypeHash("abc"), 1688251520);
  EXPECT_EQ(AudioTypeHash("ABC"), 1688251520);
  // The text is the mangled name of gxaudio::AudioEngine under the Itanium C++ ABI, as GCC and
  // Clang report it; another ABI, or a renamed class or namespace, would change the expected hash.
  EXPECT_EQ(AudioEngine::sharedEngine()->getClassTypeInfo(), AudioTypeHash("N7gxaudio11AudioEngineE"));
  AudioEngine::end();
}

TEST_F(AudioEngineTest, LoadsAnEffectOncePerPathText) {
  const std::string path = effect("a.wav");
  AudioEngine* engine = AudioEngine::sharedEngine();
  const uint32_t first = engine->playEffect(path.c_str(), false);
  const uint32_t second = engine->playEffect(path.c_str(), false);
  EXPECT_NE(first, kAuMutedResult);
  EXPECT_NE(first, second);  // another source, the same buffer
  // With false the manager just looks the file up and gives -1 if it isn't loaded; with true it
  // loads it.
  EXPECT_EQ(buffers().bufferForFile(path, false), 0);
  // Another text naming the same file is another buffer.
  engine->playEffect((dir.path(".") + "/a.wav").c_str(), false);
  // The path with "/./" in it names the same file, but paths are compared as text, so it takes the
  // next id, 1.
  EXPECT_EQ(buffers().bufferForFile(dir.path(".") + "/a.wav", false), 1);
}

TEST_F(AudioEngineTest, AnUnreadableEffectIsMutedAndItsIdReused) {
  AudioEngine* engine = AudioEngine::sharedEngine();
  EXPECT_EQ(engine->playEffect(dir.path("missing.wav").c_str(), false), kAuMutedResult);
  EXPECT_EQ(buffers().bufferForFile(dir.path("missing.wav"), false), -1);
  // The failed load gave its id back, so the first file that loads gets 0.
  EXPECT_EQ(buffers().bufferForFile(effect("b.wav"), true), 0);
  EXPECT_EQ(platform::AudioEngine::sharedEngine()->soundSourceForFile(dir.path("missing.wav")), nullptr);
}

TEST_F(AudioEngineTest, UnloadedIdsAreReusedLastFreedFirst) {
  AuBufferManager& manager = buffers();
  const std::string a = effect("a.wav"), b = effect("b.wav"), c = effect("c.wav");
  EXPECT_EQ(manager.bufferForFile(a, true), 0);
  EXPECT_EQ(manager.bufferForFile(b, true), 1);
  manager.releaseBufferForFile(dir.path("never.wav"));  // changes nothing
  // Ids 0 and 1 are freed in that order. The next loads take 1, then 0, and with none left to
  // reuse the third gets the new id 2.
  manager.releaseBufferForFile(a);
  manager.releaseBufferForFile(b);
  EXPECT_EQ(manager.bufferForFile(c, true), 1);
  EXPECT_EQ(manager.bufferForFile(a, true), 0);
  EXPECT_EQ(manager.bufferForFile(b, true), 2);
}

TEST_F(AudioEngineTest, EndBuildsAFreshEngineThatLoadsAgain) {
  const std::string path = effect("a.wav");
  AudioEngine::sharedEngine()->playEffect(path.c_str(), false);
  AudioEngine::end();
  // The new engine has no memory of the file, so playing it below has to load it again.
  EXPECT_EQ(buffers().bufferForFile(path, false), -1);
  EXPECT_NE(AudioEngine::sharedEngine()->playEffect(path.c_str(), false), kAuMutedResult);
}

TEST_F(AudioEngineTest, PausesAndResumesAllEffects) {
  platform::AudioEngine* glue = platform::AudioEngine::sharedEngine();
  const uint32_t id = AudioEngine::sharedEngine()->playEffect(effect("a.wav").c_str(), true);
  AudioEngine::sharedEngine()->pauseAllEffects();
  glue->setEffectsVolume(0.5f);
  EXPECT_FLOAT_EQ(glue->effectsVolume(), 0.5f);
  AudioEngine::sharedEngine()->resumeAllEffects();
  glue->stopEffect(id);
  glue->setMute(true);
  // Muting twice must not replace the remembered volume with silence: 0.5 is still reported while
  // muted.
  glue->setMute(true);  // no change
  EXPECT_FLOAT_EQ(glue->effectsVolume(), 0.5f);
  glue->setMute(false);
  glue->setEnabled(false);
  EXPECT_EQ(glue->playEffect(effect("b.wav"), false), kAuMutedResult);
}
