#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// The pictures the login road opens by path, outside any imageset: the
// channel logo of the game layer (no channel: a dark picture, shown
// transparent) and the nine-part background of the edit boxes.
void WriteSampleRoadPictures(CSampleWriter& out);
