/*
 * Hands out bullet figures by reference count: a kept figure is free when the pool's own reference
 * is the only one left, and each search starts behind the last kept figure reused.
 */
#include "game/scene/figures/CSmBulletPool.h"

#include "game/scene/figures/CSmBullet.h"
#include "game/ui/CreateLayer.h"

#include <algorithm>

CSmBulletPool::~CSmBulletPool() {
  for (CSmBullet* bullet : m_Bullets) bullet->release();
}

CSmBullet* CSmBulletPool::Keep() {
  CSmBullet* bullet = NewLayer<CSmBullet>();
  if (bullet) m_Bullets.push_back(bullet);
  return bullet;
}

CSmBullet* CSmBulletPool::Take() {
  const size_t count = m_Bullets.size();
  // With three kept and m_nNext at 2 the order tried is 2, 0, 1; an empty pool skips the loop, so
  // the modulo never divides by zero.
  for (size_t i = 0; i < count; ++i) {
    const size_t at = (m_nNext + i) % count;
    CSmBullet* bullet = m_Bullets[at];
    if (bullet->retainCount() != 1) continue;
    m_nNext = (at + 1) % count;
    bullet->Rewind();
    return bullet;
  }
  return Keep();
}

void CSmBulletPool::MakeAhead() {
  const auto free = static_cast<size_t>(
      std::count_if(m_Bullets.begin(), m_Bullets.end(), [](CSmBullet* bullet) { return bullet->retainCount() == 1; }));
  if (m_Growth.missing(m_Bullets.size() - free, m_Bullets.size()) > 0) Keep();
}
