#pragma once

#include <cstdint>
#include <vector>

// The device services' door to voice clip conversion. Empty means nothing.
class VoiceConverter {
 public:
  // AMR clip ("#!AMR\n" and frames) from PCM of 1 or 2 channels, 8 or 16 bits.
  static std::vector<uint8_t> pcmToAmr(const std::vector<uint8_t>& pcm, int channels, int bitsPerSample);
  // 16-bit mono PCM at 8000 Hz (samples only); empty when the data is no clip
  // or holds no frame.
  static std::vector<uint8_t> amrToPcm(const std::vector<uint8_t>& amr);
  // AMR clip from the samples after a WAV (or CAF) header; empty when no
  // sample follows the header.
  static std::vector<uint8_t> wavToAmr(const std::vector<uint8_t>& wav, int channels, int bitsPerSample);
  // A WAV image (RIFF/WAVE header, then the decoded samples).
  static std::vector<uint8_t> amrToWav(const std::vector<uint8_t>& amr);
};
