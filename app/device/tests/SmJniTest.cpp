/*
 * Drives the voice bridge from end to end with fake audio queues: PCM goes in through the input
 * queue, comes out as AMR, and is played back through the output queue. The fixture's record()
 * runs the whole order of calls: init, start, deliver, stop, fetch. Other tests leave out steps or
 * make one fail, and check that the bridge then changes and plays nothing.
 */
#include "app/device/SmJni.h"
#include "app/device/tests/FakeAudioQueues.h"
#include "audio/platform/AuAudioSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// A 300 Hz sine at 8000 frames a second, as 16-bit samples with the low byte first and the same
// sample in each channel. One second of mono is 16000 bytes.
std::vector<uint8_t> tone(double seconds, int channels) {
  std::vector<uint8_t> out;
  for (int i = 0; i < int(8000 * seconds); ++i) {
    const int16_t s = int16_t(10000 * std::sin(2 * M_PI * 300 * i / 8000.0));
    for (int c = 0; c < channels; ++c) out.insert(out.end(), {uint8_t(s), uint8_t(uint16_t(s) >> 8)});
  }
  return out;
}

class SmJniTest : public testing::Test {
 protected:
  std::vector<uint8_t> record(const std::vector<uint8_t>& pcm) {
    jni.InitVoiceRecord();
    jni.StartVoiceRecord();
    service.input->Deliver(pcm);
    jni.StopVoiceRecord();
    std::vector<uint8_t> amr;
    jni.GetVoiceRecordAmr(amr);
    return amr;
  }

  // Declared before the bridge, so the fake service is current when the bridge is made and still
  // there when it is destroyed.
  FakeQueueService service;
  CSmJni jni;
};

}  // namespace

TEST_F(SmJniTest, RecordedPcmComesOutAsAmrAndPlaysBackWhole) {
  const std::vector<uint8_t> amr = record(tone(1.0, 1));
  // AMR codes speech in 20 ms frames, so one second gives 50, here of 32 bytes each, after the
  // 6-byte file header.
  ASSERT_EQ(amr.size(), 6u + 50 * 32);
  EXPECT_EQ(std::memcmp(amr.data(), "#!AMR\n", 6), 0);
  EXPECT_EQ(gxaudio::AuAudioSession::current().category(), gxaudio::kAuCategoryPlayAndRecord);

  jni.StopVoicePlay();
  jni.PlayVoiceAmr(amr.data(), int32_t(amr.size()));
  ASSERT_TRUE(service.output);
  // 50 frames of 160 samples, 2 bytes each, make 16000 bytes.
  EXPECT_EQ(service.output->PlayAll().size(), 16000u);
}

TEST_F(SmJniTest, AStereoInputIsMixedToMono) {
  // Taken as mono, the 32000 bytes would pass for two seconds and give 100 frames; the mix brings
  // them back to 50.
  service.deliveredChannels = 2;
  const std::vector<uint8_t> amr = record(tone(1.0, 2));
  EXPECT_EQ(amr.size(), 6u + 50 * 32);
}

TEST_F(SmJniTest, AFailedStopIsLoggedAndGivesZero) {
  jni.InitVoiceRecord();
  jni.StartVoiceRecord();
  service.input->stopStatus = -66;
  testing::internal::CaptureStdout();
  EXPECT_EQ(jni.StopVoiceRecord(), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("AudioQueueStop failed (-66)"), std::string::npos);
  // The bridge goes on working.
  service.input->stopStatus = 0;
  // 0.1 seconds is 800 samples, which is 5 frames of 160.
  EXPECT_EQ(record(tone(0.1, 1)).size(), 6u + 5 * 32);
}

TEST_F(SmJniTest, DoesNothingBeforeInitAndWhileRecording) {
  // The marker byte shows whether a call has touched the vector.
  std::vector<uint8_t> amr = {42};
  jni.StartVoiceRecord();
  EXPECT_EQ(service.input, nullptr);
  EXPECT_EQ(jni.StopVoiceRecord(), 0);
  jni.GetVoiceRecordAmr(amr);
  jni.PlayVoiceAmr(amr.data(), 1);
  EXPECT_EQ(amr, std::vector<uint8_t>{42});
  EXPECT_EQ(service.outputsMade, 0);

  jni.InitVoiceRecord();
  jni.StartVoiceRecord();
  jni.GetVoiceRecordAmr(amr);
  EXPECT_EQ(amr, std::vector<uint8_t>{42});
}

TEST_F(SmJniTest, PlaysNothingOfAnEmptyOrUndecodableClip) {
  jni.InitVoiceRecord();
  // These bytes lack the "#!AMR" header, so the third call fails in decoding, while the first two
  // fail on length and pointer.
  const std::vector<uint8_t> junk(100, 'x');
  jni.PlayVoiceAmr(junk.data(), 0);
  jni.PlayVoiceAmr(nullptr, 100);
  jni.PlayVoiceAmr(junk.data(), int32_t(junk.size()));
  EXPECT_EQ(service.outputsMade, 0);
}

TEST_F(SmJniTest, IdentityTextsAreFixed) {
  EXPECT_EQ(jni.GetDeviceId(), "[IdIMEI]");
  EXPECT_EQ(jni.GetIpAddress(), "[IP]");
  EXPECT_EQ(jni.GetMacAddress(), "[Mac]");
  EXPECT_EQ(GetJni(), &jni);  // the latest bridge made
  // The answer depends on the machine running the test, so each documented value passes.
  const int32_t status = jni.GetNetworkStatus();
  EXPECT_TRUE(status == 1 || status == 2 || status == -1);
}
