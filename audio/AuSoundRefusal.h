#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace gxaudio {

// The kind of sound file its first bytes show ("WAV", "MP3", "Ogg", "FLAC",
// "AIFF", "CAF", "AMR"); empty when they show none of these.
std::string AuSoundFileKind(const uint8_t* bytes, size_t size);

// Why samples of a WAV format tag (and bits per sample) are not played:
// "MP3 in a WAV container (format tag 0x0055)" for MPEG audio, else
// "unsupported sample format: <format> samples of <bits> bits in a WAV
// container (format tag 0x....)".
std::string AuWavFormatRefusal(uint16_t tag, unsigned bits);

// Why a sound effect file that the converting reader refuses cannot be
// played, naming the format found in it: "cannot be read", "MP3 in a WAV
// container", an unsupported sample format, too many channels, no samples,
// or the kind of file with libsndfile's own reason.
std::string AuSoundRefusal(const std::string& path);

}  // namespace gxaudio
