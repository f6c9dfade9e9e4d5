#include "audio/AuAudioFileReader.h"
#include "audio/AuUtilities.h"
#include "audio/tests/AudioFixtures.h"
#include "gx/platform/linux/GxPlatformFolders.h"

#include <AL/al.h>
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

TEST(AuAudioDataFromFile, ChoosesTheReaderByExtension) {
  audiotest::ScratchDir dir;
  const std::vector<uint8_t> samples = audiotest::bytesOf(audiotest::sine(440, 8000, 0.01));
  const std::vector<uint8_t> bigEndian = wavImage(1, 1, 8000, 16, samples, true);
  // 24-bit samples: three bytes each.
  const std::vector<uint8_t> deep = wavImage(1, 1, 8000, 24, std::vector<uint8_t>(240, 0));
  struct Case {
    const char* file;
    const std::vector<uint8_t>* image;
    bool readable;
  } cases[] = {
      {"plain", &bigEndian, false},     // no extension: the plain reader
      {"big.WAV", &bigEndian, false},   // any case of "wav": the plain reader
      {"big.rifx", &bigEndian, true},   // another extension: the converting reader
      {"deep.wav", &deep, false},
      {"deep.snd", &deep, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto data = AuAudioDataFromFile(dir.write(c.file, *c.image));
    ASSERT_EQ(data.has_value(), c.readable);
    if (!c.readable) continue;
    EXPECT_EQ(data->format, AL_FORMAT_MONO16);
    EXPECT_EQ(data->sampleRate, 8000);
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
