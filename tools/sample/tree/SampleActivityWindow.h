#pragma once

#include <vector>

#include "tools/sample/tree/CSampleWriter.h"
#include "tools/sample/tree/SampleLayout.h"

// The activity window ("ui_HuoDong.layout", full screen: the list of the
// day's activities, one row with its icon and highlight each, the detail
// panel with its captions and texts, close and go) and the dungeon-end
// dialog ("ui_FuBenJieShu.layout": the question and its continue and leave
// buttons).
void WriteSampleActivityWindow(CSampleWriter& out);
// The activity icons "pic_<id>" in the "GuanQia" atlas, below the stage
// pictures: a banner across the list's row each, with its activity's name.
std::vector<sample::SAtlasImage> SampleActivityIcons();
std::vector<sample::SAtlasCaption> SampleActivityIconNames();
