#pragma once

#include "tools/sample/tree/CSampleWriter.h"
#include "tools/sample/tree/SampleLayout.h"

namespace sample {
inline constexpr char kTipImagesetFile[] = "NewCommon_02.imageset";
inline constexpr char kElementImagesetFile[] = "UI_YL_ZhenFa.imageset";
inline constexpr char kBagImagesetFile[] = "UI_YL_BeiBao.imageset";
inline constexpr char kBagImageset[] = "UI_YL_BeiBao";
// The yellow digits of a strengthen level, also the arena's stamina.
inline constexpr char kYellowDigitsFont[] = "Orlyx_ArialBlack_Yellow.fnt";
// The pictures of the bag items the sample server hands out (after the worn
// items' 1 to 3).
inline constexpr int kBroadswordIcon = 4;
inline constexpr int kRingIcon = 5;
inline constexpr int kRedGemIcon = 6;
inline constexpr int kBlueGemIcon = 7;
inline constexpr int kPotionIcon = 8;
inline constexpr int kAmuletIcon = 9;
}  // namespace sample

// The item tips: the layouts of the item, equipment, gem and fate-soul tips, the
// imagesets of their frames, stars and marks ("NewCommon_02"), of the gem
// elements' circles and the ranking boards' medals ("UI_YL_ZhenFa"), of the bag's marks ("UI_YL_BeiBao":
// the better-than-worn arrow, the lock), the yellow digits of a strengthen
// level and the bag items' pictures.
void WriteSampleItemTips(CSampleWriter& out);
// One bag item's picture ("item_%03d.png" of the icon): the shape on the dark
// plate the bag's items share.
void WriteSampleItemPicture(CSampleWriter& out, int icon, const sample::SAtlasImage& shape);
