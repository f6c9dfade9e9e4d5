/*
 * Checks the path of a voice clip from PCM samples to AMR and back to PCM or a WAV image. The
 * sizes follow from one unit: a frame is 160 samples at 8000 Hz, which is 20 ms, 320 bytes as
 * 16-bit mono PCM and 32 bytes as encoded here. An AMR clip adds 6 bytes of magic and a WAV image
 * a 48-byte header. Further tests feed in container files, recordings with headers, and damaged or
 * short data, where the result is an empty vector, the bare magic or the input itself, depending
 * on the function.
 */
#include "game/data/VoiceClipConversion.h"
#include "game/data/VoiceConverter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "gx/platform/GxFileUtils.h"

namespace {

// 16-bit mono little-endian sine at 8000 Hz.
std::vector<uint8_t> tonePcm(double seconds, double hz = 400.0) {
  // One second gives 8000 samples, or 16,000 bytes. At 400 Hz a cycle is 20 samples long.
  std::vector<uint8_t> out;
  for (int i = 0; i < int(8000 * seconds); ++i) {
    const int16_t s = int16_t(12000 * std::sin(2 * M_PI * hz * i / 8000.0));
    out.push_back(uint8_t(s));
    // The low byte was written first. Going through uint16_t makes the shift bring in zeros for
    // negative samples too.
    out.push_back(uint8_t(uint16_t(s) >> 8));
  }
  return out;
}

// The shift binds tighter than the OR, and the cast restores the sign: bytes 00 80 give -32768.
int16_t sampleAt(const std::vector<uint8_t>& pcm, size_t i) { return int16_t(pcm[2 * i] | pcm[2 * i + 1] << 8); }

std::vector<uint8_t> be32(uint32_t v) { return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}; }

void append(std::vector<uint8_t>& to, const std::vector<uint8_t>& bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

}  // namespace

TEST(VoiceClipConversion, OneSecondMakesFiftyFramesAndDecodesWhole) {
  const std::vector<uint8_t> amr = VoiceConverter::pcmToAmr(tonePcm(1.0), 1, 16);
  // One second is 50 frames of 20 ms, so the clip is 6 + 1600 = 1606 bytes long.
  ASSERT_EQ(amr.size(), 6u + 50 * 32);
  EXPECT_EQ(std::memcmp(amr.data(), "#!AMR\n", 6), 0);

  const std::vector<uint8_t> wave = DecodeAmrToWave(amr);
  ASSERT_EQ(wave.size(), 48u + 50 * 320);  // the last frame ends at the last byte
  EXPECT_EQ(CountAmrFrames(amr), 50);
  EXPECT_EQ(std::vector<uint8_t>(wave.begin(), wave.begin() + 48), WriteWaveHeader(50));

  const std::vector<uint8_t> pcm = VoiceConverter::amrToPcm(amr);
  ASSERT_EQ(pcm.size(), 50u * 320);
  // Both decoders must yield the same samples; the WAV image merely has the header in front.
  EXPECT_EQ(pcm, std::vector<uint8_t>(wave.begin() + 48, wave.end()));
  // The speech codec keeps the tone: count its rising zero crossings after
  // the codec's start-up (400 Hz gives about 360 in 0.9 s).
  int crossings = 0;
  // Starting at 801 leaves out the first 800 samples, 0.1 s. Only the step from negative to
  // non-negative counts, so a cycle adds one crossing and not two.
  for (size_t i = 801; i < 8000; ++i) crossings += sampleAt(pcm, i - 1) < 0 && sampleAt(pcm, i) >= 0;
  EXPECT_NEAR(crossings, 360, 20);
}

TEST(VoiceClipConversion, WaveHeaderLayout) {
  // Two frames hold 640 bytes, 0x280, in the data size. The RIFF size is the whole image less its
  // first 8 bytes: 48 + 640 - 8 = 680, or 0x2A8. The format chunk is 20 bytes long, which brings
  // the header to 48 bytes.
  const std::vector<uint8_t> h = WriteWaveHeader(2);
  const std::vector<uint8_t> expected = {'R', 'I', 'F', 'F', 0xA8, 2, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                         20, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0,
                                         2, 0, 16, 0, 0, 0, 0, 0, 'd', 'a', 't', 'a', 0x80, 2, 0, 0};
  EXPECT_EQ(h, expected);
}

TEST(VoiceClipConversion, StereoAndEightBitInputBecomeSixteenBitMono) {
  // Stereo is averaged in a type wider than 16 bits, as 32767 + 32767 would overflow. The average
  // rounds down: (-32768 - 1) / 2 is -16384.5 and becomes -16385. An 8-bit sample is shifted to a
  // centre of 0 and scaled by 128, so 200 gives 9216; in 8-bit stereo the second channel is
  // ignored.
  struct Case {
    const char* name;
    int channels, bits;
    std::vector<uint8_t> frame;  // the first sample of a 160-sample frame
    int16_t expected;
  } cases[] = {
      {"16-bit mono", 1, 16, {0x34, 0x12}, 0x1234},
      {"16-bit stereo averages", 2, 16, {0x00, 0x10, 0x00, 0x30}, 0x2000},
      {"16-bit stereo without overflow", 2, 16, {0xFF, 0x7F, 0xFF, 0x7F}, 32767},
      {"16-bit stereo negative", 2, 16, {0x00, 0x80, 0xFF, 0xFF}, -16385},
      {"8-bit mono centred on 128", 1, 8, {200}, (200 - 128) * 128},
      {"8-bit mono at the top", 1, 8, {255}, 127 * 128},
      {"8-bit stereo takes the first", 2, 8, {0, 255}, -16384},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> input(size_t(c.channels * c.bits / 8 * 160), 0);
    std::copy(c.frame.begin(), c.frame.end(), input.begin());
    int16_t out[160];
    // The return value is the number of input bytes used, for example 640 for 16-bit stereo and
    // 160 for 8-bit mono, so a caller can step through a recording with it.
    EXPECT_EQ(ReadPcmFrame(out, input.data(), c.channels, c.bits), input.size());
    EXPECT_EQ(out[0], c.expected);
  }
}

TEST(VoiceClipConversion, StereoEncodesAsItsMonoMix) {
  const std::vector<uint8_t> mono = tonePcm(0.2);
  std::vector<uint8_t> stereo;
  // Goes by whole two-byte samples and writes each one twice, as left and right. The average of
  // two equal samples is the sample itself, so the encoded bytes must match exactly.
  for (size_t i = 0; i < mono.size(); i += 2) {
    for (int c = 0; c < 2; ++c) stereo.insert(stereo.end(), {mono[i], mono[i + 1]});
  }
  EXPECT_EQ(VoiceConverter::pcmToAmr(stereo, 2, 16), VoiceConverter::pcmToAmr(mono, 1, 16));
}

TEST(VoiceClipConversion, ShortOrUnusableInputEncodesToTheMagicAlone) {
  const std::vector<uint8_t> magic(kAmrMagic, kAmrMagic + 6);
  // 319 bytes are one short of a mono frame and 639 one short of a stereo frame; an incomplete
  // frame is dropped, not padded. A channel count of 0 or 24-bit samples end the same way.
  EXPECT_EQ(VoiceConverter::pcmToAmr(std::vector<uint8_t>(319), 1, 16), magic);
  EXPECT_EQ(VoiceConverter::pcmToAmr(std::vector<uint8_t>(639), 2, 16), magic);
  EXPECT_EQ(VoiceConverter::pcmToAmr(tonePcm(0.1), 0, 16), magic);
  EXPECT_EQ(VoiceConverter::pcmToAmr(tonePcm(0.1), 1, 24), magic);
}

TEST(VoiceClipConversion, FrameSizesFollowTheModeBitRate) {
  // The mode sits in the header byte above its low three bits, so mode 7 gives 0x3C. Sizes include
  // that header byte: mode 7 has 12.2 kbit/s, 244 bits in 20 ms, hence 31 bytes plus 1. Modes 8 to
  // 15 count as the header alone.
  const int sizes[16] = {13, 14, 16, 18, 20, 21, 27, 32, 1, 1, 1, 1, 1, 1, 1, 1};
  for (int mode = 0; mode < 16; ++mode) EXPECT_EQ(GetAmrFrameSize(uint8_t(mode << 3 | 0x04)), sizes[mode]) << mode;
}

TEST(VoiceClipConversion, DataThatIsNoClipDecodesToNothing) {
  const std::vector<uint8_t> amr = VoiceConverter::pcmToAmr(tonePcm(0.1), 1, 16);
  std::vector<uint8_t> cut(amr.begin(), amr.begin() + 6 + 20);  // less than one frame
  // Data that starts with the magic but has no usable frame comes back from DecodeAmrToWave
  // unchanged, while short data without the magic gives nothing. A caller therefore cannot take a
  // non-empty result for a WAV image. amrToPcm is empty in all of these cases.
  struct Case {
    const char* name;
    std::vector<uint8_t> data;
    std::vector<uint8_t> wave;
  } cases[] = {
      {"empty", {}, {}},
      {"short non-AMR", std::vector<uint8_t>(40, 'x'), {}},
      {"magic alone", std::vector<uint8_t>(kAmrMagic, kAmrMagic + 6), std::vector<uint8_t>(kAmrMagic, kAmrMagic + 6)},
      {"less than a frame", cut, cut},
      {"end-of-clip frame type", {'#', '!', 'A', 'M', 'R', '\n', 0x7C, 0, 0}, {'#', '!', 'A', 'M', 'R', '\n', 0x7C, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeAmrToWave(c.data), c.wave);
    EXPECT_TRUE(VoiceConverter::amrToPcm(c.data).empty());
    EXPECT_EQ(CountAmrFrames(c.data), 0);
  }
}

TEST(VoiceClipConversion, FramesOfAnotherModeAreSkipped) {
  std::vector<uint8_t> amr = VoiceConverter::pcmToAmr(tonePcm(0.06), 1, 16);  // 3 frames
  ASSERT_EQ(amr.size(), 6u + 3 * 32);
  // A mode-0 frame (13 bytes of zeros after its header) between frames 1 and 2.
  std::vector<uint8_t> other(13, 0);
  // 0x04 has 0 in the mode bits, which makes this a frame of 13 bytes. The reader has to step over
  // exactly that many to find the next frame.
  other[0] = 0x04;
  amr.insert(amr.begin() + 6 + 32, other.begin(), other.end());
  // The skipped frame leaves no gap or silence behind: the output is still three frames long.
  EXPECT_EQ(VoiceConverter::amrToPcm(amr).size(), 3u * 320);
  EXPECT_EQ(CountAmrFrames(amr), 3);
}

TEST(VoiceClipConversion, UnwrapsAnAndroidContainer) {
  const std::vector<uint8_t> amr = VoiceConverter::pcmToAmr(tonePcm(0.1), 1, 16);
  const std::vector<uint8_t> frames(amr.begin() + 6, amr.end());
  // Box sizes are big-endian and include their own 8 bytes of size and type: 8 + 16 bytes of
  // content make 24.
  std::vector<uint8_t> container = be32(24);
  append(container, {'f', 't', 'y', 'p', '3', 'g', 'p', '4', 0, 0, 0, 0, 'i', 's', 'o', 'm', '3', 'g', 'p', '4'});
  append(container, be32(uint32_t(frames.size() + 8)));
  append(container, {'m', 'd', 'a', 't'});
  append(container, frames);
  // The media box holds frames without the magic, so equality with amr shows that extraction puts
  // the 6 bytes back in front.
  EXPECT_EQ(ExtractAmrFromContainer(container), amr);
  EXPECT_EQ(VoiceConverter::amrToPcm(container).size(), 5u * 320);
  // A media box claiming more than is there gives what is there.
  container.erase(container.end() - 32, container.end());
  EXPECT_EQ(ExtractAmrFromContainer(container).size(), amr.size() - 32);
}

namespace {

// A CAF image: "caff", version 1, flags 0, then "desc" (32 bytes), "free"
// (4 bytes) and "data" holding the samples.
std::vector<uint8_t> cafImage(const std::vector<uint8_t>& samples, uint32_t descSize = 32) {
  std::vector<uint8_t> caf = {'c', 'a', 'f', 'f', 0, 1, 0, 0};
  // The declared size and the bytes really written are separate arguments, so a test can build a
  // chunk whose size is a lie. The size is 64 bits wide and goes out as two big-endian halves,
  // high half first.
  const auto chunk = [&](const char* type, uint64_t size, size_t payload) {
    caf.insert(caf.end(), type, type + 4);
    append(caf, be32(uint32_t(size >> 32)));
    append(caf, be32(uint32_t(size)));
    caf.insert(caf.end(), payload, 0);
  };
  chunk("desc", descSize, 32);
  chunk("free", 4, 4);
  // The payload is 0 here because the samples are appended right after the chunk header.
  chunk("data", samples.size(), 0);
  append(caf, samples);
  return caf;
}

}  // namespace

TEST(VoiceClipConversion, RecordingsWithAHeaderEncodeTheirSamplesOnly) {
  const std::vector<uint8_t> pcm = tonePcm(1.0);
  const std::vector<uint8_t> clip = VoiceConverter::pcmToAmr(pcm, 1, 16);
  ASSERT_EQ(clip.size(), 6u + 50 * 32);
  // A WAV image of the decoded clip: its 48-byte header is skipped.
  const std::vector<uint8_t> wav = VoiceConverter::amrToWav(clip);
  ASSERT_EQ(wav.size(), 48u + 50 * 320);
  EXPECT_EQ(SkipWaveHeader(wav.data(), wav.size()), 48u);
  // A header function answers 0 for a format that is not its own, so it can be tried on any data.
  EXPECT_EQ(SkipCafHeader(wav.data(), wav.size()), 0u);
  EXPECT_EQ(VoiceConverter::wavToAmr(wav, 1, 16).size(), 6u + 50 * 32);
  // A CAF recording.
  const std::vector<uint8_t> caf = cafImage(pcm);
  // The file header is 8 bytes, and a chunk header 12: a 4-byte type and an 8-byte size. Together
  // with the contents of desc and free, the samples start at byte 80.
  EXPECT_EQ(SkipCafHeader(caf.data(), caf.size()), 8u + 12 + 32 + 12 + 4 + 12);
  EXPECT_EQ(VoiceConverter::wavToAmr(caf, 1, 16).size(), 6u + 50 * 32);
}

TEST(VoiceClipConversion, HeadersThatDoNotHoldAreNotSkipped) {
  const std::vector<uint8_t> pcm = tonePcm(0.1);
  const std::vector<uint8_t> whole = cafImage(pcm);
  // The whole image is 1680 bytes, so a desc of 4000 runs past its end. The cut at 30 falls 10
  // bytes into the content of desc, before any data chunk. In these cases the answer is 0, so
  // nothing is skipped.
  struct SCase {
    const char* what;
    std::vector<uint8_t> data;
  } cases[] = {
      {"desc of size 0", cafImage(pcm, 0)},
      {"desc past the end", cafImage(pcm, 4000)},
      {"cut in the chunks", std::vector<uint8_t>(whole.begin(), whole.begin() + 30)},
      {"no caff", std::vector<uint8_t>(200, 7)},
  };
  for (const SCase& c : cases) EXPECT_EQ(SkipCafHeader(c.data.data(), c.data.size()), 0u) << c.what;
  // Nothing, or only a header: nothing to encode.
  EXPECT_TRUE(VoiceConverter::wavToAmr({}, 1, 16).empty());
  // A header for zero frames has no samples after it. The result is fully empty here, unlike the
  // bare magic that pcmToAmr returns for too little input.
  const std::vector<uint8_t> header = WriteWaveHeader(0);
  EXPECT_TRUE(VoiceConverter::wavToAmr(header, 1, 16).empty());
}

TEST(VoiceClipConversion, EncodingARecordingLogsTheDocumentsFolder) {
  const std::string line = "Gx: documentPath=" + gx::GxFileUtils::sharedFileUtils()->getWriteablePath() + "\n";
  for (const std::vector<uint8_t>& data : {std::vector<uint8_t>{}, tonePcm(0.1)}) {
    testing::internal::CaptureStdout();
    VoiceConverter::wavToAmr(data, 1, 16);
    const std::string log = testing::internal::GetCapturedStdout();
    // Just the start of the output is compared, so later log lines do not matter. The empty
    // recording shows that the folder is logged even when there is nothing to encode.
    EXPECT_EQ(log.substr(0, line.size()), line) << data.size();
  }
}
