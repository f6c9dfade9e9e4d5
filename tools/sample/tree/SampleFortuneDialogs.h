#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// The silver-for-ingots dialog ("ui_find_money_dlg": the tree, the offer,
// the use and close buttons) in the middle of the screen, and the helper
// guide ("ui_360JiangHu": the category list, the money, the entry pane's
// place; "ui_360SubJiangHu": the entries with icon, name, description and go
// button), on the dynamic activities' imageset.
void WriteSampleFortuneDialogs(CSampleWriter& out);
