#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// The big-hero dialog: the frame ("ui_DaXiaA1_1": the hero and training tabs
// over the window that holds both pages), the hero page ("ui_DaXiaA1": the
// hero rows with figure, name plate, marks and view button; the detail with
// figure, level, experience, attributes, skill, learning item and its
// buttons) and the training page ("ui_DaXiaB1": thirteen chapter buttons;
// the mission panel with rewards and stamina over the mission rows).
void WriteSampleBigHeroDialogs(CSampleWriter& out);
