/*
 * Turns sound files into sample bytes with an OpenAL format and a rate. A path goes by its
 * extension to one of two readers: a strict parser that walks the chunks of a WAV image and copies
 * its data chunk unchanged, or libsndfile, which decodes to 16-bit samples. The strict parser
 * works on memory, so the file and memory entry points share it, and it gives a reason for each
 * refusal. AuAudioDataFromFile logs that reason, while the other entry points return an empty
 * result without logging.
 */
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

// Any width but 8 is taken as 16 and any count but 2 as mono, so callers check both before they
// ask.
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
  // A dot before the last slash belongs to a folder: "music.d/theme" has no extension and counts
  // as plain, while "music.d/theme.ogg" does not.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return true;
  return strcasecmp(path.c_str() + dot + 1, "wav") == 0;
}

// Little-endian RIFF/WAVE linear PCM of 1 or 2 channels and 8 or 16 bits; on
// a refusal `why` tells what the file holds instead.
std::optional<AuAudioData> readPlainPcm(const uint8_t* bytes, size_t size, std::string& why) {
  // The first 12 bytes hold the RIFF tag, a size field that is not checked here, and the WAVE tag.
  // The length test comes first so that memcmp does not read past a short image.
  if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
    const std::string kind = AuSoundFileKind(bytes, size);
    if (size == 0) {
      why = "empty file";
    } else if (kind == "WAV") {
      why = "big-endian WAV container (RIFX)";
    } else {
      why = kind.empty() ? "not a WAV container" : kind + " file, not a WAV container";
    }
    return std::nullopt;
  }
  bool haveFormat = false;
  unsigned channels = 0, bits = 0, rate = 0;
  size_t pos = 12;
  // pos never exceeds size, since a chunk that would carry it further is refused below, so the
  // unsigned subtraction cannot wrap. Fewer than 8 bytes left over cannot hold a chunk header and
  // end the walk.
  while (size - pos >= 8) {
    const uint8_t* chunk = bytes + pos;
    const uint32_t chunkSize = readLe32(chunk + 4);
    const size_t body = pos + 8;
    const size_t available = size - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (chunkSize < 16 || chunkSize > available) {
        why = "WAV format chunk cut short";
        return std::nullopt;
      }
      uint16_t tag = readLe16(bytes + body);
      channels = readLe16(bytes + body + 2);
      rate = readLe32(bytes + body + 4);
      bits = readLe16(bytes + body + 14);
      bool linearPcm = tag == 1;
      // Extensible formats name the real one in their sub-format.
      if (tag == 0xFFFE && chunkSize >= 40) {
        // The sub-format starts 24 bytes into the chunk body and is 16 bytes long, which is why 40
        // are needed: two for the format code, then the 14 compared here.
        tag = readLe16(bytes + body + 24);
        linearPcm = tag == 1 && std::memcmp(bytes + body + 26, kPcmGuidTail, sizeof kPcmGuidTail) == 0;
      }
      if (!linearPcm) {
        why = AuWavFormatRefusal(tag, bits);
        return std::nullopt;
      }
      if (channels < 1 || channels > 2) {
        why = std::to_string(channels) + " channels; 1 or 2 are played";
        return std::nullopt;
      }
      if (bits != 8 && bits != 16) {
        why = AuWavFormatRefusal(tag, bits);
        return std::nullopt;
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) {
        why = "WAV container without a format chunk before its data";
        return std::nullopt;
      }
      if (chunkSize > available) {
        why = "WAV data chunk runs past the end of the file";
        return std::nullopt;
      }
      AuAudioData data;
      // The first data chunk ends the walk; chunks behind it are not looked at.
      data.samples.assign(bytes + body, bytes + body + chunkSize);
      data.format = alFormatFor(channels, bits);
      data.sampleRate = int32_t(rate);
      return data;
    }
    // Chunks are padded to an even size.
    const uint64_t next = uint64_t(body) + chunkSize + (chunkSize & 1);
    // With body at 20 and a chunk of 5 bytes, next is 26. The sum is made in 64 bits so that a
    // chunk size near 4 GiB cannot wrap where size_t has 32 bits.
    if (next > size) {
      why = "WAV chunk runs past the end of the file";
      return std::nullopt;
    }
    pos = size_t(next);
  }
  why = haveFormat ? "WAV container without a data chunk" : "WAV container without a format chunk";
  return std::nullopt;
}

std::optional<AuAudioData> readPlainPcmFile(const std::string& path, std::string& why) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "cannot be read";
    return std::nullopt;
  }
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return readPlainPcm(bytes.data(), bytes.size(), why);
}

}  // namespace

std::optional<AuAudioData> AuAudioDataFromFile(const std::string& path) {
  std::optional<AuAudioData> data;
  std::string why;
  // A ".wav" file (or one without extension) is read by the plain reader
  // only: what it refuses (big-endian, 24 bits, ADPCM, ...) is not converted.
  if (hasPlainExtension(path)) {
    data = readPlainPcmFile(path, why);
  } else {
    data = AuConvertedFileData(path);
    // The converting reader gives no reason of its own, so one is asked for after a failure.
    if (!data) why = AuSoundRefusal(path);
  }
  if (!data) gx::GxLog("sound %s: %s", path.c_str(), why.c_str());
  return data;
}

std::optional<AuAudioData> AuPlainPcmFileData(const std::string& path) {
  std::string why;
  return readPlainPcmFile(path, why);
}

std::optional<AuAudioData> AuPlainPcmMemoryData(const uint8_t* bytes, size_t size) {
  std::string why;
  return readPlainPcm(bytes, size, why);
}

std::optional<AuAudioData> AuConvertedFileData(const std::string& path) {
  // Zeroed because libsndfile expects the format field to be 0 when a file is opened for reading.
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return std::nullopt;
  std::optional<AuAudioData> result;
  // The frame limit keeps the byte count, frames × channels × 2, within a signed 32-bit integer:
  // for stereo at most 536870911 frames, or 2147483644 bytes.
  if (info.channels >= 1 && info.channels <= 2 && info.frames > 0 &&
      info.frames <= INT32_MAX / 2 / info.channels) {
    AuAudioData data;
    data.samples.resize(size_t(info.frames) * size_t(info.channels) * 2);
    // Compressed formats may announce a frame count a little off; keep what
    // was decoded.
    const sf_count_t read = sf_readf_short(file, reinterpret_cast<short*>(data.samples.data()), info.frames);
    if (read > 0) {
      // A short decode shrinks the buffer to the frames really read: 1000 stereo frames announced
      // and 990 read leave 3960 bytes instead of 4000.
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
