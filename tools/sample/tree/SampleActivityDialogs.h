#pragma once

#include "tools/sample/tree/CSampleWriter.h"

inline constexpr char kActivityImagesetFile[] = "DynamicActivity.imageset";

// The dynamic activity dialog ("ui_DynamicActivityDlg": the name list's
// place, the content window and the title), its name row, text section,
// reward row and link button, and the factor badge ("ui_CoffSub_dlg"), with
// their imageset: frames, backs, buttons and the badge's discount and
// multiple pictures (the sections' titles are in the line-up's "NewCommon_11").
void WriteSampleActivityDialogs(CSampleWriter& out);
