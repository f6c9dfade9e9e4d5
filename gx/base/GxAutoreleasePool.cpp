#include "gx/base/GxAutoreleasePool.h"

#include "gx/base/GxArray.h"

namespace gx {

namespace {
GxPoolManager* g_pPoolManager = nullptr;
}  // namespace

GxAutoreleasePool::GxAutoreleasePool() : m_pManagedObjects(new GxArray()) {}

GxAutoreleasePool::~GxAutoreleasePool() {
  m_pManagedObjects->release();
  if (m_pSpareObjects) m_pSpareObjects->release();
}

void GxAutoreleasePool::addObject(GxObject* object) {
  m_pManagedObjects->addObject(object);
  ++object->m_uAutoreleaseCount;
  object->release();
}

void GxAutoreleasePool::removeObject(GxObject* object) {
  while (object->m_uAutoreleaseCount > 0 && m_pManagedObjects->containsObject(object)) {
    m_pManagedObjects->removeObject(object, false);
    --object->m_uAutoreleaseCount;
  }
}

void GxAutoreleasePool::clear() {
  if (m_pManagedObjects->count() == 0) {
    return;
  }
  // The entries are taken out first: objects autoreleased by a destructor
  // during the clear land in the other array and live until the next clear.
  // The emptied array, which keeps its room, serves the next clear.
  GxArray* entries = m_pManagedObjects;
  m_pManagedObjects = m_pSpareObjects ? m_pSpareObjects : new GxArray();
  m_pSpareObjects = nullptr;
  for (GxObject** it = entries->end(); it != entries->begin();) {
    --(*--it)->m_uAutoreleaseCount;
  }
  entries->removeAllObjects();  // releases each entry once, the last one first
  if (m_pSpareObjects) m_pSpareObjects->release();  // one a clear inside this one left
  m_pSpareObjects = entries;
}

GxPoolManager* GxPoolManager::sharedPoolManager() {
  if (!g_pPoolManager) {
    g_pPoolManager = new GxPoolManager();
  }
  return g_pPoolManager;
}

void GxPoolManager::purgePoolManager() {
  delete g_pPoolManager;
  g_pPoolManager = nullptr;
}

GxPoolManager::GxPoolManager() : m_pReleasePoolStack(new GxArray()) {}

GxPoolManager::~GxPoolManager() {
  finalize();
  m_pCurReleasePool = nullptr;
  m_pReleasePoolStack->release();
}

void GxPoolManager::finalize() {
  for (GxObject* pool : *m_pReleasePoolStack) {
    static_cast<GxAutoreleasePool*>(pool)->clear();
  }
}

void GxPoolManager::push() {
  auto* pool = new GxAutoreleasePool();
  m_pCurReleasePool = pool;
  m_pReleasePoolStack->addObject(pool);
  pool->release();
}

void GxPoolManager::pop() {
  if (!m_pCurReleasePool) {
    return;
  }
  m_pCurReleasePool->clear();
  const unsigned int count = m_pReleasePoolStack->count();
  if (count > 1) {
    m_pReleasePoolStack->removeObjectAtIndex(count - 1);
    m_pCurReleasePool =
        static_cast<GxAutoreleasePool*>(m_pReleasePoolStack->objectAtIndex(count - 2));
  }
}

void GxPoolManager::removeObject(GxObject* object) {
  // Normally the object sits in the current pool; after a push it may sit
  // in an older one, so the stack is searched from the top down.
  for (GxObject** it = m_pReleasePoolStack->end(); it != m_pReleasePoolStack->begin();) {
    static_cast<GxAutoreleasePool*>(*--it)->removeObject(object);
  }
}

void GxPoolManager::addObject(GxObject* object) {
  if (!m_pCurReleasePool) {
    push();
  }
  m_pCurReleasePool->addObject(object);
}

}  // namespace gx
