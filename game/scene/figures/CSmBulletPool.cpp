#include "game/scene/figures/CSmBulletPool.h"

#include "game/scene/figures/CSmBullet.h"

CSmBulletPool::~CSmBulletPool() {
  for (CSmBullet* bullet : m_Bullets) bullet->release();
}

CSmBullet* CSmBulletPool::Take() {
  const size_t count = m_Bullets.size();
  for (size_t i = 0; i < count; ++i) {
    const size_t at = (m_nNext + i) % count;
    CSmBullet* bullet = m_Bullets[at];
    if (bullet->retainCount() != 1) continue;
    m_nNext = (at + 1) % count;
    bullet->Rewind();
    return bullet;
  }
  CSmBullet* bullet = CSmBullet::create();
  bullet->retain();
  m_Bullets.push_back(bullet);
  return bullet;
}
