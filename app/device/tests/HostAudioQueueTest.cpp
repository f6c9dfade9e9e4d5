// The host's queues on OpenAL Soft's "null" driver: output plays (in real
// time, into nothing) and hands every buffer back; there is no capture.
#include "app/device/AudioQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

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

bool onNullDriver() {
  const char* drivers = std::getenv("ALSOFT_DRIVERS");
  return drivers && std::strcmp(drivers, "null") == 0;
}

}  // namespace

TEST(HostAudioQueue, OutputHandsBackEveryPlayedBuffer) {
  std::mutex m;
  std::condition_variable cv;
  int played = 0;
  std::unique_ptr<AudioOutputQueue> queue;
  ASSERT_EQ(AudioQueueService::Current().NewOutput(voiceFormat(), [&](AudioQueueBuffer*) {
    std::lock_guard lock(m);
    ++played;
    cv.notify_all();
  }, queue), 0);
  for (int i = 0; i < 3; ++i) {
    AudioQueueBuffer* buffer = nullptr;
    ASSERT_EQ(queue->AllocateBuffer(1024, &buffer), 0);
    buffer->mAudioDataByteSize = 1024;
    ASSERT_EQ(queue->EnqueueBuffer(buffer), 0);
  }
  EXPECT_EQ(queue->SetVolume(2.0f), 0);
  ASSERT_EQ(queue->Start(), 0);
  std::unique_lock lock(m);
  EXPECT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return played == 3; }));
  lock.unlock();
  EXPECT_EQ(queue->Stop(), 0);
}

TEST(HostAudioQueue, NoCaptureOnTheNullDriver) {
  if (!onNullDriver()) GTEST_SKIP() << "a capture device may exist here";
  std::unique_ptr<AudioInputQueue> queue;
  EXPECT_NE(AudioQueueService::Current().NewInput(voiceFormat(), [](AudioQueueBuffer*, uint32_t) {}, queue), 0);
  EXPECT_EQ(queue, nullptr);
}
