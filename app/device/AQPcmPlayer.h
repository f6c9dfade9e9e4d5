#pragma once

#include "app/device/AudioQueue.h"

#include <cstdint>
#include <memory>

// Plays a block of 16-bit mono PCM at 8000 Hz through an audio output queue.
class AQPcmPlayer {
 public:
  static constexpr int kNumberBuffers = 3;
  static constexpr uint32_t kBufferBytes = 1024;

  AQPcmPlayer();
  ~AQPcmPlayer();
  AQPcmPlayer(const AQPcmPlayer&) = delete;
  AQPcmPlayer& operator=(const AQPcmPlayer&) = delete;

  // Plays the block from its start; it is not copied, so the caller keeps it
  // alive until the next Play or Stop. Throws CAXException when no queue can
  // be made.
  void Play(const uint8_t* bytes, int32_t length);
  // Stops at once.
  void Stop();

 private:
  void MakeNewQueue();
  void OutputBufferHandler(AudioQueueBuffer* buffer);

  CAStreamBasicDescription m_format;
  std::unique_ptr<AudioOutputQueue> m_queue;
  AudioQueueBuffer* m_buffers[kNumberBuffers] = {};
  const uint8_t* m_data = nullptr;
  int32_t m_position = 0;
  int32_t m_length = 0;
};
