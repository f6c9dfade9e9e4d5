#pragma once

#include "tools/sample/tree/CSampleWriter.h"

inline constexpr char kHomeImagesetFile[] = "NewCommon_19.imageset";
inline constexpr char kWishTreeImagesetFile[] = "NewCommon_18.imageset";
inline constexpr char kRewardIconImagesetFile[] = "NewCommon_04.imageset";
// The texts of the pets' speech in the text table.
inline constexpr int kFirstPetSpeech = 9001;
inline constexpr int kLastPetSpeech = 9003;

// The home and its wish tree: the home ("ui_JiaYuan": the player's values,
// the releases left and five slot rows with their pet, growth bar,
// countdown and buttons, the pets' speech bubble), its reward viewer
// ("ui_HuoDeBaoWu_dlg"), the wish tree's four plots ("ui_wishTree_dlg") and
// the seed table ("ui_WishSeedSel_dlg"), with their imagesets: the home's
// pictures and button texts, the ground and the trees, the reward icons.
void WriteSampleHomeDialogs(CSampleWriter& out);
