#pragma once

#include "tools/sample/tree/CSampleWriter.h"

inline constexpr char kRewardsImagesetFile[] = "Rewards.imageset";

// The reward dialogs: the welfare with its sign-in roll and five chests
// ("ui_fuli_dlg"), the login-day rewards with their chest bar and day rows
// ("ui_DengLuHaoLi"), the reward centre ("ui_JiangLi_dlg") and the gift-code
// box ("ui_gift_duihuan"), with their imageset of frames, chests, bars and
// buttons.
void WriteSampleRewardDialogs(CSampleWriter& out);
