#pragma once

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
inline constexpr char kSoundFolder[] = "Images/god_res/sound/";
// The sound effects the game plays by name: the button click and the battle's
// hits, projectile and chant.
inline constexpr const char* kSounds[] = {"anniu.wav", "pugong.wav", "baoji.wav", "bullet.wav", "intonate.wav"};
// The interface sounds the game plays by id through "SoundIndex.hash": the
// creation dialog's class choices (warrior, assassin, mage), the
// strengthening frame's opening, star-up and chooser, the inherit, the
// fashion dresses' refresh and the smelting.
struct SIndexedSound {
  int id;
  const char* name;
};
inline constexpr SIndexedSound kIndexedSounds[] = {
    {19, "xuanze_zhanshi.wav"}, {20, "xuanze_cike.wav"}, {18, "xuanze_fashi.wav"},
    {64, "qianghua_open.wav"},  {96, "shengxing.wav"},   {97, "qianghua.wav"},
    {90, "jicheng.wav"},        {103, "shizhuang.wav"},  {105, "fenjie.wav"}};
// The music the road plays: the login's, the battle's and the won battle's.
inline constexpr char kMusicFolder[] = "Images/god_res/music/";
inline constexpr const char* kMusic[] = {"bg_login.mp3", "bg_battle.mp3", "win.mp3"};
}  // namespace sample

// Short generated effects (16-bit mono PCM WAV, 22,050 Hz) under the sound
// folder, the sound index naming the interface sounds, and the music as a
// second of silent MP3 each under the music folder.
void WriteSampleSounds(CSampleWriter& out);
