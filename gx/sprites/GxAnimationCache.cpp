#include "gx/GxAnimationCache.h"

#include "gx/GxAnimation.h"
#include "gx/GxDictionary.h"

namespace gx {

namespace {

GxAnimationCache* g_pSharedAnimationCache = nullptr;

}  // namespace

GxAnimationCache* GxAnimationCache::sharedAnimationCache() {
  if (!g_pSharedAnimationCache) g_pSharedAnimationCache = new GxAnimationCache();
  return g_pSharedAnimationCache;
}

void GxAnimationCache::purgeSharedAnimationCache() {
  if (g_pSharedAnimationCache) g_pSharedAnimationCache->release();
  g_pSharedAnimationCache = nullptr;
}

GxAnimationCache::GxAnimationCache() : m_pAnimations(new GxDictionary()) {}

GxAnimationCache::~GxAnimationCache() { m_pAnimations->release(); }

GxAnimation* GxAnimationCache::animationByName(const char* name) const {
  return name ? static_cast<GxAnimation*>(m_pAnimations->objectForKey(name)) : nullptr;
}

}  // namespace gx
