#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gxaudio {

// Sample data ready for an OpenAL buffer.
struct AuAudioData {
  std::vector<uint8_t> samples;
  int32_t format = 0;      // AL_FORMAT_MONO8 … AL_FORMAT_STEREO16
  int32_t sampleRate = 0;  // Hz
};

// Reads a sound file: files without extension or named ".wav" (any case) go
// through the plain PCM reader only, everything else through the converting
// reader. A file refused is logged with one line naming it and why.
std::optional<AuAudioData> AuAudioDataFromFile(const std::string& path);

// Little-endian RIFF/WAVE linear PCM only: at most 2 channels, 8 or 16 bits.
std::optional<AuAudioData> AuPlainPcmFileData(const std::string& path);
// The same rules on a file image in memory.
std::optional<AuAudioData> AuPlainPcmMemoryData(const uint8_t* bytes, size_t size);

// Any format libsndfile decodes, at most 2 channels, as 16-bit samples at the
// file's own rate.
std::optional<AuAudioData> AuConvertedFileData(const std::string& path);

// Sets the platform mixer's output rate where the platform offers a setting
// for it, OpenAL's extension entry point "alcMacOSXMixerOutputRate" (looked up
// once); nothing when it is absent. OpenAL Soft has none: it takes the rate as
// the output frequency of the context the sound engine makes.
void AuSetMixerOutputRate(float rate);

}  // namespace gxaudio
