/*
 * Forwards the game's calls to the shared platform engine, which is fetched anew for each call, so
 * this object holds no audio state. After end, pointers from sharedEngine dangle, and the next
 * sharedEngine call makes a new object.
 */
#include "audio/AudioEngine.h"

#include "audio/platform/AudioEngine.h"

#include <memory>

namespace gxaudio {
namespace {

std::unique_ptr<AudioEngine> g_engine;

platform::AudioEngine* glue() { return platform::AudioEngine::sharedEngine(); }

}  // namespace

AudioEngine* AudioEngine::sharedEngine() {
  if (!g_engine) g_engine = std::make_unique<AudioEngine>();
  return g_engine.get();
}

void AudioEngine::end() {
  g_engine.reset();
  platform::AudioEngine::end();
}

void AudioEngine::playBackgroundMusic(const char* path, bool loop) { glue()->playBackgroundMusic(path, loop); }

void AudioEngine::stopBackgroundMusic(bool) { glue()->stopBackgroundMusic(); }

void AudioEngine::pauseBackgroundMusic() { glue()->pauseBackgroundMusic(); }

void AudioEngine::resumeBackgroundMusic() { glue()->resumeBackgroundMusic(); }

uint32_t AudioEngine::playEffect(const char* path, bool loop) { return glue()->playEffect(path, loop); }

void AudioEngine::pauseAllEffects() { glue()->pauseAllEffects(); }

void AudioEngine::resumeAllEffects() { glue()->resumeAllEffects(); }

int32_t AudioEngine::getClassTypeInfo() { return AudioTypeHash("N7gxaudio11AudioEngineE"); }

int32_t AudioTypeHash(const char* text) {
  uint32_t hash = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    const unsigned char folded = (*p >= 'a' && *p <= 'z') ? static_cast<unsigned char>(*p - 'a' + 'A') : *p;
    // These are FNV-1 steps, multiply then XOR, but starting from 0. "a" and "A" both give 65,
    // "ab" gives 65 * 16777619 ^ 66 = 0x41006611, and an empty text gives 0.
    hash = hash * 16777619u ^ folded;
  }
  return int32_t(hash);
}

}  // namespace gxaudio
