#pragma once

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
inline constexpr char kServerSelectionLayout[] = "ui_selserver_dlg.layout";
}  // namespace sample

// The server selection dialog's layout: the backdrop, the close button, the
// list of worlds (a scroll window whose cell is a row of three buttons) and
// the three recent-world buttons.
void WriteSampleServerSelection(CSampleWriter& out);
