// Plays a tone through the effects engine on OpenAL Soft's "wave" driver,
// which writes the mixed output to a WAV file, and looks for it there.
#include "audio/AuSoundEngine.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "gx/testing/TempFolder.h"
#include "gx/testing/FileBytes.h"

using namespace gxaudio;

namespace {

constexpr int kRate = 44100;
constexpr double kToneHz = 1000.0;

std::vector<int16_t> tone(double seconds) {
  std::vector<int16_t> out(size_t(kRate * seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    // Peaks at 16000 of 32767, about half of full scale, which leaves the mixer headroom.
    out[i] = int16_t(16000 * std::sin(2 * M_PI * kToneHz * double(i) / kRate));
  }
  return out;
}

// Power of one frequency in a block of samples (Goertzel).
double powerAt(const std::vector<float>& x, double hz, int rate) {
  // The recurrence is tuned to one frequency by this factor alone, about 1.98 for 1000 Hz at
  // 44100.
  const double coeff = 2 * std::cos(2 * M_PI * hz / rate);
  double s1 = 0, s2 = 0;
  for (float v : x) {
    const double s = v + coeff * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  // Dividing by the squared length makes blocks of different lengths comparable: a steady sine of
  // amplitude A gives about A²/4. An empty block would divide by zero, so callers check the size
  // first.
  return (s1 * s1 + s2 * s2 - coeff * s1 * s2) / double(x.size() * x.size());
}

// The first channel of a 16-bit (or float) WAV file written by the driver.
std::vector<float> firstChannel(const std::string& path, int& rate) {
  const std::string file = FileBytes(path);
  const std::vector<uint8_t> b(file.begin(), file.end());
  std::vector<float> out;
  // Skips "RIFF", the file size and "WAVE"; the first chunk starts at byte 12.
  size_t pos = 12;
  int channels = 1, bits = 16;
  while (pos + 8 <= b.size()) {
    // The top byte is widened to unsigned before the shift, since as an int it could run into the
    // sign bit.
    const uint32_t size = b[pos + 4] | b[pos + 5] << 8 | b[pos + 6] << 16 | uint32_t(b[pos + 7]) << 24;
    const uint8_t* body = b.data() + pos + 8;
    if (std::equal(b.begin() + long(pos), b.begin() + long(pos) + 4, "fmt ")) {
      channels = body[2] | body[3] << 8;
      rate = int(body[4] | body[5] << 8 | body[6] << 16 | uint32_t(body[7]) << 24);
      bits = body[14] | body[15] << 8;
    } else if (std::equal(b.begin() + long(pos), b.begin() + long(pos) + 4, "data")) {
      // Relies on the format chunk coming before the data; 16-bit stereo makes frames of 4 bytes.
      const size_t frameBytes = size_t(channels * bits / 8);
      // Reads no further than the file goes, even if the header announces more.
      const size_t available = std::min<size_t>(size, b.size() - pos - 8);
      for (size_t f = 0; f + frameBytes <= available; f += frameBytes) {
        // The cast to int16_t brings back the sign: bytes 00 80 become -32768, or -1.0.
        if (bits == 16) out.push_back(float(int16_t(body[f] | body[f + 1] << 8)) / 32768.0f);
        if (bits == 32) {
          float v;
          // Copied because the bytes need not be aligned for a float.
          std::memcpy(&v, body + f, 4);
          out.push_back(v);
        }
      }
      break;
    }
    // RIFF chunks are padded to an even length, so a chunk of 5 bytes moves on by 14.
    pos += 8 + size + (size & 1);
  }
  return out;
}

}  // namespace

TEST(EffectMix, ThePlayedToneIsInTheDriversOutput) {
  const TempFolder dir;
  const std::string wave = dir.file("mix.wav");
  const std::string conf = dir.file("mix.conf");
  std::ofstream(conf) << "drivers=wave\n[wave]\nfile=" << wave << "\n";
  // Both variables must be set before the engine is built, because OpenAL Soft reads its
  // configuration as it starts up.
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  {
    AuSoundEngine engine;
    ASSERT_TRUE(engine.functioning());
    const std::vector<int16_t> samples = tone(0.3);
    ASSERT_TRUE(engine.loadBufferFromData(0, samples.data(), AL_FORMAT_MONO16, int32_t(samples.size() * 2), kRate));
    const uint32_t source = engine.playSound(0, 0, 1.0f, 0.0f, 1.0f, false);
    ASSERT_LT(source, kAuMutedResult);
    ALint state = AL_PLAYING;
    // The tone lasts 0.3 seconds; the deadline turns a stalled mixer into a failure below instead
    // of an endless wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (state == AL_PLAYING && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      alGetSourcei(source, AL_SOURCE_STATE, &state);
    }
    ASSERT_EQ(state, AL_STOPPED);
  }  // closing the device completes the file
  int rate = 0;
  const std::vector<float> mixed = firstChannel(wave, rate);
  ASSERT_EQ(rate, kRate);
  // Asks for more than 8820 frames, 0.2 seconds of the 0.3 played, and so also rules out an empty
  // block for powerAt.
  ASSERT_GT(mixed.size(), size_t(kRate / 5));
  // The tone stands far above a neighbouring frequency.
  EXPECT_GT(powerAt(mixed, kToneHz, rate), 100 * powerAt(mixed, 1500.0, rate));
  // The ratio alone could pass on near silence; this floor matches a sine of amplitude 0.02.
  EXPECT_GT(powerAt(mixed, kToneHz, rate), 1e-4);
}
