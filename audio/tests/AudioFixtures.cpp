/*
 * Makes the sound data the audio tests run on: sine samples, WAV images built byte by byte in
 * memory, and files in a scratch folder. The usual path is sine to bytesOf to wavImage to
 * ScratchDir::write, which returns the path to hand to the engine; writeMp3 goes from tone to file
 * in one call.
 */
#include "audio/tests/AudioFixtures.h"

#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace audiotest {
namespace {

// Shifts out one byte at a time, so the result doesn't depend on the host's byte order: 36 becomes
// 24 00 00 00 in hex, or 00 00 00 24 when big.
void put32(std::vector<uint8_t>& out, uint32_t v, bool big) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (big ? 24 - 8 * i : 8 * i)));
}

void put16(std::vector<uint8_t>& out, uint16_t v, bool big) {
  out.push_back(uint8_t(big ? v >> 8 : v));
  out.push_back(uint8_t(big ? v : v >> 8));
}

}  // namespace

std::vector<uint8_t> wavImage(uint16_t formatTag, uint16_t channels, uint32_t rate, uint16_t bits,
                              const std::vector<uint8_t>& samples, bool big) {
  std::vector<uint8_t> out;
  const std::string riff = big ? "RIFX" : "RIFF";
  out.insert(out.end(), riff.begin(), riff.end());
  // Counts everything after this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data chunk
  // header make 36, plus the samples.
  put32(out, uint32_t(36 + samples.size()), big);
  for (char c : std::string("WAVEfmt ")) out.push_back(uint8_t(c));
  put32(out, 16, big);
  put16(out, formatTag, big);
  put16(out, channels, big);
  put32(out, rate, big);
  // Bytes per second, then bytes per frame: 8000 Hz mono at 16 bits gives 16000 and 2.
  put32(out, rate * channels * bits / 8, big);
  put16(out, uint16_t(channels * bits / 8), big);
  put16(out, bits, big);
  for (char c : std::string("data")) out.push_back(uint8_t(c));
  put32(out, uint32_t(samples.size()), big);
  out.insert(out.end(), samples.begin(), samples.end());
  return out;
}

std::vector<int16_t> sine(double hz, uint32_t rate, double seconds, double amplitude) {
  // The length is cut to whole samples. An amplitude up to 1.0 stays within int16_t, as the peak
  // is then 32767.
  std::vector<int16_t> out(size_t(rate * seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = int16_t(std::lround(amplitude * 32767.0 * std::sin(2.0 * M_PI * hz * double(i) / rate)));
  }
  return out;
}

std::vector<uint8_t> bytesOf(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> out;
  for (int16_t s : samples) put16(out, uint16_t(s), false);
  return out;
}

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orlyx-audio-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so the string must be writable and holds the real
  // folder name afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  m_dir = pattern;
}

ScratchDir::~ScratchDir() { std::filesystem::remove_all(m_dir); }

std::string ScratchDir::write(const std::string& name, const std::vector<uint8_t>& bytes) const {
  const std::string p = path(name);
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return p;
}

std::string ScratchDir::writeMp3(const std::string& name, double hz, uint32_t rate, double seconds) const {
  const std::string p = path(name);
  SF_INFO info{};
  info.samplerate = int(rate);
  info.channels = 1;
  info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  SNDFILE* file = sf_open(p.c_str(), SFM_WRITE, &info);
  // There is no handle after a failed open; with null, libsndfile reports the error of that last
  // open.
  if (!file) throw std::runtime_error(std::string("cannot write mp3: ") + sf_strerror(nullptr));
  const std::vector<int16_t> samples = sine(hz, rate, seconds);
  // Counts frames, which equal samples because the file is mono.
  sf_writef_short(file, samples.data(), sf_count_t(samples.size()));
  sf_close(file);
  return p;
}

}  // namespace audiotest
