#pragma once

#include <cstddef>
#include <vector>

#include "gx/base/GxGrowAhead.h"

class CSmBullet;

// Bullet figures kept for flying again: a fight casts several flying skills a
// second, and each figure is made once and not on each cast. A kept figure
// is free again once it has left the map and only the pool holds it. A take
// with none free makes one; and while more than three quarters are in
// flight, the scene's frame makes one more ahead, up to twice what the pool
// held (gx::GxGrowAhead), so that a busier moment finds them made and no
// frame makes many.
class CSmBulletPool {
 public:
  CSmBulletPool() = default;
  ~CSmBulletPool();
  CSmBulletPool(const CSmBulletPool&) = delete;
  CSmBulletPool& operator=(const CSmBulletPool&) = delete;

  // A figure as CSmBullet::create makes it: a free kept one rewound, or else
  // a new one. The caller adds it to a parent and keeps no other reference
  // than a retained one.
  CSmBullet* Take();
  // One figure made ahead when the pool is to grow; once a frame.
  void MakeAhead();
  size_t KeptCount() const { return m_Bullets.size(); }

 private:
  // A new figure kept (the pool owns its first reference, so that one made
  // ahead is free at once); null when none can be made.
  CSmBullet* Keep();

  std::vector<CSmBullet*> m_Bullets;  // each retained
  size_t m_nNext = 0;                 // where the search for a free one starts
  gx::GxGrowAhead m_Growth;
};
