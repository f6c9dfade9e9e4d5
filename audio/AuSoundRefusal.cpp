/*
 * Explains in words why a sound file is not played. AuSoundRefusal names the kind from the first
 * bytes and, for a little-endian WAV, walks the chunks for a reason; when none is found there,
 * libsndfile opens the file and supplies one. The result is never empty, even for a file that
 * opens well, so call it only after a reader has refused the file.
 */
#include "audio/AuSoundRefusal.h"

#include <sndfile.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "audio/AuLittleEndian.h"

namespace gxaudio {
namespace {

// The head of a file read to tell its format: WAV headers put their format
// chunk well within it.
constexpr size_t kHeadBytes = 1 << 16;

// wavRefusal compares the result with "unknown" to reject a tag, so that word must stay the same
// in both places.
const char* formatTagName(uint16_t tag) {
  switch (tag) {
    case 0x0001: return "PCM";
    case 0x0002: return "Microsoft ADPCM";
    case 0x0003: return "floating-point";
    case 0x0006: return "A-law";
    case 0x0007: return "mu-law";
    case 0x0011: return "IMA ADPCM";
    case 0x0031: return "GSM 6.10";
    case 0x0050: return "MPEG audio";
    case 0x0055: return "MP3";
    case 0xFFFE: return "extensible";
    default: return "unknown";
  }
}

std::string hex4(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04x", value & 0xFFFFu);
  return text;
}

// What a little-endian WAV's chunks say is wrong with it; empty when its
// format chunk describes samples that should play.
std::string wavRefusal(const std::vector<uint8_t>& head) {
  bool haveFormat = false;
  // The head must hold at least the 12 bytes of the RIFF header, or the unsigned subtraction would
  // wrap; AuSoundFileKind has checked that before the caller gets here.
  for (size_t pos = 12; head.size() - pos >= 8;) {
    const uint8_t* chunk = head.data() + pos;
    const uint32_t size = readLe32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && head.size() - pos - 8 >= 16) {
      uint16_t tag = readLe16(chunk + 8);
      const uint16_t channels = readLe16(chunk + 10);
      const uint16_t bits = readLe16(chunk + 22);
      // Extensible formats name the real one in their sub-format.
      if (tag == 0xFFFE && size >= 40 && head.size() - pos - 8 >= 40) tag = readLe16(chunk + 32);
      if (tag == 0x0055 || tag == 0x0050) return AuWavFormatRefusal(tag, bits);
      if (channels == 0 || channels > 2)
        return std::to_string(channels) + " channels; 1 or 2 are played";
      haveFormat = true;
      // Only PCM is held to a list of bit depths: 12-bit PCM is refused, while A-law passes
      // whatever its bits say.
      if (std::string(formatTagName(tag)) == "unknown" ||
          (tag == 1 && bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return AuWavFormatRefusal(tag, bits);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return "WAV container without a format chunk before its data";
      if (size == 0) return "WAV container without samples";
      return {};
    }
    // Chunk bodies are padded to an even length: a chunk at 12 with size 5 is followed by one at
    // 12 + 8 + 5 + 1 = 26. The 64-bit sum keeps a huge size from wrapping.
    const uint64_t next = uint64_t(pos) + 8 + size + (size & 1);
    if (next > head.size()) break;
    pos = size_t(next);
  }
  return haveFormat ? "WAV container without a data chunk" : "WAV container without a format chunk";
}

}  // namespace

std::string AuWavFormatRefusal(uint16_t tag, unsigned bits) {
  if (tag == 0x0055 || tag == 0x0050)
    return std::string(formatTagName(tag)) + " in a WAV container (format tag " + hex4(tag) + ")";
  return std::string("unsupported sample format: ") + formatTagName(tag) + " samples of " +
         std::to_string(bits) + " bits in a WAV container (format tag " + hex4(tag) + ")";
}

std::string AuSoundFileKind(const uint8_t* bytes, size_t size) {
  const auto starts = [&](const char* magic) {
    const size_t length = std::strlen(magic);
    return size >= length && std::memcmp(bytes, magic, length) == 0;
  };
  if (size >= 12 && (starts("RIFF") || starts("RIFX")) && std::memcmp(bytes + 8, "WAVE", 4) == 0)
    return "WAV";
  // An MP3 without a tag starts with a frame sync of eleven set bits: 0xFF, then a byte whose top
  // three bits are set, such as 0xFB.
  if (starts("ID3") || (size >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0)) return "MP3";
  if (starts("OggS")) return "Ogg";
  if (starts("fLaC")) return "FLAC";
  if (starts("FORM")) return "AIFF";
  if (starts("caff")) return "CAF";
  if (starts("#!AMR")) return "AMR";
  return {};
}

std::string AuSoundRefusal(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot be read";
  std::vector<uint8_t> head(kHeadBytes);
  in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
  head.resize(size_t(in.gcount()));
  if (head.empty()) return "empty file";

  const std::string kind = AuSoundFileKind(head.data(), head.size());
  // RIFX files are WAV too but hold big-endian numbers, which wavRefusal would misread, so they go
  // straight to libsndfile.
  if (kind == "WAV" && std::memcmp(head.data(), "RIFF", 4) == 0) {
    const std::string refusal = wavRefusal(head);
    if (!refusal.empty()) return refusal;
  }
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    // No handle exists after a failed open, so the null argument asks for the error of that last
    // open.
    const std::string reason = sf_strerror(nullptr);
    return kind.empty() ? "no sound format libsndfile knows (" + reason + ")"
                        : kind + " file that libsndfile does not decode (" + reason + ")";
  }
  sf_close(file);
  const std::string what = kind.empty() ? "sound" : kind;
  if (info.channels < 1 || info.channels > 2)
    return what + " of " + std::to_string(info.channels) + " channels; 1 or 2 are played";
  return what + " without samples libsndfile can decode";
}

}  // namespace gxaudio
