/*
 * Hands out one texture atlas per GL texture name from a singleton made on first use. The
 * singleton registers its purge with the director as it is created, so the first request after a
 * purge builds and registers a fresh one.
 */
#include "extensions/armature/display/GxSkinAtlasCache.h"

#include "gx/base/GxDictionary.h"
#include "gx/render/GxTexture2D.h"
#include "gx/render/GxTextureAtlas.h"
#include "gx/scene/GxDirector.h"
#include "gx/sprites/GxSpriteFrameCache.h"

namespace gx::extension {

namespace {

GxSkinAtlasCache* g_pSharedSkinAtlasCache = nullptr;

}  // namespace

GxSkinAtlasCache* GxSkinAtlasCache::sharedSkinAtlasCache() {
  if (!g_pSharedSkinAtlasCache) {
    g_pSharedSkinAtlasCache = new GxSkinAtlasCache();
    GxDirector::registerCachePurge(GxCachePurgeRank::TextureAtlases, &purgeSharedSkinAtlasCache);
  }
  return g_pSharedSkinAtlasCache;
}

void GxSkinAtlasCache::purgeSharedSkinAtlasCache() {
  delete g_pSharedSkinAtlasCache;
  g_pSharedSkinAtlasCache = nullptr;
}

GxSkinAtlasCache::GxSkinAtlasCache() : m_pTextureAtlases(new GxDictionary()) {}

GxSkinAtlasCache::~GxSkinAtlasCache() { m_pTextureAtlases->release(); }

void GxSkinAtlasCache::addSpriteFrameFromFile(const std::string& plistPath,
                                              const std::string& imagePath) {
  GxSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(plistPath.c_str(),
                                                                         imagePath.c_str());
}

GxTextureAtlas* GxSkinAtlasCache::getTextureAtlas(GxTexture2D* texture) {
  // The key is the GL name and not the pointer, so texture objects with equal names share an
  // atlas.
  intptr_t key = texture->getName();
  auto* atlas = static_cast<GxTextureAtlas*>(m_pTextureAtlases->objectForKey(key));
  if (!atlas) {
    atlas = GxTextureAtlas::create(texture, 4);
    // A failed creation is not stored, so the next request for the texture tries again.
    if (atlas) m_pTextureAtlases->setObject(atlas, key);
  }
  return atlas;
}

}  // namespace gx::extension
