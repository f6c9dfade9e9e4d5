#include "audio/AuAudioFileReader.h"
#include "audio/AuUtilities.h"
#include "audio/tests/AudioFixtures.h"
#include "gx/platform/linux/GxPlatformFolders.h"

#include <AL/al.h>
#include <sndfile.h>
#include <gtest/gtest.h>

using namespace gxaudio;
using audiotest::wavImage;

namespace {

const std::vector<uint8_t> kFourBytes = {1, 2, 3, 4};

struct PlainCase {
  const char* name;
  std::vector<uint8_t> image;
  bool accepted;
  int32_t format;
};

}  // namespace

TEST(AuPlainPcm, AcceptsOnlyLittleEndianPcmOfEightOrSixteenBitsAndTwoChannels) {
  std::vector<uint8_t> truncated = wavImage(1, 1, 8000, 16, kFourBytes);
  truncated.resize(truncated.size() - 2);
  std::vector<uint8_t> noData = wavImage(1, 1, 8000, 16, {});
  noData.resize(noData.size() - 8);
  const PlainCase cases[] = {
      {"mono 16", wavImage(1, 1, 22050, 16, kFourBytes), true, AL_FORMAT_MONO16},
      {"stereo 16", wavImage(1, 2, 22050, 16, kFourBytes), true, AL_FORMAT_STEREO16},
      {"mono 8", wavImage(1, 1, 22050, 8, kFourBytes), true, AL_FORMAT_MONO8},
      {"stereo 8", wavImage(1, 2, 22050, 8, kFourBytes), true, AL_FORMAT_STEREO8},
      {"24 bits", wavImage(1, 1, 22050, 24, {1, 2, 3}), false, 0},
      {"3 channels", wavImage(1, 3, 22050, 16, std::vector<uint8_t>(6)), false, 0},
      {"float", wavImage(3, 1, 22050, 32, kFourBytes), false, 0},
      {"big-endian", wavImage(1, 1, 22050, 16, kFourBytes, true), false, 0},
      {"data past the end", truncated, false, 0},
      {"no data chunk", noData, false, 0},
      {"not a wave", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, false, 0},
  };
  for (const PlainCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto data = AuPlainPcmMemoryData(c.image.data(), c.image.size());
    ASSERT_EQ(data.has_value(), c.accepted);
    if (!c.accepted) continue;
    EXPECT_EQ(data->format, c.format);
    EXPECT_EQ(data->sampleRate, 22050);
    EXPECT_EQ(data->samples, kFourBytes);
  }
}

TEST(AuPlainPcm, SkipsUnknownChunksWithTheirPadding) {
  std::vector<uint8_t> image = wavImage(1, 1, 8000, 8, {7});
  // Put an odd-sized "LIST" chunk (plus its pad byte) before "data".
  const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  image.insert(image.begin() + 36, list.begin(), list.end());
  const auto data = AuPlainPcmMemoryData(image.data(), image.size());
  ASSERT_TRUE(data);
  EXPECT_EQ(data->samples, std::vector<uint8_t>{7});
}

// Plain PCM keeps its own bytes and format; what the plain reader refuses,
// whatever the name, is converted to 16-bit samples.
TEST(AuAudioDataFromFile, PlainReaderFirstThenTheConvertingReader) {
  audiotest::ScratchDir dir;
  const std::vector<uint8_t> samples = audiotest::bytesOf(audiotest::sine(440, 8000, 0.01));
  const std::vector<uint8_t> plain8 = wavImage(1, 1, 8000, 8, std::vector<uint8_t>(80, 128));
  const std::vector<uint8_t> bigEndian = wavImage(1, 1, 8000, 16, samples, true);
  // 24-bit samples: three bytes each.
  const std::vector<uint8_t> deep = wavImage(1, 1, 8000, 24, std::vector<uint8_t>(240, 0));
  struct Case {
    const char* file;
    const std::vector<uint8_t>* image;
    int32_t format;
  } cases[] = {
      {"eight.wav", &plain8, AL_FORMAT_MONO8},  // the plain reader's own
      {"plain", &bigEndian, AL_FORMAT_MONO16},
      {"big.WAV", &bigEndian, AL_FORMAT_MONO16},
      {"big.rifx", &bigEndian, AL_FORMAT_MONO16},
      {"deep.wav", &deep, AL_FORMAT_MONO16},
      {"deep.snd", &deep, AL_FORMAT_MONO16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto data = AuAudioDataFromFile(dir.write(c.file, *c.image));
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->format, c.format);
    EXPECT_EQ(data->sampleRate, 8000);
  }
}

// WAV encodings common in games that the device plays: libsndfile reads them
// when the plain reader refuses.
TEST(AuAudioDataFromFile, ReadsCompressedAndWideWavFiles) {
  audiotest::ScratchDir dir;
  const std::vector<int16_t> tone = audiotest::sine(440, 8000, 0.1);
  const struct {
    const char* name;
    int subtype;
  } cases[] = {
      {"ima.wav", SF_FORMAT_IMA_ADPCM}, {"ms.wav", SF_FORMAT_MS_ADPCM},
      {"pcm24.wav", SF_FORMAT_PCM_24},  {"pcm32.wav", SF_FORMAT_PCM_32},
      {"float.wav", SF_FORMAT_FLOAT},   {"ulaw.wav", SF_FORMAT_ULAW},
      {"gsm.wav", SF_FORMAT_GSM610},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | c.subtype;
    const std::string path = dir.path(c.name);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    sf_writef_short(file, tone.data(), static_cast<sf_count_t>(tone.size()));
    sf_close(file);
    const auto data = AuAudioDataFromFile(path);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->format, AL_FORMAT_MONO16);
    EXPECT_EQ(data->sampleRate, 8000);
    EXPECT_GT(data->samples.size(), tone.size());  // most of the 800 frames, 2 bytes each
  }
}

// A sound neither reader takes is refused with one line naming the file and
// the format found in it.
TEST(AuAudioDataFromFile, RefusesWithALogLineNamingTheFormatFound) {
  audiotest::ScratchDir dir;
  const std::vector<uint8_t> pcm(64, 0);
  std::vector<uint8_t> noData = wavImage(1, 1, 8000, 16, {});
  noData.resize(noData.size() - 8);
  // A three-channel FLAC, which libsndfile reads but is not played.
  SF_INFO info{};
  info.samplerate = 8000;
  info.channels = 3;
  info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
  SNDFILE* flac = sf_open(dir.path("three.flac").c_str(), SFM_WRITE, &info);
  ASSERT_NE(flac, nullptr) << sf_strerror(nullptr);
  const std::vector<int16_t> frames(3 * 800, 1000);
  sf_writef_short(flac, frames.data(), 800);
  sf_close(flac);
  const struct {
    std::string file;
    std::string reason;
  } cases[] = {
      {dir.write("mp3.wav", wavImage(0x55, 1, 22050, 0, pcm)),
       "MP3 in a WAV container (format tag 0x0055)"},
      {dir.write("odd.wav", wavImage(0x1234, 1, 22050, 16, pcm)),
       "unsupported sample format: unknown samples of 16 bits in a WAV container "
       "(format tag 0x1234)"},
      {dir.write("six.wav", wavImage(1, 6, 8000, 16, pcm)), "6 channels; 1 or 2 are played"},
      {dir.write("nodata.wav", noData), "WAV container without a data chunk"},
      {dir.path("three.flac"), "FLAC of 3 channels; 1 or 2 are played"},
      {dir.write("fake.ogg", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}),
       "Ogg file that libsndfile does not decode (File contains data in an unimplemented format.)"},
      {dir.write("junk.wav", {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'}),
       "no sound format libsndfile knows (Format not recognised.)"},
      {dir.write("empty.wav", {}), "empty file"},
      {dir.path("missing.wav"), "cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(AuAudioDataFromFile(c.file));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gx: sound " + c.file + ": " + c.reason + "\n");
  }
}

TEST(AuAudioDataFromFile, ConvertsCompressedFilesToSixteenBitSamples) {
  audiotest::ScratchDir dir;
  const auto data = AuAudioDataFromFile(dir.writeMp3("tone.mp3", 440, 22050, 0.2));
  ASSERT_TRUE(data);
  EXPECT_EQ(data->format, AL_FORMAT_MONO16);
  EXPECT_EQ(data->sampleRate, 22050);
  EXPECT_GT(data->samples.size(), 2u * 22050 / 10);
  EXPECT_FALSE(AuAudioDataFromFile(dir.path("missing.mp3")));
  EXPECT_FALSE(AuAudioDataFromFile(dir.path("missing.wav")));
}

TEST(AuUtilities, FindsRelativePathsInTheBundle) {
  audiotest::ScratchDir dir;
  const std::string inBundle = dir.write("fx.wav", {1});
  gx::gxSetBundleFolder(dir.path(""));
  EXPECT_EQ(AuUtilities::fullPathFromRelativePath("fx.wav"), inBundle);
  EXPECT_EQ(AuUtilities::fullPathFromRelativePath("none.wav"), "none.wav");
  EXPECT_EQ(AuUtilities::fullPathFromRelativePath("/abs/fx.wav"), "/abs/fx.wav");
  gx::gxSetBundleFolder("");
  EXPECT_EQ(AuUtilities::fullPathFromRelativePath("fx.wav"), "fx.wav");
}
