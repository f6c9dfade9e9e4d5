#pragma once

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
// The recharge (red diamonds) that reaches the level; 0 when the level has
// none or a value that is no amount (0, or beyond the int range).
int Threshold(int level);
// The recharge so far.
int RechargeTotal();
// How far the recharge so far reaches towards a threshold above 0, in 0 ... 1.
float Progress(int total, int threshold);
// The stored package of a VIP level 1 to 10; null for any other level.
const SGS2CC_PackageIncludeRt::SOne* LevelPackage(int level);
// Nothing for a null label.
void SetUtf8Text(gx::GxLabelTTF* label, const std::string& utf8);
void SetUtf8Text(gx::GxLabelBMFont* label, const std::string& utf8);

}  // namespace vipstanding
