#pragma once

#include "tools/sample/tree/CSampleWriter.h"
#include "tools/sample/tree/SampleColour.h"

#include <string>
#include <vector>

namespace sample {
inline constexpr char kMainImagesetFile[] = "ui_main.imageset";
// Text 3000 is the loading screen's tip when no range is set; the range
// follows it.
inline constexpr int kDefaultLoadingTip = 3000;
inline constexpr int kLoadingTips[] = {3001, 3002, 3003};
// The common background's picture, one opaque colour over the whole screen.
inline constexpr SColour kBackdropColour = {30, 60, 110, 255};
}  // namespace sample

// The common dialogs' imageset (an atlas of panels, bar pieces, tabs, the
// logo and two advertising pictures) and their six layouts: the message tip,
// the waiting box, the common backgrounds, the loading screen, the preload
// dialog and the notice dialog.
void WriteSampleMainDialogs(CSampleWriter& out);
// The loading tips' lines of "Text.txt" (id, text).
std::vector<std::string> LoadingTipTextLines();
