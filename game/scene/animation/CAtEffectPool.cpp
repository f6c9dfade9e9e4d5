#include "game/scene/animation/CAtEffectPool.h"

#include "game/data/CAtEffectMng.h"
#include "game/scene/animation/CAtEffectPlayer.h"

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
  CAtEffectPlayer* player = CAtEffectPlayer::create();
  if (!player->Build(effectId)) return nullptr;
  if (player->HasParticleParts()) return player;
  player->KeepPartsOnCleanup();
  player->retain();
  kept.m_Players.push_back(player);
  return player;
}

size_t CAtEffectPool::KeptCount(int effectId) const {
  const auto found = m_Kept.find(effectId);
  return found == m_Kept.end() ? 0 : found->second.m_Players.size();
}
