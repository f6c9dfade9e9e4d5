#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// The dialogs of a stage battle's end, on the common dialogs' and the stage
// pictures: the settlement ("ui_JieSuan.layout": portrait and background on
// the left, three stars, the experience, cultivation and coin rows, three
// reward icons and the confirm button), the card-flip award
// ("ui_ZhanDouFanPai.layout": six cards with their highlight frames, the
// start and close buttons and the panel of draw counts and result rows), the
// failure dialog ("ui_mission_failure_dlg.layout"), the first mission's
// prompt ("ui_Know.layout") and the prologue layer ("ui_Main_Xu.layout");
// and the blue digits of the cultivation row.
void WriteSampleAfterBattleDialogs(CSampleWriter& out);
