#pragma once

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
// The star stones' item pictures.
inline constexpr int kPrimaryStoneIcon = 220;
inline constexpr int kAdvancedStoneIcon = 221;
}  // namespace sample

// The strengthening frame's layouts: the frame with its seven tabs, the role
// equipment panel beside the pages, the strengthen, compose, star-up and
// smelting pages and the equipment chooser; a white digit font and the star
// stones' pictures.
void WriteSampleStrengthenDialogs(CSampleWriter& out);
