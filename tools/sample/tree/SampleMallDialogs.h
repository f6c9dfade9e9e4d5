#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// The mall ("ui_Mall_dlg": five tabs with their marks, the ingots and silver,
// the recharge button and a table of two goods a row, each with its icon,
// name, price, limit, buy and select buttons and selection frame), its
// purchase dialog ("ui_GouMai": the count's four steps, the total, OK and
// cancel) and the settings ("ui_settings_dlg": music, effects and hiding
// other players, each an on and an off button), on the home's pictures.
void WriteSampleMallDialogs(CSampleWriter& out);
