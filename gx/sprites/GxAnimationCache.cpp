/*
 * Looks animations up by name in a dictionary owned by one shared cache, which is built on first
 * use and at that moment hands its purge function to the director.
 */
#include "gx/sprites/GxAnimationCache.h"

#include "gx/base/GxDictionary.h"
#include "gx/scene/GxDirector.h"
#include "gx/sprites/GxAnimation.h"

namespace gx {

namespace {

GxAnimationCache* g_pSharedAnimationCache = nullptr;

}  // namespace

GxAnimationCache* GxAnimationCache::sharedAnimationCache() {
  if (!g_pSharedAnimationCache) {
    g_pSharedAnimationCache = new GxAnimationCache();
    GxDirector::registerCachePurge(GxCachePurgeRank::Animations, &purgeSharedAnimationCache);
  }
  return g_pSharedAnimationCache;
}

void GxAnimationCache::purgeSharedAnimationCache() {
  if (g_pSharedAnimationCache) g_pSharedAnimationCache->release();
  // Cleared so that the next sharedAnimationCache() call builds a new cache instead of returning
  // the released one.
  g_pSharedAnimationCache = nullptr;
}

GxAnimationCache::GxAnimationCache() : m_pAnimations(new GxDictionary()) {}

GxAnimationCache::~GxAnimationCache() { m_pAnimations->release(); }

GxAnimation* GxAnimationCache::animationByName(const char* name) const {
  return name ? static_cast<GxAnimation*>(m_pAnimations->objectForKey(name)) : nullptr;
}

}  // namespace gx
