#pragma once

#include <string>

#include "gx/base/GxColor.h"

// What an item's quality (1 to 6) looks like: its text colour, the frame of
// its icon and the glow effect around it. Any other value draws like quality 1.
gx::_gxColor3B GetQualityColor(unsigned char quality);
std::string GetQualityFrameImage(unsigned char quality);
// The frame of a head in a line-up by state (0 plain, 1 red, 2 yellow); empty
// for any other state.
std::string GetLineupFrameImage(unsigned char state);
// The effect id of the glow around an icon; -1 when the quality has none.
int GetQualityEffectId(unsigned char quality);
