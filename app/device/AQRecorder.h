#pragma once

#include "app/device/AudioQueue.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Records 16-bit mono PCM at 8000 Hz into memory through an audio input
// queue and measures how long it ran.
class AQRecorder {
 public:
  static constexpr int kNumberRecordBuffers = 3;
  static constexpr float kBufferDurationSeconds = 0.5f;

  // The clock gives milliseconds; only differences are used.
  explicit AQRecorder(std::function<uint32_t()> clock = nullptr);
  ~AQRecorder();
  AQRecorder(const AQRecorder&) = delete;
  AQRecorder& operator=(const AQRecorder&) = delete;

  // Starts a new recording (the name is not used: it stays in memory).
  // Failures are printed on the error output and leave no recording.
  void StartRecord(const std::string& fileName);
  // Milliseconds from start to stop; throws CAXException when the queue
  // cannot be stopped.
  int32_t StopRecord();
  bool IsRunning() const { return m_running; }
  const uint8_t* GetAudioData() const { return m_recordedData.data(); }
  uint32_t GetAudioDataLength() const { return uint32_t(m_recordedData.size()); }
  // The format of the recorded data, as the queue delivers it.
  const CAStreamBasicDescription& DataFormat() const { return m_recordFormat; }

 private:
  void SetupAudioFormat();
  uint32_t ComputeRecordBufferSize(const CAStreamBasicDescription& format, float seconds);
  void InputBufferHandler(AudioQueueBuffer* buffer, uint32_t packets);

  std::function<uint32_t()> m_clock;
  uint32_t m_startTime = 0;
  std::unique_ptr<AudioInputQueue> m_queue;
  AudioQueueBuffer* m_buffers[kNumberRecordBuffers] = {};
  CAStreamBasicDescription m_recordFormat;
  std::atomic<bool> m_running{false};
  std::vector<uint8_t> m_recordedData;
};
