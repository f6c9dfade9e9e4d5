#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// Effects of the sample world.
namespace sample {
inline constexpr char kEffectStoreFolder[] = "Images/god_res/new_Effect/";
inline constexpr char kFrameEffectFolder[] = "Images/god_res/Effect/";
// The effect store's effects: a slash (frame part and sparks) shown by the
// figures' hit action, and a rising glow with sparks.
inline constexpr int kSlashEffect = 1;
inline constexpr int kGlowEffect = 2;
// A violet bolt that pulses as it flies: the bandit chief's flying skill.
inline constexpr int kBoltEffect = 3;
// Green bubbles that rise and burst for as long as they are shown: the
// display of the bolt's lasting harm.
inline constexpr int kPoisonEffect = 5;
// The banner that starts a mission's fight.
inline constexpr int kStartBannerEffect = 72;
// The glow on the own figure as it passes a mission's exit.
inline constexpr int kTransferEffect = 280;
// The loading screen's effects: the marker at the end of its bar and the
// shine on its logo, both looping until the screen removes them.
inline constexpr int kLoadingEndMarkerEffect = 4;
inline constexpr int kLoadingLogoEffect = 296;
// The shine over a player figure that changes its dress.
inline constexpr int kDressEffect = 175;
// The role window's looping glows: under the figure, over the fight power,
// on the two money marks and on the fashion and artifact slots.
inline constexpr int kRoleCircleEffect = 285;
inline constexpr int kRoleMoneyEffect = 288;
inline constexpr int kRoleFightPowerEffect = 289;
inline constexpr int kRoleSlotEffect = 293;
// The tutorial guide's looping gold ring round the control it marks.
inline constexpr int kGuideMarkEffect = 60;
// The strengthening's screen effects: a swelling gold ring when a strengthen
// or star-up succeeds, a dim blue glow when it fails.
inline constexpr int kRefineSuccessEffect = 96;
inline constexpr int kRefineFailureEffect = 97;
// The strengthening pages' hints and results: the looping glow over an
// empty gem hole or slot and over the place of an equipment to choose, the
// ring over a carved gem's element and the burst over a composed gem.
inline constexpr int kGemHoleEffect = 80;
inline constexpr int kChooseEquipEffect = 169;
inline constexpr int kGemCarvedEffect = 66;
inline constexpr int kGemComposedEffect = 68;
// The inherit's screen ring and the smelting's looping sparkle on the item
// received.
inline constexpr int kComposeDoneEffect = 176;
inline constexpr int kSmeltGainEffect = 294;
// The recharge dialog's looping glow on its shortcuts.
inline constexpr int kPayGridEffect = 277;
// After a won stage: the settlement's background, the card flip's start
// button and the won card's mark; the hint glow of the card flip, the
// dungeon-end dialog and the world boss list's go button.
inline constexpr int kSettlementEffect = 168;
inline constexpr int kCardStartEffect = 23;
inline constexpr int kHintEffect = 278;
inline constexpr int kWonCardEffect = 42;
// The home: the looping glow over an empty slot and the planting burst.
inline constexpr int kHomeSlotEffect = 100;
inline constexpr int kHomePlantEffect = 101;
// A summoned soul's burst: quality + 17 for green to orange souls (2 to 5),
// and the soul crystal's own.
inline constexpr int kSoulSummonEffects[] = {19, 20, 21, 22};
inline constexpr int kCrystalSummonEffect = 281;
// Named frame effects; "JM_loading" spins in the waiting box,
// "ZhuangBeiQiangHua" flashes over the strengthened item.
inline constexpr const char* kFrameEffects[] = {"levelup", "arrow", "JM_loading", "ZhuangBeiQiangHua"};
// The fate souls' looping pictures by icon (1, 2): a red flame and a blue
// wave, each in a glowing ring.
inline constexpr const char* kSoulEffects[] = {"hunpo_1", "hunpo_2"};
}  // namespace sample

// The effect store (indexes, effect files, sheets and a particle file) and
// the named frame effects' sheets.
void WriteSampleEffects(CSampleWriter& out);
