#include "tools/sample/tree/SampleSounds.h"

#include <cstdint>
#include <iterator>
#include <string>

using namespace sample;

namespace {

constexpr uint32_t kRate = 22050;

void Put16(std::string& out, uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

// A triangle tone gliding from one pitch to another with a falling envelope,
// in integer arithmetic so that every machine writes the same bytes.
std::string Tone(uint32_t startHz, uint32_t endHz, uint32_t milliseconds) {
  const uint32_t count = kRate * milliseconds / 1000;
  std::string samples;
  uint64_t phase = 0;  // 1 << 32 is one period
  for (uint32_t i = 0; i < count; ++i) {
    const uint64_t hz = startHz + (static_cast<uint64_t>(endHz) - startHz) * i / count;
    phase += (hz << 32) / kRate;
    const uint32_t p = static_cast<uint32_t>(phase);
    // Triangle of -16384 … 16384 from the top bits of the phase.
    const int32_t ramp = static_cast<int32_t>(p >> 16);  // 0 … 65535
    const int32_t triangle = (ramp < 32768 ? ramp : 65535 - ramp) - 16384;
    const int32_t envelope = static_cast<int32_t>(count - i);
    const int32_t value = static_cast<int32_t>(static_cast<int64_t>(triangle) * envelope / count);
    Put16(samples, static_cast<uint16_t>(static_cast<int16_t>(value)));
  }
  return samples;
}

std::string Wave(const std::string& samples) {
  std::string out = "RIFF";
  PutLittle32(out, 36 + static_cast<uint32_t>(samples.size()));
  out += "WAVEfmt ";
  PutLittle32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  PutLittle32(out, kRate);
  PutLittle32(out, kRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  PutLittle32(out, static_cast<uint32_t>(samples.size()));
  return out + samples;
}

// A second of silence as MP3: MPEG-1 Layer III frames (44,100 Hz, mono,
// 128 kbit/s, 417 bytes each) whose side information and main data are all
// zero, so that every granule decodes to silence.
std::string SilentMp3() {
  constexpr uint32_t kFrameBytes = 144 * 128000 / 44100;
  constexpr uint32_t kFrames = (44100 + 1151) / 1152;
  const std::string header = {'\xFF', '\xFB', '\x90', '\xC0'};
  std::string out;
  for (uint32_t i = 0; i < kFrames; ++i) out += header + std::string(kFrameBytes - header.size(), '\0');
  return out;
}

}  // namespace

void WriteSampleSounds(CSampleWriter& out) {
  struct STone {
    uint32_t startHz, endHz, milliseconds;
  };
  static constexpr STone kTones[] = {{1200, 900, 60}, {220, 110, 150}, {440, 160, 250}, {900, 1800, 200},
                                     {330, 660, 400}};
  static_assert(std::size(kTones) == std::size(kSounds));
  for (size_t i = 0; i < std::size(kSounds); ++i) {
    out.Write(std::string(kSoundFolder) + kSounds[i], Wave(Tone(kTones[i].startHz, kTones[i].endHz, kTones[i].milliseconds)));
  }
  static constexpr STone kIndexedTones[] = {{520, 780, 300}, {780, 1170, 300}, {660, 990, 300},
                                            {600, 900, 150}, {800, 1600, 250}, {1000, 1400, 200},
                                            {500, 1000, 350}, {900, 1200, 150}, {700, 350, 300}};
  static_assert(std::size(kIndexedTones) == std::size(kIndexedSounds));
  // The index: a count, then per sound its id and its name padded with zero
  // bytes to 256.
  std::string index;
  PutLittle32(index, static_cast<uint32_t>(std::size(kIndexedSounds)));
  for (size_t i = 0; i < std::size(kIndexedSounds); ++i) {
    const STone& tone = kIndexedTones[i];
    out.Write(std::string(kSoundFolder) + kIndexedSounds[i].name, Wave(Tone(tone.startHz, tone.endHz, tone.milliseconds)));
    PutLittle32(index, static_cast<uint32_t>(kIndexedSounds[i].id));
    std::string name = kIndexedSounds[i].name;
    name.resize(256, '\0');
    index += name;
  }
  out.Write(std::string(kSoundFolder) + "SoundIndex.hash", index);
  for (const char* music : kMusic) out.Write(std::string(kMusicFolder) + music, SilentMp3());
}
