#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// The world boss list ("ui_Boss": the activity rows, the detail panel with
// the go and ranking buttons and the countdown), its fight panel
// ("ui_BossNeiBu": ten leading rows, the own line, the fold buttons), its
// ranking ("ui_BossPaiHang": ten rows and two single rows), the team header
// ("ui_DuoRenFuBen4") and the chat's item-link picker ("ui_ItemSourceDlg":
// six icons a row), on the home's pictures.
void WriteSampleBossDialogs(CSampleWriter& out);
