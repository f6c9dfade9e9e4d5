#pragma once

// Plays a file of "Images/god_res/sound/" once as a sound effect, unless the
// player switched effects off. Always true.
bool PlaySoundEffect(const char* name);
