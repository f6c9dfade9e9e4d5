#pragma once

#include "tools/sample/tree/CSampleWriter.h"
#include "tools/sample/tree/SampleLayout.h"

namespace sample {
inline constexpr char kTopBarImagesetFile[] = "NewCommon_06.imageset";
// The toggle's fill in its Open, Regain and Close looks.
inline constexpr SColour kToggleOpenColour = {60, 170, 90, 255};
inline constexpr SColour kToggleRegainColour = {230, 170, 40, 255};
inline constexpr SColour kToggleCloseColour = {200, 50, 50, 255};
// The menu buttons' fill.
inline constexpr SColour kMenuButtonColour = {70, 90, 160, 255};
}  // namespace sample

// The top menu bar: the imageset "NewCommon_06" with the toggle's three
// looks and the bar's buttons, and "ui_Main_up.layout": the toggle at the
// lower right corner, the sliding menu panel along the bottom edge with the
// six menu buttons and the map, the right-hand panel with the arena,
// ranking, welfare and system buttons, the centre notice line and the
// hidden up picture.
void WriteSampleTopBar(CSampleWriter& out);
