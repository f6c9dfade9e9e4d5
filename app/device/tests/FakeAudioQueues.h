#pragma once

#include "app/device/AudioQueue.h"

#include <deque>
#include <functional>

// Audio queues driven by the test: input is fed with Deliver, output is
// played with PlayAll, each on the calling thread.
class FakeInputQueue : public AudioInputQueue {
 public:
  FakeInputQueue(const CAStreamBasicDescription& format, Callback callback) : m_format(format), m_callback(callback) {}
  OSStatus GetStreamDescription(CAStreamBasicDescription& format) override;
  OSStatus GetMaximumOutputPacketSize(uint32_t& size) override;
  OSStatus AllocateBuffer(uint32_t size, AudioQueueBuffer** buffer) override;
  OSStatus EnqueueBuffer(AudioQueueBuffer* buffer) override;
  OSStatus Start() override { return startStatus; }
  OSStatus Stop() override { return stopStatus; }

  // Fills the waiting buffers with the bytes in order, handing each full one
  // (and a last partial one) to the callback.
  void Deliver(const std::vector<uint8_t>& bytes);

  CAStreamBasicDescription m_format;
  Callback m_callback;
  std::vector<std::unique_ptr<AudioQueueBuffer>> buffers;
  std::deque<AudioQueueBuffer*> waiting;
  std::vector<uint32_t> handedSizes;
  OSStatus startStatus = 0;
  OSStatus stopStatus = 0;
};

class FakeOutputQueue : public AudioOutputQueue {
 public:
  explicit FakeOutputQueue(Callback callback) : m_callback(callback) {}
  OSStatus AllocateBuffer(uint32_t size, AudioQueueBuffer** buffer) override;
  OSStatus EnqueueBuffer(AudioQueueBuffer* buffer) override;
  OSStatus SetVolume(float v) override {
    volume = v;
    return 0;
  }
  OSStatus Start() override {
    started = true;
    return 0;
  }
  OSStatus Flush() override { return 0; }
  OSStatus Reset() override {
    waiting.clear();
    return 0;
  }
  OSStatus Stop() override {
    started = false;
    return 0;
  }

  // Plays every waiting buffer, handing each back to the callback, until
  // none is left; returns the bytes played.
  std::vector<uint8_t> PlayAll();

  Callback m_callback;
  std::vector<std::unique_ptr<AudioQueueBuffer>> buffers;
  std::deque<AudioQueueBuffer*> waiting;
  float volume = 1.0f;
  bool started = false;
};

class FakeQueueService : public AudioQueueService {
 public:
  FakeQueueService() { AudioQueueService::SetCurrent(this); }
  ~FakeQueueService() override { AudioQueueService::SetCurrent(nullptr); }

  OSStatus NewInput(const CAStreamBasicDescription& format, AudioInputQueue::Callback callback,
                    std::unique_ptr<AudioInputQueue>& queue) override;
  OSStatus NewOutput(const CAStreamBasicDescription& format, AudioOutputQueue::Callback callback,
                     std::unique_ptr<AudioOutputQueue>& queue) override;

  OSStatus newInputStatus = 0;
  OSStatus newOutputStatus = 0;
  uint32_t deliveredChannels = 0;  // non-zero: the channels the input really delivers
  std::function<void()> onNewInput;
  FakeInputQueue* input = nullptr;
  FakeOutputQueue* output = nullptr;
  int outputsMade = 0;
};
