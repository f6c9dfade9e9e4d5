#include "game/dialogs/missions/BossRankText.h"

#include "game/data/TextFormat.h"
#include "game/protocol/WorldBossRecords.h"

namespace {

constexpr float kFineShareLimit = 10.0f;

}  // namespace

std::string BossDamageText(const PlayerHitBossInfo& entry) { return FormatToString("%lld", entry.m_llDamage); }

std::string BossRankingShareText(float share) {
  return FormatToString(share <= kFineShareLimit ? "%.2f%%" : "%.1f%%", static_cast<double>(share));
}

std::string BossPanelShareText(float share) { return FormatToString("%.2f%%", static_cast<double>(share)); }

bool IsSameBossRow(const PlayerHitBossInfo& a, const PlayerHitBossInfo& b) {
  return a.m_PlayerID == b.m_PlayerID && a.m_strText1 == b.m_strText1 && a.m_llDamage == b.m_llDamage &&
         a.m_Value1 == b.m_Value1 && a.m_Byte == b.m_Byte && a.m_fDamageShare == b.m_fDamageShare &&
         a.m_strText2 == b.m_strText2 && a.m_Value2 == b.m_Value2 && a.m_Rank == b.m_Rank;
}
