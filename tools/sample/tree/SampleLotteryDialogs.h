#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// The activity points lottery ("ui_YaoJiang": 22 cells round the screen,
// the highlight frame, the roll button with its count and six dice, the
// prizes-won and close buttons, the points and hint texts), the prizes won
// ("ui_HuoDeBaoWu_dlg": a list of icon, name and count) and the activity
// detail ("ui_activity_detail_dlg"), on the dynamic activities' imageset.
void WriteSampleLotteryDialogs(CSampleWriter& out);
