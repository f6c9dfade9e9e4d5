#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "gx/base/GxGrowAhead.h"

class CAtEffectMng;
class CAtEffectPlayer;

// Effect players kept for playing again, by effect id, so that effects that
// come and go every frame (hits, bullets) are built once and not on each
// use. A kept player is free again once its last use has ended: it has left
// every parent and only the pool holds it. The players are built from the
// effect store in use; a new store drops them.
class CAtEffectPool {
 public:
  CAtEffectPool() = default;
  ~CAtEffectPool();
  CAtEffectPool(const CAtEffectPool&) = delete;
  CAtEffectPool& operator=(const CAtEffectPool&) = delete;

  // A built, stopped player of the effect, as a new one is after Build: a
  // free kept player rewound, or else a new one. Null when the effect cannot
  // be built. A player with particle parts is not kept (a particle system is
  // not rewound), so each such take builds a new one. The caller adds the
  // player to a parent and keeps no other reference.
  CAtEffectPlayer* Take(int effectId);
  // Once a frame: for each effect more than three quarters of whose players
  // are in use, one more built ahead, up to twice what were kept
  // (gx::GxGrowAhead), so that a busier moment finds them built and no frame
  // builds many.
  void MakeAhead();
  // The players kept for the effect, free or in use.
  size_t KeptCount(int effectId) const;

 private:
  struct SKept {
    std::vector<CAtEffectPlayer*> m_Players;  // each retained
    size_t m_nNext = 0;                       // where the search for a free one starts
    gx::GxGrowAhead m_Growth;
  };
  void Clear();
  // A new player of the effect, kept by the pool's reference unless it has
  // particle parts (then autoreleased); null when it cannot be built.
  CAtEffectPlayer* Build(int effectId);

  std::map<int, SKept> m_Kept;
  const CAtEffectMng* m_pStore = nullptr;  // the store the kept players came from
};
