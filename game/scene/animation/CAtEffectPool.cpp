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
  CAtEffectPlayer* player = Build(effectId);
  if (!player || player->HasParticleParts()) return player;
  kept.m_Players.push_back(player);
  return player;
}

CAtEffectPlayer* CAtEffectPool::Build(int effectId) {
  CAtEffectPlayer* player = NewLayer<CAtEffectPlayer>();
  if (!player || !player->Build(effectId)) {
    if (player) player->release();
    return nullptr;
  }
  // A particle system is not rewound: such a player is the caller's alone.
  if (player->HasParticleParts()) {
    player->autorelease();
    return player;
  }
  // The pool owns the first reference, so that one built ahead is free at once.
  player->KeepPartsOnCleanup();
  return player;
}

void CAtEffectPool::MakeAhead() {
  if (GetEffectMng() != m_pStore) return;  // the next take drops them
  for (auto& [id, kept] : m_Kept) {
    const size_t held = kept.m_Players.size();
    const auto free = static_cast<size_t>(std::count_if(kept.m_Players.begin(), kept.m_Players.end(),
                                                        [](CAtEffectPlayer* player) { return player->retainCount() == 1; }));
    if (kept.m_Growth.missing(held - free, held) == 0) continue;
    if (CAtEffectPlayer* player = Build(id)) {
      kept.m_Players.push_back(player);
      player->cleanup();  // as a player is once its use has ended: its update no longer holds it
    }
  }
}

size_t CAtEffectPool::KeptCount(int effectId) const {
  const auto found = m_Kept.find(effectId);
  return found == m_Kept.end() ? 0 : found->second.m_Players.size();
}
