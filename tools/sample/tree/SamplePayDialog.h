#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// The recharge dialog ("ui_Pay_dlg.layout") on the home's pictures: the
// balance, the ways into the privileges, four shortcuts and eight price rows
// of two lines, each row's ingot pile, ingots, bonus mark and buy button with
// its price; and the item pictures of the piles (39–41, 3004–3008) and of the
// shortcuts (3000–3003).
void WriteSamplePayDialog(CSampleWriter& out);
