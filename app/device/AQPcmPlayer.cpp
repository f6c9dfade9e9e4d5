/*
 * Streams a caller-owned PCM block through an output queue made anew for each Play. Play fills and
 * enqueues the buffers once itself. After that the queue's callback refills each played buffer
 * through OutputBufferHandler, which advances m_position until the block is used up.
 */
#include "app/device/AQPcmPlayer.h"

#include <algorithm>
#include <cstring>

AQPcmPlayer::AQPcmPlayer() = default;

AQPcmPlayer::~AQPcmPlayer() {
  if (m_queue) m_queue->Stop();
}

void AQPcmPlayer::MakeNewQueue() {
  if (m_queue) m_queue->Stop();
  m_queue.reset();
  XThrowIfError(AudioQueueService::Current().NewOutput(
                    m_format, [this](AudioQueueBuffer* buffer) { OutputBufferHandler(buffer); }, m_queue),
                "AudioQueueNew failed");
  for (AudioQueueBuffer*& buffer : m_buffers) {
    XThrowIfError(m_queue->AllocateBuffer(kBufferBytes, &buffer), "AudioQueueAllocateBuffer failed.");
  }
}

void AQPcmPlayer::Play(const uint8_t* bytes, int32_t length) {
  // Stopped before m_data changes, so no pending callback copies from the wrong block.
  if (m_queue) m_queue->Stop();
  m_data = bytes;
  m_length = length;
  m_format = CAStreamBasicDescription{};
  m_format.mSampleRate = 8000.0;
  m_format.mFormatID = kAudioFormatLinearPCM;
  m_format.mFormatFlags = kLinearPCMFormatFlagIsSignedInteger | kLinearPCMFormatFlagIsPacked;
  m_format.mChannelsPerFrame = 1;
  m_format.mFramesPerPacket = 1;
  m_format.mBitsPerChannel = 16;
  m_format.mBytesPerFrame = m_format.mBytesPerPacket = 2;
  MakeNewQueue();
  m_queue->Reset();
  m_position = 0;
  for (AudioQueueBuffer* buffer : m_buffers) OutputBufferHandler(buffer);
  m_queue->SetVolume(2.0f);
  m_queue->Start();
}

// A full buffer is 512 frames, 64 ms. A 2500-byte block goes out as 1024, 1024 and 452 bytes; a
// buffer that comes back after that is not enqueued again, so the queue runs dry.
void AQPcmPlayer::OutputBufferHandler(AudioQueueBuffer* buffer) {
  // Every byte plays, the last partial chunk included.
  if (!m_data || m_position >= m_length) return;
  const uint32_t chunk = std::min<uint32_t>(kBufferBytes, uint32_t(m_length - m_position));
  std::memcpy(buffer->mAudioData.data(), m_data + m_position, chunk);
  m_position += int32_t(chunk);
  buffer->mAudioDataByteSize = chunk;
  m_queue->EnqueueBuffer(buffer);
}

void AQPcmPlayer::Stop() {
  if (!m_queue) return;
  m_queue->Flush();
  m_queue->Reset();
  m_queue->Stop();
}
