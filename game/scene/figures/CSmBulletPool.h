#pragma once

#include <cstddef>
#include <vector>

class CSmBullet;

// Bullet figures kept for flying again: a fight casts several flying skills a
// second, and each figure is made once and not on each cast. A kept figure
// is free again once it has left the map and only the pool holds it.
class CSmBulletPool {
 public:
  CSmBulletPool() = default;
  ~CSmBulletPool();
  CSmBulletPool(const CSmBulletPool&) = delete;
  CSmBulletPool& operator=(const CSmBulletPool&) = delete;

  // A figure as CSmBullet::create makes it: a free kept one rewound, or else
  // a new one (when none is free, as many new figures as are kept are made,
  // the others kept free). The caller adds it to a parent and keeps no other reference
  // than a retained one.
  CSmBullet* Take();
  size_t KeptCount() const { return m_Bullets.size(); }

 private:
  std::vector<CSmBullet*> m_Bullets;  // each retained
  size_t m_nNext = 0;                 // where the search for a free one starts
};
