#pragma once

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
inline constexpr char kRoleImagesetFile[] = "NewCommon_17.imageset";
inline constexpr char kRoleBarImagesetFile[] = "UI_New_GuanQia_30.imageset";
// The item pictures of the worn items the sample server hands out.
inline constexpr int kSwordIcon = 1;
inline constexpr int kHelmetIcon = 2;
inline constexpr int kCoatIcon = 3;
}  // namespace sample

// The role window's imagesets (its frame, slots, marks and the red, blue and
// green bars in "NewCommon_17"; the fashion-refining page's three bars in
// "UI_New_GuanQia_30"), its six layouts (the window, a figure page, the role
// page with its basic and element pages, the fashion-refining page), the
// green digit font and three item pictures.
void WriteSampleRoleDialogs(CSampleWriter& out);
