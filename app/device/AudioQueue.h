#pragma once

#include "app/device/CoreAudioTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// One buffer of an audio queue.
struct AudioQueueBuffer {
  std::vector<uint8_t> mAudioData;  // its capacity
  uint32_t mAudioDataByteSize = 0;  // the bytes that hold audio
};

// Records into the buffers enqueued, handing each full one to its callback.
class AudioInputQueue {
 public:
  using Callback = std::function<void(AudioQueueBuffer* buffer, uint32_t packets)>;
  virtual ~AudioInputQueue() = default;
  virtual OSStatus GetStreamDescription(CAStreamBasicDescription& format) = 0;
  virtual OSStatus GetMaximumOutputPacketSize(uint32_t& size) = 0;
  virtual OSStatus AllocateBuffer(uint32_t size, AudioQueueBuffer** buffer) = 0;
  virtual OSStatus EnqueueBuffer(AudioQueueBuffer* buffer) = 0;
  virtual OSStatus Start() = 0;
  // Stops at once; no callback runs after it returns.
  virtual OSStatus Stop() = 0;
};

// Plays the buffers enqueued, handing each played one back to its callback on
// the main thread (between frames, GxMainRunLoop), where it was made.
class AudioOutputQueue {
 public:
  using Callback = std::function<void(AudioQueueBuffer* buffer)>;
  virtual ~AudioOutputQueue() = default;
  virtual OSStatus AllocateBuffer(uint32_t size, AudioQueueBuffer** buffer) = 0;
  virtual OSStatus EnqueueBuffer(AudioQueueBuffer* buffer) = 0;
  virtual OSStatus SetVolume(float volume) = 0;
  virtual OSStatus Start() = 0;
  virtual OSStatus Flush() = 0;
  // Drops every buffer waiting to play.
  virtual OSStatus Reset() = 0;
  // Stops at once; no callback runs after it returns.
  virtual OSStatus Stop() = 0;
};

// The device's audio queue service. Queues are disposed by destroying them.
class AudioQueueService {
 public:
  // The service in use: the one installed, else the host's (OpenAL).
  static AudioQueueService& Current();
  // Installs a service (not owned); null brings back the host's.
  static void SetCurrent(AudioQueueService* service);

  virtual ~AudioQueueService() = default;
  virtual OSStatus NewInput(const CAStreamBasicDescription& format, AudioInputQueue::Callback callback,
                            std::unique_ptr<AudioInputQueue>& queue) = 0;
  virtual OSStatus NewOutput(const CAStreamBasicDescription& format, AudioOutputQueue::Callback callback,
                             std::unique_ptr<AudioOutputQueue>& queue) = 0;
};
