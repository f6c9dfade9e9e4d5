#pragma once

#include <cstddef>
#include <map>
#include <vector>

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
  // free kept player rewound, or else a new one (when none is free, as many
  // new players as are kept are built, the others kept free). Null when the
  // effect cannot be built. A player with particle parts is not kept (a particle system is
  // not rewound), so each such take builds a new one. The caller adds the
  // player to a parent and keeps no other reference.
  CAtEffectPlayer* Take(int effectId);
  // The players kept for the effect, free or in use.
  size_t KeptCount(int effectId) const;

 private:
  struct SKept {
    std::vector<CAtEffectPlayer*> m_Players;  // each retained
    size_t m_nNext = 0;                       // where the search for a free one starts
  };
  void Clear();

  std::map<int, SKept> m_Kept;
  const CAtEffectMng* m_pStore = nullptr;  // the store the kept players came from
};
