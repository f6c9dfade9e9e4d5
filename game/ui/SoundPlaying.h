#pragma once

// The game's music and sound effects. Music plays from "Images/god_res/music/",
// effects from "Images/god_res/sound/"; each honours the player's switch for
// it in the game settings.

// Plays the music (the engine replaces music that is playing), or stops it
// for an empty name; nothing at all while music is switched off. Always true.
bool PlayBgMusic(const char* name, bool loop);
// Plays the effect once, unless effects are switched off. Always true.
bool PlaySoundEffect(const char* name);
// Plays the effect of a sound id through the sound manager, at most once in
// 0.1 s per id; nothing without a sound manager.
void PlayUISound(int soundId);
