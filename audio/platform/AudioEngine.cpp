#include "audio/platform/AudioEngine.h"

#include "audio/AuAudioManager.h"
#include "audio/AuBufferManager.h"
#include "audio/AuSoundEngine.h"
#include "audio/AuSoundSource.h"

#include <mutex>

namespace gxaudio::platform {
namespace {

std::mutex g_engineLock;
std::unique_ptr<AudioEngine> g_sharedEngine;
AuAudioManager* g_audioManager = nullptr;
AuSoundEngine* g_soundEngine = nullptr;
std::unique_ptr<AuBufferManager> g_bufferManager;

}  // namespace

AudioEngine* AudioEngine::sharedEngine() {
  std::lock_guard lock(g_engineLock);
  if (!g_sharedEngine) g_sharedEngine.reset(new AudioEngine());
  return g_sharedEngine.get();
}

AudioEngine::AudioEngine() {
  g_audioManager = AuAudioManager::sharedManager();
  g_soundEngine = g_audioManager->soundEngine();
  g_bufferManager = std::make_unique<AuBufferManager>(g_soundEngine);
}

AudioEngine::~AudioEngine() {
  g_audioManager = nullptr;
  g_soundEngine = nullptr;
  g_bufferManager.reset();
}

void AudioEngine::end() {
  std::unique_ptr<AudioEngine> engine;
  {
    std::lock_guard lock(g_engineLock);
    g_audioManager = nullptr;
    engine = std::move(g_sharedEngine);
  }
  engine.reset();
  AuAudioManager::end();
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) { g_audioManager->preloadBackgroundMusic(path); }

void AudioEngine::playBackgroundMusic(const std::string& path) { g_audioManager->playBackgroundMusic(path, true); }

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
  g_audioManager->playBackgroundMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic() { g_audioManager->stopBackgroundMusic(); }
void AudioEngine::pauseBackgroundMusic() { g_audioManager->pauseBackgroundMusic(); }
void AudioEngine::resumeBackgroundMusic() { g_audioManager->resumeBackgroundMusic(); }
void AudioEngine::rewindBackgroundMusic() { g_audioManager->rewindBackgroundMusic(); }
bool AudioEngine::isBackgroundMusicPlaying() { return g_audioManager->isBackgroundMusicPlaying(); }
bool AudioEngine::willPlayBackgroundMusic() { return g_audioManager->willPlayBackgroundMusic(); }

uint32_t AudioEngine::playEffect(const std::string& path, bool loop) { return playEffect(path, loop, 1.0f, 0.0f, 1.0f); }

uint32_t AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
  const int32_t buffer = g_bufferManager->bufferForFile(path, true);
  if (buffer == -1) return kAuMutedResult;
  return g_soundEngine->playSound(buffer, 0, pitch, pan, gain, loop);
}

void AudioEngine::stopEffect(uint32_t effectId) { g_soundEngine->stopSound(effectId); }
void AudioEngine::pauseEffect(uint32_t effectId) { g_soundEngine->pauseSound(effectId); }
void AudioEngine::resumeEffect(uint32_t effectId) { g_soundEngine->resumeSound(effectId); }
void AudioEngine::pauseAllEffects() { g_soundEngine->pauseAllSounds(); }
void AudioEngine::resumeAllEffects() { g_soundEngine->resumeAllSounds(); }
void AudioEngine::stopAllEffects() { g_soundEngine->stopAllSounds(); }
void AudioEngine::preloadEffect(const std::string& path) { g_bufferManager->bufferForFile(path, true); }
void AudioEngine::unloadEffect(const std::string& path) { g_bufferManager->releaseBufferForFile(path); }

std::unique_ptr<AuSoundSource> AudioEngine::soundSourceForFile(const std::string& path) {
  const int32_t buffer = g_bufferManager->bufferForFile(path, true);
  if (buffer == -1) return nullptr;
  return g_soundEngine->soundSourceForSound(buffer, 0);
}

float AudioEngine::backgroundMusicVolume() { return g_audioManager->backgroundMusic()->volume(); }

void AudioEngine::setBackgroundMusicVolume(float volume) { g_audioManager->backgroundMusic()->setVolume(volume); }

float AudioEngine::effectsVolume() { return g_soundEngine->masterGain(); }

void AudioEngine::setEffectsVolume(float volume) { g_soundEngine->setMasterGain(volume); }

void AudioEngine::setMute(bool muteValue) {
  if (muteValue == m_mute) return;
  m_mute = muteValue;
  g_audioManager->setMute(muteValue);
}

void AudioEngine::setEnabled(bool enabledValue) {
  if (enabledValue == m_enabled) return;
  m_enabled = enabledValue;
  g_audioManager->setEnabled(enabledValue);
}

AuBufferManager* AudioEngine::bufferManager() const { return g_bufferManager.get(); }

}  // namespace gxaudio::platform
