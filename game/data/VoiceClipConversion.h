#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Conversion between voice PCM (8000 Hz, mono, signed 16-bit little-endian)
// and AMR-NB clips ("#!AMR\n" then 12.2 kbit/s frames of 160 samples).
// An empty result means nothing.

inline constexpr char kAmrMagic[] = "#!AMR\n";
inline constexpr size_t kAmrMagicSize = 6;
inline constexpr int kPcmFrameSamples = 160;
inline constexpr size_t kWaveHeaderSize = 48;

// "#!AMR\n" and one frame per 160 input samples (channels 1 or 2, bits 8 or
// 16; stereo averaged to mono), while at least 320 bytes and one whole input
// frame remain.
std::vector<uint8_t> EncodePcmToAmr(const uint8_t* bytes, size_t length, int channels, int bitsPerSample);
// The samples after a CAF or WAV header (see SkipCafHeader, SkipWaveHeader;
// other data is taken as samples from its start) encoded as with
// EncodePcmToAmr; nothing for no data or when no byte follows the header.
// Logs the documents (writable) folder first.
std::vector<uint8_t> EncodeWaveToAmr(const std::vector<uint8_t>& data, int channels, int bitsPerSample);
// The offset just past the size field of the "data" chunk of a CAF image
// ("caff", version, flags, then the chunks "desc", "free" and "data" in this
// order, each of a size whose low 32 bits are not 0); 0 for other data.
size_t SkipCafHeader(const uint8_t* bytes, size_t length);
// The offset of the samples of a RIFF/WAVE image (just past its "data" chunk
// header); 0 for other data.
size_t SkipWaveHeader(const uint8_t* bytes, size_t length);
// One input frame to 160 mono 16-bit samples; returns the bytes consumed.
size_t ReadPcmFrame(int16_t out[kPcmFrameSamples], const uint8_t* bytes, int channels, int bitsPerSample);

// A WAV image of the decoded samples; the clip itself when no first frame
// can be read; nothing when the data is no clip (also after unwrapping a 3GP
// container).
std::vector<uint8_t> DecodeAmrToWave(const std::vector<uint8_t>& data);
// The decoded samples alone; nothing when the data is no clip or no frame decodes.
std::vector<uint8_t> DecodeAmrToPcm(const std::vector<uint8_t>& data);

// The frames (20 ms each) the decoder would decode; 0 when the data is no
// clip or no frame can be read.
int CountAmrFrames(const std::vector<uint8_t>& data);

// The raw clip inside an Android 3GP container; other data unchanged.
std::vector<uint8_t> ExtractAmrFromContainer(const std::vector<uint8_t>& data);
// Bytes of a frame, header byte included, from its header byte.
int GetAmrFrameSize(uint8_t header);
// The frame at the offset: its size, 0 when there is none.
int ReadFirstAmrFrame(const uint8_t* data, size_t offset, size_t length);
// The next frame with the given header byte from the offset on: the bytes
// consumed (those skipped included), 0 when there is none.
size_t ReadNextAmrFrame(const uint8_t* data, size_t offset, size_t length, int size, uint8_t header);
// The 48-byte header of a WAV image of that many 160-sample frames.
std::vector<uint8_t> WriteWaveHeader(int frames);
uint16_t ReadBigEndian16(const uint8_t* bytes);
uint32_t ReadBigEndian32(const uint8_t* bytes);
uint64_t ReadBigEndian64(const uint8_t* bytes);
