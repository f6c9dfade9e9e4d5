#include "game/ui/SoundPlaying.h"

#include "audio/AuBufferManager.h"
#include "audio/AudioEngine.h"
#include "audio/platform/AudioEngine.h"
#include "game/state/GameData.h"
#include "gx/platform/linux/GxPlatformFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(PlaySoundEffect, PlaysFromTheSoundFolderOnlyWhileEffectsAreOn) {
  const fs::path bundle = fs::temp_directory_path() / ("orlyx-ui-sound-" + std::to_string(::getpid()));
  const fs::path sounds = bundle / "Images/god_res/sound";
  fs::create_directories(sounds);
  const unsigned char wave[] = {'R', 'I', 'F', 'F', 38, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                16, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0,
                                1, 0, 8, 0, 'd', 'a', 't', 'a', 2, 0, 0, 0, 128, 200};
  for (const char* name : {"on.wav", "off.wav"}) {
    std::ofstream(sounds / name, std::ios::binary).write(reinterpret_cast<const char*>(wave), sizeof wave);
  }
  gx::gxSetBundleFolder(bundle.string());
  auto loaded = [&](const char* name) {
    return gxaudio::platform::AudioEngine::sharedEngine()->bufferManager()->bufferForFile((sounds / name).string(),
                                                                                          false) != -1;
  };

  g_GameData.m_sSettings.m_nSoundEffectOn = 0;
  EXPECT_TRUE(PlaySoundEffect("off.wav"));
  EXPECT_FALSE(loaded("off.wav"));
  g_GameData.m_sSettings.m_nSoundEffectOn = 1;
  EXPECT_TRUE(PlaySoundEffect("on.wav"));
  EXPECT_TRUE(loaded("on.wav"));
  EXPECT_TRUE(PlaySoundEffect("missing.wav"));  // nothing to hear, still true

  gxaudio::AudioEngine::end();
  gx::gxSetBundleFolder("");
  fs::remove_all(bundle);
}
