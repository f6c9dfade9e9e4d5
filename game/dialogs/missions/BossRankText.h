#pragma once

#include <string>

struct PlayerHitBossInfo;

// The texts of a world boss damage entry: the damage whole (it outgrows 32
// bits), the share in the ranking's two precisions or the fight panel's one.
std::string BossDamageText(const PlayerHitBossInfo& entry);
std::string BossRankingShareText(float share);
std::string BossPanelShareText(float share);
