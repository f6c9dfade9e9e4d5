/*
 * Checks how sound files become OpenAL sample data: the plain WAV parser on images in memory, then
 * AuAudioDataFromFile on files in a scratch folder, and last the lookup of relative paths in the
 * bundle. The file tests write the same or similar bytes under different names, because the name
 * decides which reader runs. Standard output is captured around a single read, so the log line of
 * a refusal can be compared exactly and a successful read can be shown to print nothing.
 */
#include "audio/AuAudioFileReader.h"
#include "audio/AuUtilities.h"
#include "audio/tests/AudioFixtures.h"
#include "gx/platform/linux/GxPlatformFolders.h"

#include <AL/al.h>
#include <sndfile.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

using namespace gxaudio;
using audiotest::wavImage;

namespace {

const std::vector<uint8_t> kFourBytes = {1, 2, 3, 4};

// One image and what the parser should make of it; format is not compared when accepted is false,
// so those rows hold 0.
struct PlainCase {
  const char* name;
  std::vector<uint8_t> image;
  bool accepted;
  int32_t format;
};

}  // namespace

TEST(AuPlainPcm, AcceptsOnlyLittleEndianPcmOfEightOrSixteenBitsAndTwoChannels) {
  // The data chunk still announces 4 bytes, but only 2 are left in the image.
  std::vector<uint8_t> truncated = wavImage(1, 1, 8000, 16, kFourBytes);
  truncated.resize(truncated.size() - 2);
  // With no samples the image ends in the 8-byte header of the data chunk; cutting 8 bytes removes
  // that chunk entirely.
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
    // ASSERT rather than EXPECT, because the lines below dereference data.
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
  // Offset 36 is where "data" begins: 12 bytes of RIFF header plus 24 of the format chunk. The
  // inserted chunk announces 3 bytes but takes 4 with its pad, so a parser that ignored the
  // padding would look for the next chunk one byte early.
  image.insert(image.begin() + 36, list.begin(), list.end());
  const auto data = AuPlainPcmMemoryData(image.data(), image.size());
  ASSERT_TRUE(data);
  EXPECT_EQ(data->samples, std::vector<uint8_t>{7});
}

// A ".wav" file (or one without extension) is read by the plain reader only;
// any other name goes to the converting reader, which gives 16-bit samples.
TEST(AuAudioDataFromFile, WavFilesGoToThePlainReaderOnlyOthersAreConverted) {
  audiotest::ScratchDir dir;
  const std::vector<uint8_t> samples = audiotest::bytesOf(audiotest::sine(440, 8000, 0.01));
  // 128 is silence in WAV's unsigned 8-bit samples.
  const std::vector<uint8_t> plain8 = wavImage(1, 1, 8000, 8, std::vector<uint8_t>(80, 128));
  const std::vector<uint8_t> bigEndian = wavImage(1, 1, 8000, 16, samples, true);
  // 24-bit samples: three bytes each.
  const std::vector<uint8_t> deep = wavImage(1, 1, 8000, 24, std::vector<uint8_t>(240, 0));
  const std::string kBigEndian = "big-endian WAV container (RIFX)";
  const std::string kDeep =
      "unsupported sample format: PCM samples of 24 bits in a WAV container (format tag 0x0001)";
  // The two "eight" rows hold the same bytes, so MONO8 against MONO16 shows which reader ran.
  // "plain" and "big.WAV" show that a missing extension and one in capitals both lead to the plain
  // reader, which refuses the big-endian image that "big.rifx" gets converted.
  struct Case {
    const char* file;
    const std::vector<uint8_t>* image;
    int32_t format;      // 0: refused
    std::string reason;  // of a refusal
  } cases[] = {
      {"eight.wav", &plain8, AL_FORMAT_MONO8, ""},  // the plain reader's own
      {"eight.snd", &plain8, AL_FORMAT_MONO16, ""},  // converted
      {"big.rifx", &bigEndian, AL_FORMAT_MONO16, ""},
      {"deep.snd", &deep, AL_FORMAT_MONO16, ""},
      {"plain", &bigEndian, 0, kBigEndian},
      {"big.WAV", &bigEndian, 0, kBigEndian},
      {"deep.wav", &deep, 0, kDeep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = dir.write(c.file, *c.image);
    // Capturing starts after the file is written and ends before the checks, so the text holds
    // just what the read printed.
    testing::internal::CaptureStdout();
    const auto data = AuAudioDataFromFile(path);
    const std::string logged = testing::internal::GetCapturedStdout();
    if (c.format == 0) {
      EXPECT_FALSE(data.has_value());
      EXPECT_EQ(logged, "Gx: sound " + path + ": " + c.reason + "\n");
      continue;
    }
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->format, c.format);
    EXPECT_EQ(data->sampleRate, 8000);
    EXPECT_EQ(logged, "");
  }
}

// WAV encodings common in games: libsndfile reads them under a name other than
// ".wav"; named ".wav" they are refused, naming their sample format.
TEST(AuAudioDataFromFile, ReadsCompressedAndWideWavFilesUnderAnotherName) {
  audiotest::ScratchDir dir;
  const std::vector<int16_t> tone = audiotest::sine(440, 8000, 0.1);
  const struct {
    const char* name;
    int subtype;
  } cases[] = {
      {"ima", SF_FORMAT_IMA_ADPCM}, {"ms", SF_FORMAT_MS_ADPCM},
      {"pcm24", SF_FORMAT_PCM_24},  {"pcm32", SF_FORMAT_PCM_32},
      {"float", SF_FORMAT_FLOAT},   {"ulaw", SF_FORMAT_ULAW},
      {"gsm", SF_FORMAT_GSM610},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | c.subtype;
    // ".wave" is not ".wav", so this name goes to the converting reader.
    const std::string path = dir.path(std::string(c.name) + ".wave");
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    sf_writef_short(file, tone.data(), static_cast<sf_count_t>(tone.size()));
    // Closing completes the file on disk; it has to come before the read.
    sf_close(file);
    const auto data = AuAudioDataFromFile(path);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->format, AL_FORMAT_MONO16);
    EXPECT_EQ(data->sampleRate, 8000);
    // Compares bytes with frames: more than 800 bytes means more than 400 of the 800 frames. The
    // bound is loose because block codecs need not return the exact length.
    EXPECT_GT(data->samples.size(), tone.size());  // most of the 800 frames, 2 bytes each

    const std::string asWav = dir.path(std::string(c.name) + ".wav");
    // Renaming keeps the bytes, so the name alone accounts for the refusal below.
    ASSERT_EQ(std::rename(path.c_str(), asWav.c_str()), 0);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(AuAudioDataFromFile(asWav));
    // The rest of the line depends on the encoding, so only its common start is checked.
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::StartsWith("Gx: sound " + asWav + ": unsupported sample format: "));
  }
}

// A sound its reader refuses is logged with one line naming the file and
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
  // Interleaved samples, three to a frame: 2400 values make the 800 frames written below.
  const std::vector<int16_t> frames(3 * 800, 1000);
  sf_writef_short(flac, frames.data(), 800);
  sf_close(flac);
  // The texts in brackets after the Ogg and "junk.xyz" reasons are libsndfile's own error
  // messages, so a library that words them differently fails these rows. "missing.wav" is only
  // named, not written, which sets it apart from the empty file.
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
       "not a WAV container"},
      {dir.write("junk.xyz", {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'}),
       "no sound format libsndfile knows (Format not recognised.)"},
      {dir.write("song.wav", {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0, 0, 0}),
       "MP3 file, not a WAV container"},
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
  // 2 * 22050 / 10 is 4410 bytes, or 0.1 s of mono 16-bit sound: half the tone's length, leaving
  // room for what MP3 coding adds or drops at the ends.
  EXPECT_GT(data->samples.size(), 2u * 22050 / 10);
  // The two extensions take different readers; both must cope with a file that is not there.
  EXPECT_FALSE(AuAudioDataFromFile(dir.path("missing.mp3")));
  EXPECT_FALSE(AuAudioDataFromFile(dir.path("missing.wav")));
}

TEST(AuUtilities, FindsRelativePathsInTheBundle) {
  audiotest::ScratchDir dir;
  const std::string inBundle = dir.write("fx.wav", {1});
  // The bundle folder outlives this test, hence the reset to an empty one further down.
  gx::gxSetBundleFolder(dir.path(""));
  EXPECT_EQ(AuUtilities::fullPathFromRelativePath("fx.wav"), inBundle);
  // A name not found in the bundle comes back unchanged, as does an absolute path.
  EXPECT_EQ(AuUtilities::fullPathFromRelativePath("none.wav"), "none.wav");
  EXPECT_EQ(AuUtilities::fullPathFromRelativePath("/abs/fx.wav"), "/abs/fx.wav");
  gx::gxSetBundleFolder("");
  EXPECT_EQ(AuUtilities::fullPathFromRelativePath("fx.wav"), "fx.wav");
}
