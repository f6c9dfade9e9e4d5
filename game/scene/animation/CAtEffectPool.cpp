#include "game/scene/animation/CAtEffectPool.h"

#include <algorithm>

#include "game/data/CAtEffectMng.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/ui/CreateLayer.h"

CAtEffectPool::~CAtEffectPool() { Clear(); }

void CAtEffectPool::Clear() {
  for (auto& [id, kept] : m_Kept) {
    for (CAtEffectPlayer* player : kept.m_Players) player->release();
  }
  m_Kept.clear();
}

CAtEffectPlayer* CAtEffectPool::Take(int effectId) {
  if (GetEffectMng() != m_pStore) {
    Clear();
    m_pStore = GetEffectMng();
  }
  SKept& kept = m_Kept[effectId];
  const size_t count = kept.m_Players.size();
  // From where the last search stopped: the players freed first are found
  // first, and a search seldom walks far.
  for (size_t i = 0; i < count; ++i) {
    const size_t at = (kept.m_nNext + i) % count;
    CAtEffectPlayer* player = kept.m_Players[at];
    if (player->retainCount() != 1) continue;
    kept.m_nNext = (at + 1) % count;
    player->Rewind();
    return player;
  }
  // None free: as many new players as are kept (at least one), so that a
  // busier moment than any before finds players built ahead. The pool owns
  // each one's first reference, so that those built ahead are free at once.
  CAtEffectPlayer* taken = nullptr;
  for (size_t i = 0; i < std::max<size_t>(count, 1); ++i) {
    CAtEffectPlayer* player = NewLayer<CAtEffectPlayer>();
    if (!player || !player->Build(effectId)) {
      if (player) player->release();
      return taken;
    }
    if (player->HasParticleParts()) {
      player->autorelease();
      return player;
    }
    player->KeepPartsOnCleanup();
    kept.m_Players.push_back(player);
    if (!taken) {
      taken = player;
    } else {
      player->cleanup();  // as a player is once its use has ended: its update no longer holds it
    }
  }
  return taken;
}

size_t CAtEffectPool::KeptCount(int effectId) const {
  const auto found = m_Kept.find(effectId);
  return found == m_Kept.end() ? 0 : found->second.m_Players.size();
}
