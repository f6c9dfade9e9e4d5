#pragma once

namespace gxaudio {

// Something that can be muted and switched off as a whole.
class AuAudioInterruptProtocol {
 public:
  virtual ~AuAudioInterruptProtocol() = default;
  virtual bool mute() const = 0;
  virtual void setMute(bool muteValue) = 0;
  virtual bool enabled() const = 0;
  virtual void setEnabled(bool enabledValue) = 0;
};

// Something that plays, pauses, stops and rewinds; each answers success.
class AuAudioTransportProtocol {
 public:
  virtual ~AuAudioTransportProtocol() = default;
  virtual bool play() = 0;
  virtual bool pause() = 0;
  virtual bool stop() = 0;
  virtual bool rewind() = 0;
};

}  // namespace gxaudio
