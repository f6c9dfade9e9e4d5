/*
 * Checks the free functions that play effects, music and interface sounds from the bundle folder.
 * The fixture fills a temporary bundle, switches music and effects on, and ends the shared audio
 * engine after each test. The tests then flip the switches in g_GameData between calls and read
 * the outcome from the engine: a loaded buffer stands for a played effect, and the background
 * music state for music.
 */
#include "game/ui/SoundPlaying.h"

#include "audio/AuBufferManager.h"
#include "audio/AudioEngine.h"
#include "audio/platform/AudioEngine.h"
#include "game/state/GameData.h"
#include "game/ui/SmSoundMng.h"
#include "game/ui/tests/SilentMp3.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A short 8-bit mono WAV.
std::string Wave() {
  const unsigned char wave[] = {'R', 'I', 'F', 'F', 38, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                16, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0,
                                1, 0, 8, 0, 'd', 'a', 't', 'a', 2, 0, 0, 0, 128, 200};
  // The length is passed because the bytes contain zeros, at which a string built from the pointer
  // alone would end.
  return std::string(reinterpret_cast<const char*>(wave), sizeof wave);
}

// A bundle with music and effect files; both switches on.
class SoundTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"on.wav", "off.wav", "ui7.wav", "ui8.wav"}) {
      m_Folder.write(std::string("Images/god_res/sound/") + name, Wave());
    }
    // libsndfile does not create missing folders, so the file is first written empty through
    // m_Folder and then overwritten by WriteMp3.
    m_Folder.write("Images/god_res/music/bg.mp3", "");
    WriteMp3(m_Folder.file("Images/god_res/music/bg.mp3"));
    gx::gxSetBundleFolder(m_Folder.path());
    g_GameData.m_sSettings.m_nMusicOn = 1;
    g_GameData.m_sSettings.m_nSoundEffectOn = 1;
  }
  void TearDown() override {
    // The engine and the settings are shared by the whole process; buffers, music or a switch left
    // off would otherwise reach the next test.
    gxaudio::AudioEngine::end();
    gx::gxSetBundleFolder("");
    g_GameData.m_sSettings.m_nMusicOn = 1;
    g_GameData.m_sSettings.m_nSoundEffectOn = 1;
  }
  bool Loaded(const std::string& name) {
    return gxaudio::platform::AudioEngine::sharedEngine()->bufferManager()->bufferForFile(
               m_Folder.file("Images/god_res/sound/" + name), false) != -1;
  }
  static bool MusicPlaying() { return gxaudio::platform::AudioEngine::sharedEngine()->isBackgroundMusicPlaying(); }

  TempFolder m_Folder;
};

TEST_F(SoundTest, EffectsPlayFromTheSoundFolderOnlyWhileSwitchedOn) {
  g_GameData.m_sSettings.m_nSoundEffectOn = 0;
  // The two switch states use different files, so a buffer loaded in one cannot be mistaken for a
  // play in the other.
  EXPECT_TRUE(PlaySoundEffect("off.wav"));
  EXPECT_FALSE(Loaded("off.wav"));
  g_GameData.m_sSettings.m_nSoundEffectOn = 1;
  EXPECT_TRUE(PlaySoundEffect("on.wav"));
  EXPECT_TRUE(Loaded("on.wav"));
  EXPECT_TRUE(PlaySoundEffect("missing.wav"));  // nothing to hear, still true
}

TEST_F(SoundTest, MusicFollowsItsSwitchAndStopsForAnEmptyName) {
  g_GameData.m_sSettings.m_nMusicOn = 0;
  EXPECT_TRUE(PlayBgMusic("bg.mp3", true));
  EXPECT_FALSE(MusicPlaying());
  g_GameData.m_sSettings.m_nMusicOn = 1;
  EXPECT_TRUE(PlayBgMusic("bg.mp3", true));
  EXPECT_TRUE(MusicPlaying());
  // The track started above is still running here, which lets the next call show that an empty
  // name stops nothing while music is off.
  g_GameData.m_sSettings.m_nMusicOn = 0;
  EXPECT_TRUE(PlayBgMusic("", true));  // switched off: the music is left alone
  EXPECT_TRUE(MusicPlaying());
  g_GameData.m_sSettings.m_nMusicOn = 1;
  EXPECT_TRUE(PlayBgMusic("", true));
  EXPECT_FALSE(MusicPlaying());
}

TEST_F(SoundTest, InterfaceSoundsRepeatNoSoonerThanATenthOfASecond) {
  std::string index;
  // Builds the index as a count of 2 followed by two records of a 4-byte id and a name padded to
  // 256 bytes, 524 bytes in all.
  auto put32 = [&index](int32_t value) { index.append(reinterpret_cast<const char*>(&value), 4); };
  put32(2);
  for (int32_t id : {7, 8}) {
    put32(id);
    std::string name = "ui" + std::to_string(id) + ".wav";
    name.resize(256, '\0');
    index += name;
  }
  m_Folder.write("Images/god_res/sound/SoundIndex.hash", index);

  // Must come before the manager below is constructed, since PlayUISound finds its manager
  // globally.
  PlayUISound(7);  // no sound manager: nothing
  EXPECT_FALSE(Loaded("ui7.wav"));

  uint32_t now = 1000;
  CSmSoundMng manager([&now] { return now; });
  ASSERT_TRUE(manager.LoadSoundIndex());
  g_GameData.m_sSettings.m_nSoundEffectOn = 0;
  // Takes the time 1000. The call at 1099 is then refused even with effects on, and the one at
  // 1100 is the first to load ui8.wav.
  PlayUISound(8);  // timed although effects are off
  g_GameData.m_sSettings.m_nSoundEffectOn = 1;
  now += 99;
  PlayUISound(8);
  EXPECT_FALSE(Loaded("ui8.wav"));
  now += 1;
  PlayUISound(8);
  EXPECT_TRUE(Loaded("ui8.wav"));
}

}  // namespace
