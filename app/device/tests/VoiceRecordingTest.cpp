/*
 * Tests the recorder and the player one level below the bridge, together with the audio error type
 * they raise. The fake service hands out queues that the test feeds or empties itself, and the
 * recorder takes its time from a function, so lengths in milliseconds are exact. Failures are set
 * as status codes on the fakes: those at the start of a recording are printed, those at its stop
 * or in playback are thrown.
 */
#include "app/device/AQPcmPlayer.h"
#include "app/device/AQRecorder.h"
#include "app/device/tests/FakeAudioQueues.h"
#include "audio/platform/AuAudioSession.h"

#include <gtest/gtest.h>

namespace {

// The values wrap at 256 and repeat only after 256 bytes, so a lost or doubled byte shows in a
// comparison.
std::vector<uint8_t> ramp(size_t bytes) {
  std::vector<uint8_t> out(bytes);
  for (size_t i = 0; i < bytes; ++i) out[i] = uint8_t(i * 7);
  return out;
}

}  // namespace

// Four printable bytes are shown as a quoted code, numbers up to 199999 either way as decimal, and
// larger ones as 32-bit hex, so −200000 becomes 0xfffcf2c0.
TEST(CAXException, FormatsTheStatus) {
  struct Case {
    OSStatus status;
    const char* text;
  } cases[] = {
      {0x6E6F6476, "'nodv'"}, {-50, "-50"}, {199999, "199999"}, {-199999, "-199999"},
      {200000, "0x30d40"},   {-200000, "0xfffcf2c0"},
  };
  for (const Case& c : cases) {
    char text[16];
    EXPECT_STREQ(CAXException::FormatError(text, c.status), c.text);
  }
}

TEST(AQRecorder, RecordsMonoInHalfSecondBuffers) {
  FakeQueueService service;
  uint32_t now = 5000;
  AQRecorder recorder([&] { return now; });
  recorder.StartRecord("");
  ASSERT_TRUE(recorder.IsRunning());
  EXPECT_EQ(service.input->m_format.mChannelsPerFrame, 1u);
  EXPECT_EQ(service.input->m_format.mSampleRate, 8000.0);
  // 8000 samples of 2 bytes make 16000 bytes a second, so this fills four half-second buffers of
  // 8000.
  const std::vector<uint8_t> twoSeconds = ramp(32000);
  service.input->Deliver(twoSeconds);
  EXPECT_EQ(service.input->handedSizes, (std::vector<uint32_t>{8000, 8000, 8000, 8000}));
  // 4 ms more than the sound delivered, which proves that the length comes from the clock and not
  // from the byte count.
  now += 2004;
  EXPECT_EQ(recorder.StopRecord(), 2004);
  EXPECT_FALSE(recorder.IsRunning());
  ASSERT_EQ(recorder.GetAudioDataLength(), 32000u);
  EXPECT_EQ(std::vector<uint8_t>(recorder.GetAudioData(), recorder.GetAudioData() + 32000), twoSeconds);
}

TEST(AQRecorder, StartingAgainEmptiesTheLastRecordingFirst) {
  FakeQueueService service;
  uint32_t now = 100;
  AQRecorder recorder([&] { return now; });
  recorder.StartRecord("");
  service.input->Deliver(ramp(8000));
  recorder.StopRecord();
  // Starts at 1, so that a 0 below also proves that the hook ran.
  uint32_t lengthWhenQueueMade = 1;
  // Called from inside StartRecord as it asks for the queue; the old data must be gone by then,
  // before new buffers can arrive.
  service.onNewInput = [&] { lengthWhenQueueMade = recorder.GetAudioDataLength(); };
  recorder.StartRecord("");
  EXPECT_EQ(lengthWhenQueueMade, 0u);
  now += 40;
  EXPECT_EQ(recorder.StopRecord(), 40);  // measured also when nothing came in
  EXPECT_EQ(recorder.GetAudioDataLength(), 0u);
}

TEST(AQRecorder, PrintsStartFailuresAndRaisesStopFailures) {
  FakeQueueService service;
  AQRecorder recorder;
  // The bytes of 'nodv', as the printed message shows.
  service.newInputStatus = 0x6E6F6476;
  testing::internal::CaptureStderr();
  recorder.StartRecord("");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: AudioQueueNewInput failed ('nodv')\n");
  EXPECT_FALSE(recorder.IsRunning());
  recorder.StopRecord();  // nothing to stop

  service.newInputStatus = 0;
  recorder.StartRecord("");
  service.input->stopStatus = -66;
  try {
    recorder.StopRecord();
    // Reached only if StopRecord returns normally.
    FAIL() << "no audio error raised";
  } catch (const CAXException& e) {
    EXPECT_STREQ(e.mOperation, "AudioQueueStop failed");
    EXPECT_EQ(e.mError, -66);
  }
}

// An audio session whose hardware readings fail with the given codes.
class CUnreadableSession : public gxaudio::AuAudioSession {
 public:
  // Becomes the current session for as long as it lives, so the recorder's readings come from
  // here.
  CUnreadableSession(int32_t rateStatus, int32_t channelsStatus)
      : m_rateStatus(rateStatus), m_channelsStatus(channelsStatus) {
    setCurrent(this);
  }
  ~CUnreadableSession() override { setCurrent(nullptr); }
  int32_t currentHardwareSampleRate(double& rate) const override {
    // A rate and channel count unlike the recorder's own 8000 Hz mono, so a format taken from the
    // hardware would show.
    rate = 44100.0;
    return m_rateStatus;
  }
  int32_t currentHardwareInputNumberChannels(uint32_t& channels) const override {
    channels = 2;
    return m_channelsStatus;
  }

 private:
  int32_t m_rateStatus;
  int32_t m_channelsStatus;
};

// The format is read from the session before any queue exists: a reading
// that fails is printed and no recording starts.
TEST(AQRecorder, AHardwareReadingThatFailsStartsNoRecording) {
  struct Case {
    int32_t rateStatus, channelsStatus;
    const char* printed;
  } cases[] = {
      {0x21736573, 0, "Error: couldn't get hardware sample rate ('!ses')\n"},
      {0, -50, "Error: couldn't get input channel count (-50)\n"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so its input pointer is null until a queue is really created.
    FakeQueueService service;
    CUnreadableSession session(c.rateStatus, c.channelsStatus);
    AQRecorder recorder;
    testing::internal::CaptureStderr();
    recorder.StartRecord("");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.printed);
    EXPECT_EQ(service.input, nullptr);
    EXPECT_FALSE(recorder.IsRunning());
  }
  // Readings that succeed leave the recorded format as it was: 8000 Hz mono.
  FakeQueueService service;
  // Both readings now succeed, with 44100 Hz and 2 channels.
  CUnreadableSession session(0, 0);
  AQRecorder recorder;
  recorder.StartRecord("");
  ASSERT_NE(service.input, nullptr);
  EXPECT_EQ(service.input->m_format.mSampleRate, 8000.0);
  EXPECT_EQ(service.input->m_format.mChannelsPerFrame, 1u);
  recorder.StopRecord();
}

TEST(AQPcmPlayer, PlaysEveryByteOfTheClip) {
  FakeQueueService service;
  AQPcmPlayer player;
  // One player plays all the clips in turn. The lengths include whole multiples of 1024, one byte
  // over and a single byte, so a short last buffer that is dropped or padded would show.
  for (size_t length : {size_t(3000), size_t(2048), size_t(1024), size_t(1025), size_t(100), size_t(1)}) {
    SCOPED_TRACE(length);
    const std::vector<uint8_t> clip = ramp(length);
    player.Play(clip.data(), int32_t(clip.size()));
    // The fake starts at 1, so the player must have set this itself.
    EXPECT_EQ(service.output->volume, 2.0f);
    EXPECT_EQ(service.output->PlayAll(), clip);
  }
  player.Stop();
  EXPECT_FALSE(service.output->started);
}

TEST(AQPcmPlayer, RaisesAFailedQueue) {
  FakeQueueService service;
  service.newOutputStatus = -1;
  AQPcmPlayer player;
  const std::vector<uint8_t> clip = ramp(10);
  EXPECT_THROW(player.Play(clip.data(), 10), CAXException);
  // Stopping after the failed start must not raise an error either.
  player.Stop();
}
