/*
 * Stands in for the device's audio queues, so that a test decides when sound data moves. Enqueued
 * buffers wait in a deque; Deliver fills them from the front, PlayAll reads them from the front,
 * and both hand each buffer to the callback at once. A callback that enqueues its buffer again
 * puts it at the back of the same deque, which keeps the loop going. The caller owns the queues,
 * so the service's plain pointers to the newest ones are good only while the caller keeps them.
 */
#include "app/device/tests/FakeAudioQueues.h"

#include <algorithm>

OSStatus FakeInputQueue::GetStreamDescription(CAStreamBasicDescription& format) {
  format = m_format;
  return 0;
}

OSStatus FakeInputQueue::GetMaximumOutputPacketSize(uint32_t& size) {
  size = m_format.mBytesPerPacket;
  return 0;
}

OSStatus FakeInputQueue::AllocateBuffer(uint32_t size, AudioQueueBuffer** buffer) {
  buffers.push_back(std::make_unique<AudioQueueBuffer>());
  buffers.back()->mAudioData.resize(size);
  *buffer = buffers.back().get();
  return 0;
}

OSStatus FakeInputQueue::EnqueueBuffer(AudioQueueBuffer* buffer) {
  waiting.push_back(buffer);
  return 0;
}

void FakeInputQueue::Deliver(const std::vector<uint8_t>& bytes) {
  size_t at = 0;
  // Bytes still left when no buffer waits are dropped.
  while (at < bytes.size() && !waiting.empty()) {
    AudioQueueBuffer* buffer = waiting.front();
    // Taken off before the callback runs, because the callback may enqueue this same buffer again.
    waiting.pop_front();
    // With 8000-byte buffers, 20000 bytes go out as 8000, 8000 and 4000.
    const size_t n = std::min(buffer->mAudioData.size(), bytes.size() - at);
    std::copy_n(bytes.begin() + long(at), n, buffer->mAudioData.begin());
    buffer->mAudioDataByteSize = uint32_t(n);
    at += n;
    handedSizes.push_back(uint32_t(n));
    m_callback(buffer, uint32_t(n / m_format.mBytesPerFrame));
  }
}

OSStatus FakeOutputQueue::AllocateBuffer(uint32_t size, AudioQueueBuffer** buffer) {
  buffers.push_back(std::make_unique<AudioQueueBuffer>());
  buffers.back()->mAudioData.resize(size);
  *buffer = buffers.back().get();
  return 0;
}

OSStatus FakeOutputQueue::EnqueueBuffer(AudioQueueBuffer* buffer) {
  waiting.push_back(buffer);
  return 0;
}

std::vector<uint8_t> FakeOutputQueue::PlayAll() {
  std::vector<uint8_t> played;
  // Nothing plays before Start, and the loop ends only once the callback stops enqueuing.
  while (started && !waiting.empty()) {
    AudioQueueBuffer* buffer = waiting.front();
    waiting.pop_front();
    played.insert(played.end(), buffer->mAudioData.begin(), buffer->mAudioData.begin() + buffer->mAudioDataByteSize);
    m_callback(buffer);
  }
  return played;
}

OSStatus FakeQueueService::NewInput(const CAStreamBasicDescription& format, AudioInputQueue::Callback callback,
                                    std::unique_ptr<AudioInputQueue>& queue) {
  // Runs ahead of the failure check too, so a test sees the caller's state just as it asks for a
  // queue.
  if (onNewInput) onNewInput();
  if (newInputStatus != 0) return newInputStatus;
  CAStreamBasicDescription actual = format;
  // The queue then reports this format instead of the requested one: 2 channels of 16 bits make 4
  // bytes a frame.
  if (deliveredChannels) {
    actual.mChannelsPerFrame = deliveredChannels;
    actual.mBytesPerFrame = actual.mBytesPerPacket = deliveredChannels * 2;
  }
  auto fake = std::make_unique<FakeInputQueue>(actual, std::move(callback));
  input = fake.get();
  queue = std::move(fake);
  return 0;
}

OSStatus FakeQueueService::NewOutput(const CAStreamBasicDescription&, AudioOutputQueue::Callback callback,
                                     std::unique_ptr<AudioOutputQueue>& queue) {
  if (newOutputStatus != 0) return newOutputStatus;
  auto fake = std::make_unique<FakeOutputQueue>(std::move(callback));
  output = fake.get();
  ++outputsMade;
  queue = std::move(fake);
  return 0;
}
