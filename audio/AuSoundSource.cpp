/*
 * Drives one OpenAL source that is reserved in the engine from construction to destruction.
 * Property calls go to OpenAL and record its error code in m_lastError, while the transport calls
 * also return whether they succeeded. Mute and enable are flags kept here: mute swaps the gain for
 * 0, and a disabled source refuses to play.
 */
#include "audio/AuSoundSource.h"

#include "audio/AuNotificationCenter.h"
#include "audio/AuSoundEngine.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace gxaudio {

AuSoundSource::AuSoundSource(AuSoundEngine* engine, int32_t sourceIndex)
    : m_sourceId(engine->m_sources[sourceIndex].sourceId), m_sourceIndex(sourceIndex), m_engine(engine) {
  m_engine->lockSource(m_sourceIndex, true);
}

AuSoundSource::~AuSoundSource() { m_engine->lockSource(m_sourceIndex, false); }

void AuSoundSource::setPitch(float pitch) {
  alSourcef(m_sourceId, AL_PITCH, pitch);
  m_lastError = alGetError();
}

float AuSoundSource::pitch() {
  ALfloat value = 0;
  alGetSourcef(m_sourceId, AL_PITCH, &value);
  m_lastError = alGetError();
  return value;
}

void AuSoundSource::setGain(float gain) {
  if (m_mute) {
    m_preMuteGain = gain;
    return;
  }
  alSourcef(m_sourceId, AL_GAIN, gain);
  m_lastError = alGetError();
}

float AuSoundSource::gain() {
  ALfloat value = 0;
  alGetSourcef(m_sourceId, AL_GAIN, &value);
  m_lastError = alGetError();
  return value;
}

void AuSoundSource::setPan(float pan) {
  alSource3f(m_sourceId, AL_POSITION, pan, 0.0f, 0.0f);
  m_lastError = alGetError();
}

float AuSoundSource::pan() {
  ALfloat x = 0, y = 0, z = 0;
  alGetSource3f(m_sourceId, AL_POSITION, &x, &y, &z);
  m_lastError = alGetError();
  return x;
}

void AuSoundSource::setLooping(bool looping) {
  alSourcei(m_sourceId, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
  m_lastError = alGetError();
}

bool AuSoundSource::looping() {
  ALint value = 0;
  alGetSourcei(m_sourceId, AL_LOOPING, &value);
  m_lastError = alGetError();
  return value == AL_TRUE;
}

bool AuSoundSource::isPlaying() const {
  ALint state = 0;
  alGetSourcei(m_sourceId, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

bool AuSoundSource::reportTransport() {
  m_lastError = alGetError();
  return m_lastError == AL_NO_ERROR;
}

bool AuSoundSource::play() {
  if (!m_enabled) return false;
  // OpenAL keeps an error until it is read, so an older one is cleared here; otherwise play could
  // report a failure that is not its own.
  alGetError();
  alSourcePlay(m_sourceId);
  if (reportTransport()) return true;
  if (!alcGetCurrentContext()) AuNotificationCenter::defaultCenter().post(kAuN_BadAlContext);
  return false;
}

bool AuSoundSource::pause() {
  alGetError();
  alSourcePause(m_sourceId);
  return reportTransport();
}

bool AuSoundSource::stop() {
  alGetError();
  alSourceStop(m_sourceId);
  return reportTransport();
}

bool AuSoundSource::rewind() {
  alGetError();
  alSourceRewind(m_sourceId);
  return reportTransport();
}

bool AuSoundSource::setSoundId(int32_t soundId) {
  std::lock_guard lock(m_engine->m_mutexBufferLoad);
  if (soundId < 0 || soundId >= m_engine->bufferTotal()) return false;
  const uint32_t buffer = m_engine->m_buffers[size_t(soundId)].bufferId;
  alGetError();
  // OpenAL rejects a buffer change on a playing source. The sound is not started again afterwards.
  if (isPlaying()) alSourceStop(m_sourceId);
  alSourcei(m_sourceId, AL_BUFFER, ALint(buffer));
  m_lastError = alGetError();
  // On failure m_soundId and the engine's record keep naming the previous buffer.
  if (m_lastError != AL_NO_ERROR) return false;
  m_engine->m_sources[m_sourceIndex].attachedBufferId = buffer;
  m_soundId = soundId;
  return true;
}

float AuSoundSource::durationInSeconds() const { return m_engine->bufferDurationInSeconds(m_soundId); }

void AuSoundSource::setMute(bool muteValue) {
  if (muteValue == m_mute) return;
  if (muteValue) {
    // The gain must be read before it is zeroed. With gain 0.8, muting stores 0.8; setGain(0.5)
    // while muted replaces it, and unmuting applies 0.5.
    m_preMuteGain = gain();
    alSourcef(m_sourceId, AL_GAIN, 0.0f);
    m_lastError = alGetError();
    m_mute = true;
  } else {
    // Cleared first, because setGain only stores the value while m_mute is set.
    m_mute = false;
    setGain(m_preMuteGain);
  }
}

// Enabling again does not resume the sound; play must be called.
void AuSoundSource::setEnabled(bool enabledValue) {
  if (!enabledValue) stop();
  m_enabled = enabledValue;
}

}  // namespace gxaudio
