#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// The daily-task window "RenWu.layout" (tabs, the count bar and reward grids
// on the left, the task's texts and actions on the right) and the world map
// "ui_map_dlg.layout" (five map buttons, the village (map 1) and the field
// (map 2) named by their signs, the others without a map), both on the
// common dialogs' imageset; the NPC shop "ui_shop_dlg.layout" (nine goods
// a page, paging, ingots); and the NPCs' two task signs.
void WriteSampleTaskDialogs(CSampleWriter& out);
