#pragma once

#include <optional>
#include <string>

#include "game/protocol/PackageRecords.h"

namespace gx {
class GxLabelTTF;
class GxLabelBMFont;
}  // namespace gx

// The player's VIP standing as the VIP dialogs read it: the level, the trial
// level, the recharge that reaches each level, the recharge so far and the
// level packages; and their texts, written in UTF-8 and shown in GBK.
namespace vipstanding {

constexpr int kTopLevel = 10;

int VipLevel();
int TrialVipLevel();
bool IsTrialVip();
// The recharge (red diamonds) that reaches the level, 0 included; none when
// the level has no entry or one beyond the int range.
std::optional<int> Threshold(int level);
// The recharge so far.
int RechargeTotal();
// How far the recharge so far reaches towards the threshold, in 0 ... 1; a
// threshold of 0 (or less) is reached by any total.
float Progress(int total, int threshold);
// The stored package of a VIP level 1 to 10; null for any other level.
const SGS2CC_PackageIncludeRt::SOne* LevelPackage(int level);
// Nothing for a null label.
void SetUtf8Text(gx::GxLabelTTF* label, const std::string& utf8);
void SetUtf8Text(gx::GxLabelBMFont* label, const std::string& utf8);

}  // namespace vipstanding
