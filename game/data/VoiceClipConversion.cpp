/*
 * Encodes PCM to AMR-NB clips and decodes clips to PCM or a WAV image with the opencore-amrnb
 * library. Encoding, once a header has been skipped, reduces each input frame to 160 mono samples
 * and appends the encoded frame to the clip. For decoding and counting, clipOf first settles on a
 * clip that starts with the magic, unwrapping a container if need be, and walkFrames then steps
 * through its frames. Both share that walk, so they agree on the number of frames. Encoder and
 * decoder live within a single call.
 */
#include "game/data/VoiceClipConversion.h"

#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxLog.h"

#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>

#include <cstring>

namespace {

// Bits per second by the four-bit frame type of a header byte; a 0 marks a type that is not read
// as a frame.
constexpr int kAmrBitRates[16] = {4750, 5150, 5900, 6700, 7400, 7950, 10200, 12200, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr size_t kPcmFrameBytes = kPcmFrameSamples * 2;
constexpr int kMaxAmrFrameBytes = 32;

bool startsWithMagic(const std::vector<uint8_t>& data) {
  return data.size() >= kAmrMagicSize && std::memcmp(data.data(), kAmrMagic, kAmrMagicSize) == 0;
}

void putLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

void putLe16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}

// Walks the frames of a clip (magic checked) as the decoder reads them: the
// first frame, then each later one with its header byte. Returns the count,
// 0 when no first frame can be read.
template <class OnFrame>
int walkFrames(const std::vector<uint8_t>& clip, OnFrame onFrame) {
  const uint8_t* data = clip.data();
  const size_t length = clip.size();
  size_t offset = kAmrMagicSize;
  const int size = ReadFirstAmrFrame(data, offset, length);
  if (size == 0) return 0;
  const uint8_t header = data[offset];
  int frames = 0;
  size_t consumed = size_t(size);
  do {
    // The consumed span includes bytes skipped before the frame, so the frame starts size bytes
    // before its end: with 5 skipped and a size of 32, consumed is 37 and the frame lies at offset
    // + 5.
    onFrame(data + offset + consumed - size_t(size));
    ++frames;
    offset += consumed;
    consumed = ReadNextAmrFrame(data, offset, length, size, header);
  } while (consumed != 0);
  return frames;
}

// Decodes every frame of a clip (magic checked) into 16-bit samples; returns
// the frame count, 0 when no first frame can be read.
int decodeFrames(const std::vector<uint8_t>& clip, std::vector<uint8_t>& samples) {
  void* decoder = nullptr;
  int16_t pcm[kPcmFrameSamples];
  const int frames = walkFrames(clip, [&](const uint8_t* frame) {
    // Made at the first frame, so a clip without one needs no decoder, and a null pointer after
    // the walk means that nothing was decoded.
    if (decoder == nullptr) decoder = Decoder_Interface_init();
    Decoder_Interface_Decode(decoder, frame, pcm, 0);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(pcm);
    samples.insert(samples.end(), bytes, bytes + kPcmFrameBytes);
  });
  if (decoder == nullptr) return 0;
  gx::GxLog("frame = %d", frames);
  Decoder_Interface_exit(decoder);
  return frames;
}

// The clip to decode: the data itself or what a 3GP container holds;
// empty when there is none.
std::vector<uint8_t> clipOf(const std::vector<uint8_t>& data) {
  if (data.empty()) return {};
  if (startsWithMagic(data)) return data;
  std::vector<uint8_t> clip = ExtractAmrFromContainer(data);
  if (!startsWithMagic(clip)) return {};
  return clip;
}

}  // namespace

size_t ReadPcmFrame(int16_t out[kPcmFrameSamples], const uint8_t* bytes, int channels, int bitsPerSample) {
  for (int i = 0; i < kPcmFrameSamples; ++i) {
    if (bitsPerSample == 8) {
      // 8-bit samples are unsigned around 128: centred, then scaled by 128.
      out[i] = int16_t((int(bytes[i * channels]) - 128) * 128);
    } else if (channels == 1) {
      out[i] = int16_t(bytes[2 * i] | bytes[2 * i + 1] << 8);
    } else {
      const int left = int16_t(bytes[4 * i] | bytes[4 * i + 1] << 8);
      const int right = int16_t(bytes[4 * i + 2] | bytes[4 * i + 3] << 8);
      // The sum is an int, so two samples of 32767 do not overflow; the shift halves it, rounding
      // down.
      out[i] = int16_t((left + right) >> 1);
    }
  }
  return size_t(channels) * size_t(bitsPerSample / 8) * kPcmFrameSamples;
}

std::vector<uint8_t> EncodePcmToAmr(const uint8_t* bytes, size_t length, int channels, int bitsPerSample) {
  std::vector<uint8_t> out(kAmrMagic, kAmrMagic + kAmrMagicSize);
  if ((channels != 1 && channels != 2) || (bitsPerSample != 8 && bitsPerSample != 16) || !bytes) return out;
  const size_t frameBytes = size_t(channels) * size_t(bitsPerSample / 8) * kPcmFrameSamples;
  void* encoder = Encoder_Interface_init(0);
  int16_t pcm[kPcmFrameSamples];
  uint8_t frame[kMaxAmrFrameBytes + 32];
  size_t offset = 0;
  // Both tests matter: 16-bit stereo needs 640 bytes a frame, so 1000 bytes give one frame and the
  // last 360 are left out. As a whole frame is there at each step, offset never passes length.
  while (length - offset >= kPcmFrameBytes && length - offset >= frameBytes) {
    offset += ReadPcmFrame(pcm, bytes + offset, channels, bitsPerSample);
    const int written = Encoder_Interface_Encode(encoder, MR122, pcm, frame, 0);
    if (written > 0) out.insert(out.end(), frame, frame + written);
  }
  Encoder_Interface_exit(encoder);
  return out;
}

std::vector<uint8_t> EncodeWaveToAmr(const std::vector<uint8_t>& data, int channels, int bitsPerSample) {
  gx::GxLog("documentPath=%s", gx::GxFileUtils::sharedFileUtils()->getWriteablePath().c_str());
  if (data.empty()) return {};
  // An offset of 0 means that the header was not recognised, so the data is tried as CAF, then as
  // WAV, and at last taken as bare samples.
  size_t offset = SkipCafHeader(data.data(), data.size());
  if (offset == 0) offset = SkipWaveHeader(data.data(), data.size());
  if (offset >= data.size()) return {};
  return EncodePcmToAmr(data.data() + offset, data.size() - offset, channels, bitsPerSample);
}

size_t SkipCafHeader(const uint8_t* bytes, size_t length) {
  constexpr size_t kChunkHeader = 12;
  if (length < 8 || std::memcmp(bytes, "caff", 4) != 0) return 0;
  uint64_t offset = 8;
  for (const char* type : {"desc", "free", "data"}) {
    if (offset + kChunkHeader > length || std::memcmp(bytes + offset, type, 4) != 0) return 0;
    const uint64_t size = ReadBigEndian64(bytes + offset + 4);
    if ((size & 0xFFFFFFFFu) == 0) return 0;
    offset += kChunkHeader;
    if (std::strcmp(type, "data") == 0) return size_t(offset);
    // Compared before the addition, so a huge 64-bit size can neither wrap offset nor carry it
    // past length.
    if (size > length - offset) return 0;
    offset += size;
  }
  return 0;
}

size_t SkipWaveHeader(const uint8_t* bytes, size_t length) {
  constexpr size_t kChunkHeader = 8;
  if (length < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return 0;
  uint64_t offset = 12;
  while (offset + kChunkHeader <= length) {
    const uint8_t* chunk = bytes + offset;
    const uint64_t size = uint32_t(chunk[4]) | uint32_t(chunk[5]) << 8 | uint32_t(chunk[6]) << 16 | uint32_t(chunk[7]) << 24;
    offset += kChunkHeader;
    if (std::memcmp(chunk, "data", 4) == 0) return size_t(offset);
    // RIFF chunks are padded to an even length: a size of 25 moves on by 26.
    offset += size + (size & 1);
  }
  return 0;
}

std::vector<uint8_t> DecodeAmrToWave(const std::vector<uint8_t>& data) {
  const std::vector<uint8_t> clip = clipOf(data);
  if (clip.empty()) return {};
  std::vector<uint8_t> samples;
  const int frames = decodeFrames(clip, samples);
  if (frames == 0) return clip;
  std::vector<uint8_t> wave = WriteWaveHeader(frames);
  wave.insert(wave.end(), samples.begin(), samples.end());
  return wave;
}

std::vector<uint8_t> DecodeAmrToPcm(const std::vector<uint8_t>& data) {
  const std::vector<uint8_t> clip = clipOf(data);
  std::vector<uint8_t> samples;
  if (!clip.empty()) decodeFrames(clip, samples);
  return samples;
}

int CountAmrFrames(const std::vector<uint8_t>& data) {
  const std::vector<uint8_t> clip = clipOf(data);
  return clip.empty() ? 0 : walkFrames(clip, [](const uint8_t*) {});
}

std::vector<uint8_t> ExtractAmrFromContainer(const std::vector<uint8_t>& data) {
  if (data.size() >= 50 && std::memcmp(data.data() + 4, "ftyp", 4) == 0) {
    const uint32_t typeSize = ReadBigEndian32(data.data());
    if (typeSize >= 16) {
      // The next box begins after the first one, whose size is rounded down to a multiple of four:
      // 24 and 26 both give 24. With 328 as the size there, the payload is 320 bytes from offset
      // 32, provided that many are present.
      const uint64_t media = 16 + uint64_t((typeSize - 16) / 4) * 4;
      if (media + 8 <= data.size()) {
        const uint32_t mediaSize = ReadBigEndian32(data.data() + media);
        const uint64_t available = data.size() - (media + 8);
        const uint64_t payload = std::min<uint64_t>(mediaSize >= 8 ? mediaSize - 8 : 0, available);
        std::vector<uint8_t> clip(kAmrMagic, kAmrMagic + kAmrMagicSize);
        const auto first = data.begin() + long(media + 8);
        clip.insert(clip.end(), first, first + long(payload));
        return clip;
      }
    }
  }
  gx::GxLog("not android 3gp");
  return data;
}

int GetAmrFrameSize(uint8_t header) {
  const int rate = kAmrBitRates[(header >> 3) & 0x0F];
  // A frame lasts 20 ms, so its speech bits fill rate / 400 bytes, rounded, plus the header byte:
  // 12200 gives 30.5, then 31, then 32. A rate of 0 gives 1, which ReadFirstAmrFrame refuses.
  return int(double(rate) / 400.0 + 0.5) + 1;
}

int ReadFirstAmrFrame(const uint8_t* data, size_t offset, size_t length) {
  if (offset >= length || length - offset < 2) return 0;
  const int size = GetAmrFrameSize(data[offset]);
  if (size == 1 || offset + size_t(size) > length) return 0;
  return size;
}

size_t ReadNextAmrFrame(const uint8_t* data, size_t offset, size_t length, int size, uint8_t header) {
  // Bytes that differ from the header are stepped over until one matches. That first match
  // decides: if its frame would run past the end, the walk stops there instead of searching on.
  size_t at = offset;
  while (at < length && data[at] != header) ++at;
  if (at >= length || ReadFirstAmrFrame(data, at, length) != size) return 0;
  return at - offset + size_t(size);
}

std::vector<uint8_t> WriteWaveHeader(int frames) {
  std::vector<uint8_t> h(kWaveHeaderSize, 0);
  const uint32_t dataBytes = uint32_t(frames) * kPcmFrameBytes;
  std::memcpy(h.data(), "RIFF", 4);
  // The size field leaves out its own four bytes and the four of the tag: 48 - 8 = 40, so one
  // frame of 320 bytes gives 360.
  putLe32(&h[4], dataBytes + 40);
  std::memcpy(&h[8], "WAVEfmt ", 8);
  // The format chunk is 20 bytes, four more than the PCM fields fill; bytes 36 to 39 stay zero and
  // push the data chunk to 40.
  putLe32(&h[16], 20);
  putLe16(&h[20], 1);
  putLe16(&h[22], 1);
  putLe32(&h[24], 8000);
  putLe32(&h[28], 16000);
  putLe16(&h[32], 2);
  putLe16(&h[34], 16);
  std::memcpy(&h[40], "data", 4);
  putLe32(&h[44], dataBytes);
  return h;
}

uint16_t ReadBigEndian16(const uint8_t* bytes) { return uint16_t(bytes[0] << 8 | bytes[1]); }

uint32_t ReadBigEndian32(const uint8_t* bytes) {
  return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

uint64_t ReadBigEndian64(const uint8_t* bytes) { return uint64_t(ReadBigEndian32(bytes)) << 32 | ReadBigEndian32(bytes + 4); }
