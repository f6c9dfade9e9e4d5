#include "game/ui/SoundPlaying.h"

#include "audio/AudioEngine.h"
#include "game/state/GameData.h"
#include "gx/platform/GxFileUtils.h"

#include <string>

bool PlaySoundEffect(const char* name) {
  if (!name || g_GameData.m_sSettings.m_nSoundEffectOn == 0) return true;
  const std::string relative = std::string("Images/god_res/sound/") + name;
  const std::string full = gx::GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(relative.c_str());
  gxaudio::AudioEngine::sharedEngine()->playEffect(full.c_str(), false);
  return true;
}
