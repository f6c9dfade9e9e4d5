// The sample tree's interface sounds, played by id through its sound index on
// OpenAL Soft's "wave" driver, which writes the mix to a WAV file. The driver
// is chosen when the first device opens, so these tests have a program of
// their own.
#include "audio/AudioEngine.h"
#include "game/state/GameData.h"
#include "game/ui/SmSoundMng.h"
#include "game/ui/SoundPlaying.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/tree/SampleSounds.h"
#include "tools/sample/tree/SampleTree.h"
#include "gx/testing/FileBytes.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Waits until no OpenAL source of the current context plays (at most 10 s).
void WaitUntilQuiet() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (bool playing = true; playing && std::chrono::steady_clock::now() < deadline;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    playing = false;
    for (ALuint source = 1; source < 256; ++source) {
      ALint state = AL_STOPPED;
      if (alIsSource(source)) alGetSourcei(source, AL_SOURCE_STATE, &state);
      playing = playing || state == AL_PLAYING;
    }
  }
}

// The loudest sample of the WAV file's 16-bit data.
int Loudest(const std::string& path) {
  const std::string bytes = FileBytes(path);
  const size_t data = bytes.find("data");
  int loudest = 0;
  for (size_t i = data == std::string::npos ? bytes.size() : data + 8; i + 1 < bytes.size(); i += 2) {
    const int16_t sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
    loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
  }
  return loudest;
}

}  // namespace

TEST(SampleSounds, TheInterfaceSoundsPlayByTheirIds) {
  TempFolder tree;
  ASSERT_TRUE(WriteSampleTree(tree.path(), SSamplePorts()));
  gx::gxSetBundleFolder(tree.path() + kSampleResources);
  const std::string wave = tree.file("mix.wav");
  const std::string conf = tree.file("mix.conf");
  std::ofstream(conf) << "drivers=wave\nsample-type=int16\n[wave]\nfile=" << wave << "\n";
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  g_GameData.m_sSettings.m_nSoundEffectOn = 1;
  {
    CSmSoundMng sounds;
    ASSERT_TRUE(sounds.LoadSoundIndex());
    for (const sample::SIndexedSound& sound : sample::kIndexedSounds) {
      ASSERT_NE(sounds.GetIndexInfo(sound.id), nullptr) << sound.id;
      EXPECT_STREQ(sounds.GetIndexInfo(sound.id)->name, sound.name);
    }
    PlayUISound(sample::kIndexedSounds[0].id);
    WaitUntilQuiet();
    gxaudio::AudioEngine::end();  // closing the device completes the file
  }
  gx::gxSetBundleFolder("");
  // The generated tones peak near a quarter of full scale.
  EXPECT_GT(Loudest(wave), 2000);
}
