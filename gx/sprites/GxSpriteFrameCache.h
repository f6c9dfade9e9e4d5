#pragma once

#include <set>
#include <string>

#include "gx/base/GxObject.h"

namespace gx {

class GxDictionary;
class GxSpriteFrame;
class GxTexture2D;

// Every sprite frame of the loaded sprite sheets (property lists of formats
// 0 to 3), by name and by alias. The first sheet that names a frame wins.
// Main thread only.
class GxSpriteFrameCache : public GxObject {
 public:
  static GxSpriteFrameCache* sharedSpriteFrameCache();
  static void purgeSharedSpriteFrameCache();

  ~GxSpriteFrameCache() override;

  // The frames of a parsed sheet, on the texture.
  void addSpriteFramesWithDictionary(GxDictionary* sheet, GxTexture2D* texture);
  // The frames of the sheet file on the texture.
  void addSpriteFramesWithFile(const char* sheet, GxTexture2D* texture);
  // The same on the texture cache's texture of the image; nothing when the
  // image cannot be loaded.
  void addSpriteFramesWithFile(const char* sheet, const char* textureFileName);
  // The sheet on its own texture: "textureFileName" of its metadata, next to
  // the sheet, or else the sheet's name with ".png". Each sheet is loaded
  // once; a sheet whose texture cannot be loaded adds nothing and is tried
  // again on the next call.
  void addSpriteFramesWithFile(const char* sheet);
  // Drops the frames nothing else holds; the sheets may then load again.
  void removeUnusedSpriteFrames();
  // The frame of that name or alias, or null.
  GxSpriteFrame* spriteFrameByName(const char* name) const;

 private:
  GxSpriteFrameCache();

  GxDictionary* m_pSpriteFrames;
  GxDictionary* m_pSpriteFramesAliases;
  std::set<std::string> m_loadedFileNames;
};

}  // namespace gx
