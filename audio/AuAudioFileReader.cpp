#include "audio/AuAudioFileReader.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <strings.h>

#include "audio/AuLittleEndian.h"
#include "audio/AuSoundRefusal.h"
#include "gx/platform/GxLog.h"

namespace gxaudio {
namespace {

int32_t alFormatFor(unsigned channels, unsigned bits) {
  if (bits == 8) return channels == 2 ? AL_FORMAT_STEREO8 : AL_FORMAT_MONO8;
  return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

// The tail of the PCM sub-format GUID of WAVE_FORMAT_EXTENSIBLE (after the
// format code in its first two bytes).
constexpr uint8_t kPcmGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

bool hasPlainExtension(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return true;
  return strcasecmp(path.c_str() + dot + 1, "wav") == 0;
}

}  // namespace

std::optional<AuAudioData> AuAudioDataFromFile(const std::string& path) {
  std::optional<AuAudioData> data;
  if (hasPlainExtension(path)) data = AuPlainPcmFileData(path);
  // What the plain reader refuses (ADPCM, 24 or 32 bits, float, µ-law, GSM,
  // big-endian) goes to the converting reader, as on the device.
  if (!data) data = AuConvertedFileData(path);
  if (!data) gx::GxLog("sound %s: %s", path.c_str(), AuSoundRefusal(path).c_str());
  return data;
}

std::optional<AuAudioData> AuPlainPcmFileData(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return AuPlainPcmMemoryData(bytes.data(), bytes.size());
}

std::optional<AuAudioData> AuPlainPcmMemoryData(const uint8_t* bytes, size_t size) {
  // "RIFFX" files (big-endian WAVE) and other containers are refused here.
  if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  bool haveFormat = false;
  unsigned channels = 0, bits = 0, rate = 0;
  size_t pos = 12;
  while (size - pos >= 8) {
    const uint8_t* chunk = bytes + pos;
    const uint32_t chunkSize = readLe32(chunk + 4);
    const size_t body = pos + 8;
    const size_t available = size - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (chunkSize < 16 || chunkSize > available) return std::nullopt;
      const uint16_t tag = readLe16(bytes + body);
      bool linearPcm = tag == 1;
      if (tag == 0xFFFE) {
        linearPcm = chunkSize >= 40 && readLe16(bytes + body + 24) == 1 &&
                    std::memcmp(bytes + body + 26, kPcmGuidTail, sizeof kPcmGuidTail) == 0;
      }
      channels = readLe16(bytes + body + 2);
      rate = readLe32(bytes + body + 4);
      bits = readLe16(bytes + body + 14);
      if (!linearPcm || channels < 1 || channels > 2 || (bits != 8 && bits != 16)) return std::nullopt;
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat || chunkSize > available) return std::nullopt;
      AuAudioData data;
      data.samples.assign(bytes + body, bytes + body + chunkSize);
      data.format = alFormatFor(channels, bits);
      data.sampleRate = int32_t(rate);
      return data;
    }
    // Chunks are padded to an even size.
    const uint64_t next = uint64_t(body) + chunkSize + (chunkSize & 1);
    if (next > size) return std::nullopt;
    pos = size_t(next);
  }
  return std::nullopt;
}

std::optional<AuAudioData> AuConvertedFileData(const std::string& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return std::nullopt;
  std::optional<AuAudioData> result;
  if (info.channels >= 1 && info.channels <= 2 && info.frames > 0 &&
      info.frames <= INT32_MAX / 2 / info.channels) {
    AuAudioData data;
    data.samples.resize(size_t(info.frames) * size_t(info.channels) * 2);
    // Compressed formats may announce a frame count a little off; keep what
    // was decoded.
    const sf_count_t read = sf_readf_short(file, reinterpret_cast<short*>(data.samples.data()), info.frames);
    if (read > 0) {
      data.samples.resize(size_t(read) * size_t(info.channels) * 2);
      data.format = alFormatFor(unsigned(info.channels), 16);
      data.sampleRate = info.samplerate;
      result = std::move(data);
    }
  }
  sf_close(file);
  return result;
}

void AuSetMixerOutputRate(float rate) {
  using MixerOutputRate = void (*)(ALdouble);
  static const auto setRate =
      reinterpret_cast<MixerOutputRate>(alcGetProcAddress(nullptr, "alcMacOSXMixerOutputRate"));
  if (setRate) setRate(rate);
}

}  // namespace gxaudio
