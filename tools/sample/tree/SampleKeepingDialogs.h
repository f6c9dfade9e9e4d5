#pragma once

#include "tools/sample/tree/CSampleWriter.h"

inline constexpr char kKeepingImagesetFile[] = "ui_keeping.imageset";

// The monthly card's dialogs with their imageset: the offer
// ("ui_DoKeeping_dlg": price, multiplier, ingots on purchase and a day, the
// buy button) and the day list ("ui_Keeping_dlg": the days begun, the
// ingots a day and thirty numbered day cells, each with its today frame and
// its received and missed marks).
void WriteSampleKeepingDialogs(CSampleWriter& out);
