// The host's queues on OpenAL Soft's "null" driver: output plays (in real
// time, into nothing) and hands every buffer back; there is no capture.
#include "app/device/AudioQueue.h"
#include "gx/platform/linux/GxMainRunLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// One frame is a single 16-bit sample, and in linear PCM a packet is one frame, so both byte sizes
// are 2.
CAStreamBasicDescription voiceFormat() {
  CAStreamBasicDescription f;
  f.mSampleRate = 8000;
  f.mFormatID = kAudioFormatLinearPCM;
  f.mFormatFlags = kLinearPCMFormatFlagIsSignedInteger | kLinearPCMFormatFlagIsPacked;
  f.mChannelsPerFrame = 1;
  f.mFramesPerPacket = 1;
  f.mBitsPerChannel = 16;
  f.mBytesPerFrame = f.mBytesPerPacket = 2;
  return f;
}

// The whole text must be "null": an unset variable or a longer driver list gives false.
bool onNullDriver() {
  const char* drivers = std::getenv("ALSOFT_DRIVERS");
  return drivers && std::strcmp(drivers, "null") == 0;
}

}  // namespace

TEST(HostAudioQueue, OutputHandsBackEveryPlayedBufferOnTheMainThread) {
  // Runs what was posted earlier, so that the turns below start with an empty loop.
  gx::GxMainRunLoop::runPending();
  const std::thread::id thisThread = std::this_thread::get_id();
  int played = 0;
  bool onThisThread = true;
  // Declared after the counters that the callback refers to, so the queue is destroyed before
  // them.
  std::unique_ptr<AudioOutputQueue> queue;
  ASSERT_EQ(AudioQueueService::Current().NewOutput(voiceFormat(), [&](AudioQueueBuffer*) {
    // Once false it stays false, so a single callback on another thread fails the test.
    onThisThread = onThisThread && std::this_thread::get_id() == thisThread;
    ++played;
  }, queue), 0);
  // Each 1024-byte buffer holds 512 samples, 64 ms at 8000 Hz, so the three take about 0.2 seconds
  // to play.
  for (int i = 0; i < 3; ++i) {
    AudioQueueBuffer* buffer = nullptr;
    ASSERT_EQ(queue->AllocateBuffer(1024, &buffer), 0);
    buffer->mAudioDataByteSize = 1024;
    ASSERT_EQ(queue->EnqueueBuffer(buffer), 0);
  }
  EXPECT_EQ(queue->SetVolume(2.0f), 0);
  ASSERT_EQ(queue->Start(), 0);
  // This thread runs the main run loop, as the frame loop does, until all are back.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The deadline ends the wait if a buffer never comes back; the count below then fails instead of
  // the test hanging.
  while (played < 3 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    gx::GxMainRunLoop::runPending();
  }
  EXPECT_EQ(played, 3);
  EXPECT_TRUE(onThisThread);
  EXPECT_EQ(queue->Stop(), 0);
}

TEST(HostAudioQueue, NoCaptureOnTheNullDriver) {
  if (!onNullDriver()) GTEST_SKIP() << "a capture device may exist here";
  std::unique_ptr<AudioInputQueue> queue;
  EXPECT_NE(AudioQueueService::Current().NewInput(voiceFormat(), [](AudioQueueBuffer*, uint32_t) {}, queue), 0);
  EXPECT_EQ(queue, nullptr);
}
