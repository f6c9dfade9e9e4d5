#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// The hero dialogs: the foster dialog ("ui_Foster_dlg", beside the role
// window: three modes, five values with their bars, the costs in their
// pictures, the free-foster lines and the foster buttons).
void WriteSampleHeroDialogs(CSampleWriter& out);
