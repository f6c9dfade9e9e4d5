#pragma once

#include "tools/sample/tree/CSampleWriter.h"

inline constexpr char kActivityImagesetFile[] = "NewCommon_11.imageset";

// The dynamic activity dialog ("ui_DynamicActivityDlg": the name list's
// place, the content window and the title), its name row, text section,
// reward row and link button, and the factor badge ("ui_CoffSub_dlg"), with
// their imageset: frames, backs, the section headers' titles and the badge's
// discount and multiple pictures.
void WriteSampleActivityDialogs(CSampleWriter& out);
