// The VIP standing read from the game state, the formula parameters and the
// own player's record.
#include "game/dialogs/shops/VipStanding.h"

#include <algorithm>
#include <climits>

#include "game/data/TextConvert.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/state/GameData.h"
#include "game/ui/LabelText.h"

namespace vipstanding {

int VipLevel() { return g_GameData.m_sVipInfo.m_VipLevel; }

int TrialVipLevel() { return gFormulaPara_Orlyx.m_TrialVipLevel; }

bool IsTrialVip() { return VipLevel() == TrialVipLevel(); }

std::optional<int> Threshold(int level) {
  const auto& levels = g_GameData.m_sVipTypeInitInfo.m_Levels;
  // The cast below would turn a negative level into a large unsigned key, so it is refused first.
  if (level < 0) return std::nullopt;
  const auto found = levels.find(static_cast<uint32_t>(level));
  // A recharge above INT_MAX counts as no threshold, because the cast to int could not hold it.
  if (found == levels.end() || found->second.m_RechargeNeeded > INT_MAX) return std::nullopt;
  return static_cast<int>(found->second.m_RechargeNeeded);
}

int RechargeTotal() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  return player != nullptr ? player->GetRechargeTotal() : 0;
}

float Progress(int total, int threshold) {
  if (threshold <= 0) return 1.0f;
  // The casts come before the division: 50 of 200 gives 0.25, where dividing ints would give 0.
  return std::clamp(static_cast<float>(total) / static_cast<float>(threshold), 0.0f, 1.0f);
}

const SGS2CC_PackageIncludeRt::SOne* LevelPackage(int level) {
  if (level < 1 || level > SGS2CC_PackageIncludeRt::kLevelCount) return nullptr;
  // Level 1 is entry 0. The pointer leads into the game state, not to a copy.
  return &g_GameData.m_PackageInclude.m_Levels[static_cast<size_t>(level - 1)];
}

void SetUtf8Text(gx::GxLabelTTF* label, const std::string& utf8) {
  // The text is an argument of "%s", so a percent sign in it is not read as a format.
  SetLabelText(label, "%s", UTF8ToGB18030(utf8).c_str());
}

void SetUtf8Text(gx::GxLabelBMFont* label, const std::string& utf8) {
  SetLabelBMFontText(label, "%s", UTF8ToGB18030(utf8).c_str());
}

}  // namespace vipstanding
