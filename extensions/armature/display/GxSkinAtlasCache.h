#pragma once

#include <string>

namespace gx {
class GxDictionary;
class GxTexture2D;
class GxTextureAtlas;
}  // namespace gx

namespace gx::extension {

// One texture atlas per texture, shared by every skin of that texture so an
// armature batches them. Emptied when the director is purged: its atlases
// hold buffers and textures of the GL context that ends there, and a later
// context hands out the same texture names again.
class GxSkinAtlasCache {
 public:
  static GxSkinAtlasCache* sharedSkinAtlasCache();
  static void purgeSharedSkinAtlasCache();
  ~GxSkinAtlasCache();
  GxSkinAtlasCache(const GxSkinAtlasCache&) = delete;
  GxSkinAtlasCache& operator=(const GxSkinAtlasCache&) = delete;

  // Loads a sprite sheet into the sprite-frame cache.
  void addSpriteFrameFromFile(const std::string& plistPath, const std::string& imagePath);
  // The atlas of the texture, made with capacity 4 on first request (null
  // when it cannot be made).
  GxTextureAtlas* getTextureAtlas(GxTexture2D* texture);

 private:
  GxSkinAtlasCache();

  GxDictionary* m_pTextureAtlases;  // GL texture name -> GxTextureAtlas
};

}  // namespace gx::extension
