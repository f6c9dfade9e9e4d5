#pragma once

#include <set>
#include <string>

#include "gx/base/GxColor.h"
#include "gx/base/GxObject.h"

namespace gx {

class GxDictionary;
class GxImage;
class GxTexture2D;

// Turns image files into textures, loading each file once and sharing the
// texture afterwards. The kind of file is told by its name: PVR (".pvr",
// also ".pvr.gxz" and ".pvr.gz"), packed raw images (".ppm"), and PNG, JPEG
// or anything else for the image decoder. A file refused is logged with
// the reason the first time only (per reason), though each later call tries
// it again. Main thread only.
class GxTextureCache : public GxObject {
 public:
  static GxTextureCache* sharedTextureCache();
  // Releases the cache and so every texture nobody else holds.
  static void purgeSharedTextureCache();

  ~GxTextureCache() override;

  // The texture of the file, cached under its full path; null when the file
  // cannot be read or decoded, or is larger than the GL allows (nothing is
  // cached then, so a later call tries again).
  GxTexture2D* addImage(const char* path);
  // The texture of the picture file with every opaque pixel of the key colour
  // made transparent, cached apart from the plain one. Null when addImage
  // would give null, and for PVR files (their pixels are not decoded here).
  GxTexture2D* addImageWithColourKey(const char* path, const _gxColor3B& key);
  // The same for a PVR file, cached under the path as given.
  GxTexture2D* addPVRImage(const char* path);
  // A texture of an already decoded image. With a key it is cached under the
  // key's full path (the cached one is returned when there is one) and the
  // result is autoreleased; without a key the caller owns the one reference.
  // Null when the image cannot become a texture.
  GxTexture2D* addUIImage(GxImage* image, const char* key);
  // Drops every texture that only the cache holds.
  void removeUnusedTextures();

 private:
  GxTextureCache();
  // Stores a new texture made from the image under the key; the cache keeps
  // the only reference.
  GxTexture2D* addTextureOfImage(GxImage* image, const char* key);
  // Logs the file's refusal, once per file and reason for the cache's life.
  void refused(const std::string& file, const std::string& reason);

  GxDictionary* m_pTextures;
  std::set<std::string> m_Refusals;  // the refusals logged
};

}  // namespace gx
