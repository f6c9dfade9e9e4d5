#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// The team expedition's dialogs: the selection ("ui_DuoRenFuBen1.layout",
// full screen: the dungeon list's anchor at the left, the chosen dungeon's
// picture, name and daily runs, the recruiting teams' list with its three
// marks, and join, found, quick and view), its dungeon list
// ("ui_DuoRenFuBen1_1.layout": rows of picture, level, name and runs with
// the selection mark, and two page buttons) and the team room
// ("ui_DuoRenFuBen2.layout", full screen: the dungeon's name, experience,
// silver and four drop buttons, three member places, the ready, withdraw,
// start, invite and leave buttons, and the team chat below).
void WriteSampleExpeditionDialogs(CSampleWriter& out);
