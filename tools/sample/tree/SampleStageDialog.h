#pragma once

#include <string>
#include <vector>

#include "tools/sample/tree/CSampleWriter.h"
#include "tools/sample/tree/SampleLayout.h"

// The stage selection dialog ("ui_mission_sel_dlg.layout", full screen: a
// row of five chapter buttons between the page buttons with the arrow over
// the current one, five stage cells with card head, name, stars, lock and
// runs, the selection frame, five drop icons, stamina, cost, fight power and
// the challenge and sweep buttons) and the card heads of the five sample
// stages.
void WriteSampleStageDialog(CSampleWriter& out);
// Its pictures (lock, stars, frames, arrow) in the "GuanQia" atlas, below
// the dead war's gate kinds.
std::vector<sample::SAtlasImage> SampleStagePictures();
// The card-head name of the sample stage at a position of its chapter.
std::string SampleStageHeadName(unsigned position);
