/*
 * Works out the price of a refine step and checks whether the level and the player's silver allow
 * it.
 */
#include "game/dialogs/role/RefineRules.h"

#include "game/data/CommonFunctions.h"
#include "game/protocol/PlayerInfo.h"
#include "game/state/GameData.h"

long long RefineCost(uint32_t costBase) {
  // The product is a float, exact for whole numbers only up to 16777216; a base of 16777217
  // already loses its last unit.
  const float product = static_cast<float>(costBase) * g_GameData.m_sPlayerDynamicActivityCoff.GetRefineCostFactor();
  return ROUND(static_cast<double>(product));
}

bool CanRaiseRefineLevel(uint8_t strengthenLevel, uint8_t n, int shownLevel) {
  // The sum is made in int, so 250 + 10 is 260 and does not wrap. Level 9 with shown level 10
  // passes for n = 0 but not for n = 1.
  return static_cast<int>(strengthenLevel) + n < shownLevel;
}

bool HasSilverFor(const SActPlayerInfo* player, long long cost) {
  return player != nullptr && player->GetMoney() >= cost;
}
