// The line-up advice: each own fighter is matched against the enemy in front
// of it by the five elements; a restraint effect plays on the side that
// restrains, and players below level 36 see a hand at the swap of two places
// that improves the match-ups most.
#include <vector>

#include "game/dialogs/battle/CSmUIBattle.h"
#include "game/dialogs/battle/CSmUIBattleSub.h"
#include "game/dialogs/battle/LineUpAdvice.h"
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

// The player's level as the record holds it; -1 without a player.
int RawPlayerLevel() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  return player ? player->m_CharInfo.m_Level : -1;
}

}  // namespace

void CSmUIBattle::AnalyseLineup() {
  ClearRestraintEffects();
  PlaceElements own;
  PlaceElements enemies;
  for (int place = 0; place < kSlotsPerSide; ++place) {
    if (const SActBuddyInfo* fighter = GetOwnFighterAt(place)) own[place] = fighter->m_Byte1;
    if (const SActBuddyInfo* fighter = GetEnemyFighterAt(place)) enemies[place] = fighter->m_Byte1;
    if (!own[place] || !enemies[place]) continue;
    if (CheckWuXingXiangKe(*own[place], *enemies[place]) && m_LowerSlots[place]) {
      m_LowerSlots[place]->ShowRestraintEffect();
    }
    if (CheckWuXingXiangKe(*enemies[place], *own[place]) && m_UpperSlots[place]) {
      m_UpperSlots[place]->ShowRestraintEffect();
    }
  }
  const int level = RawPlayerLevel();
  if (level < 0 || level >= kAdviceLevel) return;
  const std::vector<SAdvantageStrategy> swaps = FindAdvantageSwaps(own, enemies);
  if (const SAdvantageStrategy* best = BestSwap(swaps)) PointHand(best->m_nFrom, best->m_nTo);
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
