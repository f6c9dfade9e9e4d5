#pragma once

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
inline constexpr char kSoundFolder[] = "Images/god_res/sound/";
// The sound effects the game plays by name: the button click and the battle's
// hits, projectile and chant.
inline constexpr const char* kSounds[] = {"anniu.wav", "pugong.wav", "baoji.wav", "bullet.wav", "intonate.wav"};
}  // namespace sample

// Short generated effects (16-bit mono PCM WAV, 22,050 Hz) under the sound folder.
void WriteSampleSounds(CSampleWriter& out);
