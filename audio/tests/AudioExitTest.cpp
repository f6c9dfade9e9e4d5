#include "audio/AudioEngine.h"
#include "audio/platform/AudioEngine.h"
#include "audio/tests/AudioFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace gxaudio;

// The process ends with the engine still up: music streaming, effects loaded,
// no call of end(). The static teardown must close everything cleanly (under
// the sanitisers any use of freed memory fails the child).
TEST(AudioEngineExit, ExitsCleanlyWithMusicPlayingAndNoEnd) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  audiotest::ScratchDir dir;
  const std::string song = dir.writeMp3("song.mp3", 330, 22050, 0.3);
  const std::string click =
      dir.write("click.wav", audiotest::wavImage(1, 1, 8000, 16, audiotest::bytesOf(audiotest::sine(440, 8000, 0.1))));
  EXPECT_EXIT(
      {
        AudioEngine::sharedEngine()->playBackgroundMusic(song.c_str(), true);
        AudioEngine::sharedEngine()->playEffect(click.c_str(), false);
        if (!platform::AudioEngine::sharedEngine()->isBackgroundMusicPlaying()) std::_Exit(3);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}
