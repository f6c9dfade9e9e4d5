#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// The expedition team's invitation ("ui_DuoRenFuBen3"): the title over its
// logo band, the three source tabs, the list of nearby players (name,
// profession, level and the selection frame a row), the invite and close
// buttons, on the home's pictures.
void WriteSampleTeamInviteDialog(CSampleWriter& out);
