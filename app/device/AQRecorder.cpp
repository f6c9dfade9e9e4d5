/*
 * Captures voice through an input queue into a byte vector that grows as buffers arrive.
 * StartRecord settles the format, makes a queue, hands it its buffers and notes the time. The
 * queue then calls InputBufferHandler for each full buffer, which copies the bytes out and gives
 * the buffer back. StopRecord clears m_running, stops the queue and returns the elapsed time.
 */
#include "app/device/AQRecorder.h"

#include "audio/platform/AuAudioSession.h"
#include "game/data/ClockFunctions.h"

#include <cmath>
#include <cstdio>

namespace {

void printAudioError(const CAXException& e) {
  char status[16];
  std::fprintf(stderr, "Error: %s (%s)\n", e.mOperation, CAXException::FormatError(status, e.mError));
}

}  // namespace

AQRecorder::AQRecorder(std::function<uint32_t()> clock) : m_clock(clock ? std::move(clock) : GetCurrentMillisecond) {}

AQRecorder::~AQRecorder() {
  // The queue must stop here, since m_recordedData, which its callback fills, is destroyed before
  // m_queue.
  m_running = false;
  if (m_queue) m_queue->Stop();
}

void AQRecorder::SetupAudioFormat() {
  m_recordFormat = CAStreamBasicDescription{};
  const gxaudio::AuAudioSession& session = gxaudio::AuAudioSession::current();
  // Both answers are overwritten below; what the queries add is that a failing one throws and ends
  // the start.
  XThrowIfError(session.currentHardwareSampleRate(m_recordFormat.mSampleRate),
                "couldn't get hardware sample rate");
  XThrowIfError(session.currentHardwareInputNumberChannels(m_recordFormat.mChannelsPerFrame),
                "couldn't get input channel count");
  m_recordFormat.mSampleRate = 8000.0;
  m_recordFormat.mFormatID = kAudioFormatLinearPCM;
  m_recordFormat.mFormatFlags = kLinearPCMFormatFlagIsSignedInteger | kLinearPCMFormatFlagIsPacked;
  m_recordFormat.mBitsPerChannel = 16;
  // Voice is sent as mono: record one channel whatever the input offers.
  m_recordFormat.mChannelsPerFrame = 1;
  m_recordFormat.mFramesPerPacket = 1;
  m_recordFormat.mBytesPerPacket = m_recordFormat.mBytesPerFrame = m_recordFormat.mChannelsPerFrame * 2;
}

// For the voice format, 0.5 s at 8000 Hz is 4000 frames of 2 bytes, so 8000 bytes. The packet path
// serves formats whose frame size is 0.
uint32_t AQRecorder::ComputeRecordBufferSize(const CAStreamBasicDescription& format, float seconds) {
  const uint32_t frames = uint32_t(std::ceil(seconds * format.mSampleRate));
  if (format.mBytesPerFrame > 0) return frames * format.mBytesPerFrame;
  uint32_t maxPacketSize = format.mBytesPerPacket;
  if (maxPacketSize == 0) {
    XThrowIfError(m_queue->GetMaximumOutputPacketSize(maxPacketSize),
                  "couldn't get queue's maximum output packet size");
  }
  uint32_t packets = format.mFramesPerPacket > 0 ? frames / format.mFramesPerPacket : frames;
  if (packets == 0) packets = 1;
  return packets * maxPacketSize;
}

void AQRecorder::StartRecord(const std::string&) {
  try {
    m_recordedData.clear();
    SetupAudioFormat();
    m_queue.reset();
    XThrowIfError(AudioQueueService::Current().NewInput(
                      m_recordFormat, [this](AudioQueueBuffer* b, uint32_t packets) { InputBufferHandler(b, packets); },
                      m_queue),
                  "AudioQueueNewInput failed");
    // The format the queue reports replaces the requested one; the buffer size and DataFormat()
    // follow it.
    XThrowIfError(m_queue->GetStreamDescription(m_recordFormat), "couldn't get queue's format");
    const uint32_t size = ComputeRecordBufferSize(m_recordFormat, kBufferDurationSeconds);
    for (AudioQueueBuffer*& buffer : m_buffers) {
      XThrowIfError(m_queue->AllocateBuffer(size, &buffer), "AudioQueueAllocateBuffer failed");
      XThrowIfError(m_queue->EnqueueBuffer(buffer), "AudioQueueEnqueueBuffer failed");
    }
    // Set before Start, because a callback that finds it false does not give its buffer back.
    m_running = true;
    m_startTime = m_clock();
    XThrowIfError(m_queue->Start(), "AudioQueueStart failed");
  } catch (const CAXException& e) {
    printAudioError(e);
  } catch (...) {
    std::fprintf(stderr, "An unknown error occurred\n");
  }
}

void AQRecorder::InputBufferHandler(AudioQueueBuffer* buffer, uint32_t packets) {
  if (packets > 0) {
    const uint8_t* bytes = buffer->mAudioData.data();
    m_recordedData.insert(m_recordedData.end(), bytes, bytes + buffer->mAudioDataByteSize);
  }
  // The data is kept before this test, so a buffer delivered while StopRecord runs still counts
  // but is not enqueued again.
  if (!m_running) return;
  try {
    XThrowIfError(m_queue->EnqueueBuffer(buffer), "AudioQueueEnqueueBuffer failed");
  } catch (const CAXException& e) {
    printAudioError(e);
  }
}

int32_t AQRecorder::StopRecord() {
  m_running = false;
  if (m_queue) {
    XThrowIfError(m_queue->Stop(), "AudioQueueStop failed");
    m_queue.reset();
  }
  // Unsigned subtraction survives a clock wrap: from 4294967290 to 10 is 16 ms.
  return int32_t(m_clock() - m_startTime);
}
