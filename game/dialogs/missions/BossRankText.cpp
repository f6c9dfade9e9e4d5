/*
 * Turns a boss entry's damage and share into display text.
 */
#include "game/dialogs/missions/BossRankText.h"

#include "game/data/TextFormat.h"
#include "game/protocol/WorldBossRecords.h"

namespace {

constexpr float kFineShareLimit = 10.0f;

}  // namespace

std::string BossDamageText(const PlayerHitBossInfo& entry) { return FormatToString("%lld", entry.m_llDamage); }

// The share is already a percentage: 10 still gives 10.00%, while 12.34 gives 12.3%.
std::string BossRankingShareText(float share) {
  return FormatToString(share <= kFineShareLimit ? "%.2f%%" : "%.1f%%", static_cast<double>(share));
}

std::string BossPanelShareText(float share) { return FormatToString("%.2f%%", static_cast<double>(share)); }
