#pragma once

#include <cstdint>
#include <string>

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
inline constexpr char kLineupImagesetFile[] = "NewCommon_11.imageset";
// The heroes' table ids (one per profession) and the companions', whose
// card heads the tree paints.
inline constexpr uint32_t kSampleHeroIDs[] = {1000, 1001, 1002, 1003};
inline constexpr uint32_t kSampleCompanionIDs[] = {2001, 2002, 2003, 2004};
}  // namespace sample

// The hero dialogs: the foster dialog ("ui_Foster_dlg", beside the role
// window: three modes, five values with their bars, the costs in their
// pictures, the free-foster lines and the foster buttons), the line-up dialog
// ("ui_Lineup_dlg": six places, a bench of ten heads, the companion's card;
// "NewCommon_11" with the locked places' pictures), the fate dialog
// ("ui_lifege_dlg": role card, eight soul slots, nine bag cells), the font of
// the souls' levels ("Orlyx_HunPo.fnt") and the card heads of the sample
// heroes and companions.
void WriteSampleHeroDialogs(CSampleWriter& out);
// The card-head name of a hero or companion of the sample world.
std::string SampleCardHeadName(uint32_t id);
