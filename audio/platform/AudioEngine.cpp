/*
 * Passes the game's audio calls on: music, mute and enabling go to the audio manager, effects to
 * the sound engine, with the buffer manager first turning a path into a buffer number. The shared
 * engine is made on first use and keeps raw pointers to the manager and its sound engine, so a
 * pointer from sharedEngine() must not be used after end().
 */
#include "audio/platform/AudioEngine.h"

#include "audio/AuAudioManager.h"
#include "audio/AuBufferManager.h"
#include "audio/AuSoundEngine.h"
#include "audio/AuSoundSource.h"

#include <mutex>

namespace gxaudio::platform {
namespace {

std::mutex g_engineLock;
// The one engine; it owns everything it made, so that the teardown at exit
// does not depend on the order in which this file's globals are destroyed.
std::unique_ptr<AudioEngine> g_sharedEngine;

}  // namespace

// The lock is held while the constructor runs, so two threads asking first at once get the same
// engine.
AudioEngine* AudioEngine::sharedEngine() {
  std::lock_guard lock(g_engineLock);
  // The constructor is private, which std::make_unique could not reach.
  if (!g_sharedEngine) g_sharedEngine.reset(new AudioEngine());
  return g_sharedEngine.get();
}

// Members are initialised in the order the header declares them, and each one here needs the one
// before it; keep that order.
AudioEngine::AudioEngine()
    : m_audioManager(AuAudioManager::sharedManager()),
      m_soundEngine(m_audioManager->soundEngine()),
      m_bufferManager(std::make_unique<AuBufferManager>(m_soundEngine)) {}

// Defined here because unique_ptr needs the complete AuBufferManager to delete it, and the header
// only declares that class.
AudioEngine::~AudioEngine() = default;

// Takes the engine out under the lock and tears it down after releasing it. The audio manager is
// ended even when no engine was ever made.
void AudioEngine::end() {
  std::unique_ptr<AudioEngine> engine;
  {
    std::lock_guard lock(g_engineLock);
    engine = std::move(g_sharedEngine);
  }
  // The manager goes first (with the sound engine), then the buffer manager,
  // then the engine itself.
  if (engine) engine->m_audioManager = nullptr;
  AuAudioManager::end();
  if (engine) engine->m_bufferManager.reset();
  engine.reset();
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) { m_audioManager->preloadBackgroundMusic(path); }

void AudioEngine::playBackgroundMusic(const std::string& path) { m_audioManager->playBackgroundMusic(path, true); }

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
  m_audioManager->playBackgroundMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic() { m_audioManager->stopBackgroundMusic(); }
void AudioEngine::pauseBackgroundMusic() { m_audioManager->pauseBackgroundMusic(); }
void AudioEngine::resumeBackgroundMusic() { m_audioManager->resumeBackgroundMusic(); }
void AudioEngine::rewindBackgroundMusic() { m_audioManager->rewindBackgroundMusic(); }
bool AudioEngine::isBackgroundMusicPlaying() { return m_audioManager->isBackgroundMusicPlaying(); }
bool AudioEngine::willPlayBackgroundMusic() { return m_audioManager->willPlayBackgroundMusic(); }

uint32_t AudioEngine::playEffect(const std::string& path, bool loop) { return playEffect(path, loop, 1.0f, 0.0f, 1.0f); }

// A buffer of -1 means the file gave no sound; the caller then gets kAuMutedResult and the sound
// engine is not asked.
uint32_t AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
  const int32_t buffer = m_bufferManager->bufferForFile(path, true);
  if (buffer == -1) return kAuMutedResult;
  return m_soundEngine->playSound(buffer, 0, pitch, pan, gain, loop);
}

void AudioEngine::stopEffect(uint32_t effectId) { m_soundEngine->stopSound(effectId); }
void AudioEngine::pauseEffect(uint32_t effectId) { m_soundEngine->pauseSound(effectId); }
void AudioEngine::resumeEffect(uint32_t effectId) { m_soundEngine->resumeSound(effectId); }
void AudioEngine::pauseAllEffects() { m_soundEngine->pauseAllSounds(); }
void AudioEngine::resumeAllEffects() { m_soundEngine->resumeAllSounds(); }
void AudioEngine::stopAllEffects() { m_soundEngine->stopAllSounds(); }
void AudioEngine::preloadEffect(const std::string& path) { m_bufferManager->bufferForFile(path, true); }
void AudioEngine::unloadEffect(const std::string& path) { m_bufferManager->releaseBufferForFile(path); }

std::unique_ptr<AuSoundSource> AudioEngine::soundSourceForFile(const std::string& path) {
  const int32_t buffer = m_bufferManager->bufferForFile(path, true);
  if (buffer == -1) return nullptr;
  return m_soundEngine->soundSourceForSound(buffer, 0);
}

float AudioEngine::backgroundMusicVolume() { return m_audioManager->backgroundMusic()->volume(); }

void AudioEngine::setBackgroundMusicVolume(float volume) { m_audioManager->backgroundMusic()->setVolume(volume); }

float AudioEngine::effectsVolume() { return m_soundEngine->masterGain(); }

void AudioEngine::setEffectsVolume(float volume) { m_soundEngine->setMasterGain(volume); }

// Compares with this engine's own flag, not the manager's state: setMute(true) twice in a row
// reaches the manager once.
void AudioEngine::setMute(bool muteValue) {
  if (muteValue == m_mute) return;
  m_mute = muteValue;
  m_audioManager->setMute(muteValue);
}

// The flag starts as true, so setEnabled(true) on a new engine does nothing.
void AudioEngine::setEnabled(bool enabledValue) {
  if (enabledValue == m_enabled) return;
  m_enabled = enabledValue;
  m_audioManager->setEnabled(enabledValue);
}

AuBufferManager* AudioEngine::bufferManager() const { return m_bufferManager.get(); }

}  // namespace gxaudio::platform
