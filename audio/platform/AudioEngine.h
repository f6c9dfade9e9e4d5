#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace gxaudio {

class AuAudioManager;
class AuBufferManager;
class AuSoundEngine;
class AuSoundSource;

namespace platform {

// The platform side of the audio facade: music through the audio manager,
// effects through the sound engine and its buffer manager.
class AudioEngine {
 public:
  static AudioEngine* sharedEngine();
  // Ends the audio manager and this engine; the next use builds them anew.
  static void end();

  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  void preloadBackgroundMusic(const std::string& path);
  void playBackgroundMusic(const std::string& path);  // looped
  void playBackgroundMusic(const std::string& path, bool loop);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void rewindBackgroundMusic();
  bool isBackgroundMusicPlaying();
  bool willPlayBackgroundMusic();

  // The effect id (an OpenAL source name) or kAuMutedResult / kAuNoSourceResult.
  uint32_t playEffect(const std::string& path, bool loop);
  uint32_t playEffect(const std::string& path, bool loop, float pitch, float pan, float gain);
  void stopEffect(uint32_t effectId);
  void pauseEffect(uint32_t effectId);
  void resumeEffect(uint32_t effectId);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();
  void preloadEffect(const std::string& path);
  void unloadEffect(const std::string& path);
  // A source reserved for the file's sound (group 0); null when it cannot be loaded.
  std::unique_ptr<AuSoundSource> soundSourceForFile(const std::string& path);

  float backgroundMusicVolume();
  void setBackgroundMusicVolume(float volume);
  float effectsVolume();
  void setEffectsVolume(float volume);
  bool mute() const { return m_mute; }
  void setMute(bool muteValue);
  bool enabled() const { return m_enabled; }
  void setEnabled(bool enabledValue);

  AuBufferManager* bufferManager() const;

 private:
  AudioEngine();

  AuAudioManager* m_audioManager;
  AuSoundEngine* m_soundEngine;
  std::unique_ptr<AuBufferManager> m_bufferManager;
  bool m_mute = false;
  bool m_enabled = true;
};

}  // namespace platform
}  // namespace gxaudio
