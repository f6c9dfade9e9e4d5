#include "game/scene/figures/CSmBulletPool.h"

#include "game/scene/figures/CSmBullet.h"
#include "game/ui/CreateLayer.h"

#include <algorithm>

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
  // None free: as many new figures as are kept (at least one), so that a
  // busier moment than any before finds figures made ahead. The pool owns
  // each one's first reference, so that those made ahead are free at once.
  CSmBullet* taken = nullptr;
  for (size_t i = 0; i < std::max<size_t>(count, 1); ++i) {
    CSmBullet* bullet = NewLayer<CSmBullet>();
    if (!bullet) break;
    m_Bullets.push_back(bullet);
    if (!taken) taken = bullet;
  }
  return taken;
}
