// The line-up advice: each own fighter is matched against the enemy in front
// of it by the five elements; a restraint effect plays on the side that
// restrains, and players below level 36 see a hand at the swap of two places
// that improves the match-ups most.
#include <vector>

#include "game/dialogs/battle/CSmUIBattle.h"
#include "game/dialogs/battle/CSmUIBattleSub.h"
#include "game/dialogs/battle/WuXing.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"

namespace {

// From this level on the player finds the swaps alone.
constexpr int kAdviceLevel = 36;
// The hand points at a slot from this offset of its origin.
constexpr float kHandX = 60;
constexpr float kHandY = -10;
constexpr float kHandArc = -130;
constexpr float kHandFlight = 0.6f;

// One improving swap of two places and the match-up score after it.
struct SAdvantageStrategy {
  int m_nFrom;
  int m_nTo;
  int m_nScore;
};

// 2 when the own fighter restrains the enemy, 0 when the enemy restrains
// it, else 1 (also facing nobody).
int MatchUpScore(const SActBuddyInfo& own, const SActBuddyInfo* enemy) {
  if (!enemy) return 1;
  if (CheckWuXingXiangKe(own.m_Byte1, enemy->m_Byte1)) return 2;
  if (CheckWuXingXiangKe(enemy->m_Byte1, own.m_Byte1)) return 0;
  return 1;
}

// The player's level as the record holds it; -1 without a player.
int RawPlayerLevel() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  return player ? player->m_CharInfo.m_Level : -1;
}

}  // namespace

void CSmUIBattle::AnalyseLineup() {
  ClearRestraintEffects();
  std::vector<SAdvantageStrategy> candidates;
  for (int a = 0; a < kSlotsPerSide; ++a) {
    const SActBuddyInfo* ownA = GetOwnFighterAt(a);
    const SActBuddyInfo* enemyA = GetEnemyFighterAt(a);
    if (!ownA || !enemyA) continue;
    if (CheckWuXingXiangKe(ownA->m_Byte1, enemyA->m_Byte1) && m_LowerSlots[a]) m_LowerSlots[a]->ShowRestraintEffect();
    if (CheckWuXingXiangKe(enemyA->m_Byte1, ownA->m_Byte1) && m_UpperSlots[a]) m_UpperSlots[a]->ShowRestraintEffect();
    for (int b = a + 1; b < kSlotsPerSide; ++b) {
      const SActBuddyInfo* ownB = GetOwnFighterAt(b);
      if (!ownB) continue;
      const SActBuddyInfo* enemyB = GetEnemyFighterAt(b);
      const int now = MatchUpScore(*ownA, enemyA) + MatchUpScore(*ownB, enemyB);
      const int swapped = MatchUpScore(*ownA, enemyB) + MatchUpScore(*ownB, enemyA);
      if (swapped - now >= 1) candidates.push_back({a, b, swapped});
    }
  }
  const int level = RawPlayerLevel();
  if (level < 0 || level >= kAdviceLevel || candidates.empty()) return;
  const SAdvantageStrategy* best = &candidates.front();
  for (const SAdvantageStrategy& candidate : candidates) {
    if (candidate.m_nScore > best->m_nScore) best = &candidate;
  }
  PointHand(best->m_nFrom, best->m_nTo);
}

void CSmUIBattle::PointHand(int from, int to) {
  if (!m_pHand || !m_LowerSlots[from] || !m_LowerSlots[to]) return;
  const gx::GxPoint a = m_LowerSlots[from]->getPosition();
  const gx::GxPoint b = m_LowerSlots[to]->getPosition();
  const gx::GxPoint start(a.x + kHandX, a.y + kHandY);
  const float dx = b.x - a.x;
  m_pHand->setPosition(start);
  m_pHand->setVisible(true);
  gx::_gxBezierConfig path;
  path.endPosition = gx::GxPoint(dx, b.y - a.y);
  path.controlPoint1 = gx::GxPoint(dx / 3, kHandArc);
  path.controlPoint2 = gx::GxPoint(2 * dx / 3, kHandArc);
  gx::GxBezierBy* move = gx::GxBezierBy::create(kHandFlight, path);
  m_pHand->runAction(gx::GxRepeatForever::create(static_cast<gx::GxActionInterval*>(
      gx::GxSequence::create(move, gx::GxDelayTime::create(0.3f), move->reverse(), gx::GxDelayTime::create(0.5f)))));
}
