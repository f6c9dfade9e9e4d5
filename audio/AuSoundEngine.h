#pragma once

#include "audio/AuAudioProtocols.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ALCcontext_struct;

namespace gxaudio {

class AuSoundSource;

// Play results that mean nothing was played: the effect could not be loaded or
// the engine refused, or no source of the group was free.
inline constexpr uint32_t kAuMutedResult = 0xFEEDBAB;
inline constexpr uint32_t kAuNoSourceResult = 0xFEEDFAC;

inline constexpr int kAuMaxSources = 32;
inline constexpr int kAuInitialBufferTotal = 64;
inline constexpr int kAuBufferGrowStep = 16;

enum AuBufferState : int32_t { kAuBufferEmpty = 0, kAuBufferLoaded = 1, kAuBufferFailed = 2 };

struct _bufferInfo {
  uint32_t bufferId = 0;  // OpenAL buffer name
  int32_t bufferState = kAuBufferEmpty;
  int32_t format = 0;
  int32_t sizeInBytes = 0;
  int32_t frequencyInHertz = 0;
};

struct _sourceInfo {
  bool usable = false;
  uint32_t sourceId = 0;          // OpenAL source name
  uint32_t attachedBufferId = 0;  // OpenAL buffer name last attached by a play
};

struct _sourceGroup {
  int32_t startIndex = 0;
  int32_t currentIndex = 0;
  int32_t totalSources = 0;
  bool blocked = false;
  bool nonInterruptible = false;
  // Per member: its index in the source table shifted left by one; bit 0 is
  // set while the source is locked to an AuSoundSource.
  std::vector<int32_t> sourceStatuses;
};

// One file to load on the background queue.
struct AuBufferLoadRequest {
  std::string filePath;
  int32_t soundId = 0;
};

// Plays short sounds through OpenAL: a growable table of buffers, 32 sources
// arranged in source groups, a master gain with mute and an on/off switch.
class AuSoundEngine : public AuAudioInterruptProtocol {
 public:
  // Mixer output rate used when the engine opens its device (44100 Hz unless set).
  static void setMixerSampleRate(float rate);

  AuSoundEngine();
  ~AuSoundEngine() override;
  AuSoundEngine(const AuSoundEngine&) = delete;
  AuSoundEngine& operator=(const AuSoundEngine&) = delete;

  bool loadBuffer(int32_t soundId, const std::string& filePath);
  bool loadBufferFromData(int32_t soundId, const void* soundData, int32_t format, int32_t size, int32_t freq);
  // Loads on a background thread; progress in asynchLoadProgress, then posts
  // "kAuN_AsynchLoadComplete".
  void loadBuffersAsynchronously(std::vector<AuBufferLoadRequest> requests);
  bool unloadBuffer(int32_t soundId);
  bool validateBufferId(int32_t soundId) const;
  float bufferDurationInSeconds(int32_t soundId) const;
  int32_t bufferSizeInBytes(int32_t soundId) const;
  int32_t bufferFrequencyInHertz(int32_t soundId) const;

  // The OpenAL source name the sound started on, or a reserved result.
  uint32_t playSound(int32_t soundId, int32_t sourceGroupId, float pitch, float pan, float gain, bool loop);
  void stopSound(uint32_t sourceId);
  void pauseSound(uint32_t sourceId);
  void resumeSound(uint32_t sourceId);
  void stopAllSounds();
  void pauseAllSounds();
  void resumeAllSounds();

  void stopSourceGroup(int32_t sourceGroupId);
  // Replaces the groups; the counts must not add up to more than sourceTotal.
  void defineSourceGroups(const std::vector<int32_t>& sourceCounts);
  void setSourceGroupNonInterruptible(int32_t sourceGroupId, bool isNonInterruptible);
  // A disabled group refuses to play; disabling also stops it.
  void setSourceGroupEnabled(int32_t sourceGroupId, bool enabledValue);
  bool sourceGroupEnabled(int32_t sourceGroupId) const;
  int32_t sourceGroupTotal() const { return int32_t(m_sourceGroups.size()); }
  int32_t sourceTotal() const { return m_sourceTotal; }

  // A source reserved for one sound until the object is destroyed; null when
  // the engine is not functioning or no source of the group is free.
  std::unique_ptr<AuSoundSource> soundSourceForSound(int32_t soundId, int32_t sourceGroupId);

  float masterGain() const;
  void setMasterGain(float gain);
  bool mute() const override { return m_mute; }
  void setMute(bool muteValue) override;
  bool enabled() const override { return m_enabled; }
  void setEnabled(bool enabledValue) override;

  bool functioning() const { return m_functioning; }
  int32_t lastErrorCode() const { return m_lastErrorCode; }
  float asynchLoadProgress() const { return m_asynchLoadProgress.load(); }
  bool getGainWorks() const { return m_getGainWorks; }
  ALCcontext_struct* openALContext() const { return m_context; }
  int32_t bufferTotal() const { return int32_t(m_buffers.size()); }

 private:
  friend class AuAsynchBufferLoader;
  friend class AuSoundSource;

  bool initOpenAL();
  void createBuffers(size_t first, size_t last);
  void createSources();
  void setUpSourceGroups(const std::vector<int32_t>& sourceCounts);
  int32_t sourceIndexForGroup(int32_t sourceGroupId);
  void lockSource(int32_t sourceIndex, bool lock);
  bool unloadBufferLocked(int32_t soundId);
  void reportError(int32_t error);

  std::vector<_bufferInfo> m_buffers;
  _sourceInfo m_sources[kAuMaxSources];
  std::vector<_sourceGroup> m_sourceGroups;
  ALCcontext_struct* m_context = nullptr;
  float m_preMuteGain = 1.0f;
  mutable std::recursive_mutex m_mutexBufferLoad;
  std::mutex m_asynchLock;
  std::vector<std::thread> m_loaders;
  bool m_mute = false;
  bool m_enabled = true;
  int32_t m_lastErrorCode = 0;
  bool m_functioning = false;
  std::atomic<float> m_asynchLoadProgress{0.0f};
  bool m_getGainWorks = false;
  int32_t m_sourceTotal = 0;
};

}  // namespace gxaudio
