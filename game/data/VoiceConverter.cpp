/*
 * Hands each call straight to its counterpart in VoiceClipConversion and keeps no state. Empty PCM
 * thus yields a clip of the magic alone, while empty input to the other three gives an empty
 * result.
 */
#include "game/data/VoiceConverter.h"

#include "game/data/VoiceClipConversion.h"

std::vector<uint8_t> VoiceConverter::pcmToAmr(const std::vector<uint8_t>& pcm, int channels, int bitsPerSample) {
  return EncodePcmToAmr(pcm.data(), pcm.size(), channels, bitsPerSample);
}

std::vector<uint8_t> VoiceConverter::amrToPcm(const std::vector<uint8_t>& amr) { return DecodeAmrToPcm(amr); }

std::vector<uint8_t> VoiceConverter::wavToAmr(const std::vector<uint8_t>& wav, int channels, int bitsPerSample) {
  return EncodeWaveToAmr(wav, channels, bitsPerSample);
}

std::vector<uint8_t> VoiceConverter::amrToWav(const std::vector<uint8_t>& amr) { return DecodeAmrToWave(amr); }
