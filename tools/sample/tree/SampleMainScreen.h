#pragma once

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
inline constexpr char kMainScreenImagesetFile[] = "MainScreen.imageset";
// The colour of the left panel's face, where the road looks for the screen.
inline constexpr unsigned char kMainPanelColour[] = {46, 58, 92};
}  // namespace sample

// The main screen: the imageset "MainScreen" and "ui_Main.layout", with the
// left panel (money, vigor, level, experience, VIP, mail, online reward and
// the direction stick) at the lower left, the feature buttons down the right
// edge and the bottom row along the bottom right.
void WriteSampleMainScreen(CSampleWriter& out);
