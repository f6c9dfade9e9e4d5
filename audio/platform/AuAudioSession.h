#pragma once

#include <cstdint>
#include <string>

namespace gxaudio {

inline constexpr const char* kAuCategoryAmbient = "AVAudioSessionCategoryAmbient";
inline constexpr const char* kAuCategorySoloAmbient = "AVAudioSessionCategorySoloAmbient";
inline constexpr const char* kAuCategoryPlayback = "AVAudioSessionCategoryPlayback";
inline constexpr const char* kAuCategoryPlayAndRecord = "AVAudioSessionCategoryPlayAndRecord";

class AuAudioSessionDelegate {
 public:
  virtual ~AuAudioSessionDelegate() = default;
  virtual void audioSessionInterrupted() = 0;
  virtual void audioSessionResumed() = 0;
};

// The application's audio session. The host has no such service: this one
// records the category and the activation and reports no other audio; a
// platform that has interruptions delivers them through begin/endInterruption,
// which tell the delegate and then the music players.
class AuAudioSession {
 public:
  // The session in use: the one installed, else the host's.
  static AuAudioSession& current();
  // Installs a session (not owned); null brings back the host's.
  static void setCurrent(AuAudioSession* session);

  virtual ~AuAudioSession() = default;
  virtual bool setCategory(const std::string& category);
  virtual bool setActive(bool active);
  virtual bool isOtherAudioPlaying() const;
  // The name of the output device; empty when there is none.
  virtual std::string audioRoute() const;
  // The pause between two attempts to reactivate the session (0.5 s).
  virtual void waitBeforeRetry();
  // The audio hardware as it is now: its sample rate and its number of input
  // channels. Each gives 0, or the platform's error code when it cannot be
  // read. The host reports the capture it opens for voice: 8000 Hz, mono.
  virtual int32_t currentHardwareSampleRate(double& rate) const;
  virtual int32_t currentHardwareInputNumberChannels(uint32_t& channels) const;

  const std::string& category() const { return m_category; }
  bool active() const { return m_active; }
  void setDelegate(AuAudioSessionDelegate* delegate) { m_delegate = delegate; }
  AuAudioSessionDelegate* delegate() const { return m_delegate; }
  void beginInterruption();
  void endInterruption();

 private:
  std::string m_category;
  bool m_active = false;
  AuAudioSessionDelegate* m_delegate = nullptr;
};

}  // namespace gxaudio
