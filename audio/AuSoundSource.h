#pragma once

#include "audio/AuAudioProtocols.h"

#include <cstdint>

namespace gxaudio {

class AuSoundEngine;

// One engine source reserved for one sound: the engine's plays never take it
// until this object is destroyed. The engine must outlive it.
class AuSoundSource : public AuAudioInterruptProtocol, public AuAudioTransportProtocol {
 public:
  ~AuSoundSource() override;
  AuSoundSource(const AuSoundSource&) = delete;
  AuSoundSource& operator=(const AuSoundSource&) = delete;

  void setPitch(float pitch);
  float pitch();
  // While muted this changes only the gain restored on unmute.
  void setGain(float gain);
  // The source's gain in OpenAL: 0 while muted.
  float gain();
  void setPan(float pan);
  float pan();
  void setLooping(bool looping);
  bool looping();
  bool isPlaying() const;

  bool play() override;
  bool pause() override;
  bool stop() override;
  bool rewind() override;

  // Attaches another buffer of the engine; false on an OpenAL error.
  bool setSoundId(int32_t soundId);
  int32_t soundId() const { return m_soundId; }
  float durationInSeconds() const;

  bool mute() const override { return m_mute; }
  void setMute(bool muteValue) override;
  bool enabled() const override { return m_enabled; }
  void setEnabled(bool enabledValue) override;

  int32_t lastError() const { return m_lastError; }
  uint32_t sourceId() const { return m_sourceId; }
  int32_t sourceIndex() const { return m_sourceIndex; }

 private:
  friend class AuSoundEngine;
  AuSoundSource(AuSoundEngine* engine, int32_t sourceIndex);
  bool reportTransport();

  int32_t m_lastError = 0;
  uint32_t m_sourceId = 0;
  int32_t m_sourceIndex = 0;
  AuSoundEngine* m_engine = nullptr;
  int32_t m_soundId = -1;
  float m_preMuteGain = 1.0f;
  bool m_enabled = true;
  bool m_mute = false;
};

}  // namespace gxaudio
