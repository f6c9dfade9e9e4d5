/*
 * Starts music and effects on the shared audio engine, each after checking its own switch in the
 * game settings. File names are joined to their folder and resolved to a full path before the
 * engine gets them. Interface sounds go by id to the sound manager instead.
 */
#include "game/ui/SoundPlaying.h"

#include "audio/AudioEngine.h"
#include "game/state/GameData.h"
#include "game/ui/SmSoundMng.h"
#include "gx/platform/GxFileUtils.h"

#include <string>

namespace {

// Shortest time between two plays of one interface sound id, in seconds.
constexpr float kUISoundInterval = 0.1f;

std::string FullPath(const char* folder, const char* name) {
  const std::string relative = std::string(folder) + name;
  return gx::GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(relative.c_str());
}

}  // namespace

bool PlayBgMusic(const char* name, bool loop) {
  // The switch is tested before the empty name, so with music off an empty name does not reach the
  // engine either.
  if (!name || g_GameData.m_sSettings.m_nMusicOn == 0) return true;
  if (*name == '\0') {
    gxaudio::AudioEngine::sharedEngine()->stopBackgroundMusic();
    return true;
  }
  gxaudio::AudioEngine::sharedEngine()->playBackgroundMusic(FullPath("Images/god_res/music/", name).c_str(), loop);
  return true;
}

bool PlaySoundEffect(const char* name) {
  if (!name || g_GameData.m_sSettings.m_nSoundEffectOn == 0) return true;
  gxaudio::AudioEngine::sharedEngine()->playEffect(FullPath("Images/god_res/sound/", name).c_str(), false);
  return true;
}

void PlayUISound(int soundId) {
  if (CSmSoundMng* manager = GetSoundMng()) manager->PlayEffect(soundId, kUISoundInterval);
}
