#pragma once

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
// The life gem's item picture (the attack and defence gems use the red and
// blue gems' pictures).
inline constexpr int kGreenGemIcon = 222;
}  // namespace sample

// The gem pages of the strengthening frame: the gem list, the inlay page
// with its equipment place and three holes, the composition page with its
// three slots and result, the carving page with its five elements; the life
// gem's picture.
void WriteSampleGemDialogs(CSampleWriter& out);
