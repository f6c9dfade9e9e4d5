/*
 * Fills and searches a table of sprite frames by name. The loaders that take a file end in
 * addSpriteFramesWithDictionary, which has each entry decoded and stores a frame for it. Aliases
 * sit in a second table that maps to frame names, not to frames, and a set of sheet names keeps
 * the loader without a texture argument from parsing a sheet twice.
 */
#include "gx/sprites/GxSpriteFrameCache.h"

#include <string>
#include <vector>

#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxPropertyList.h"
#include "gx/render/GxTextureCache.h"
#include "gx/scene/GxDirector.h"
#include "gx/sprites/GxSpriteFrame.h"
#include "gx/sprites/GxSpriteSheet.h"

namespace gx {

namespace {

GxSpriteFrameCache* g_pSharedSpriteFrameCache = nullptr;

// The image named like the sheet: its last name with the extension replaced
// by ".png".
std::string defaultTexturePath(const std::string& sheetPath) {
  const std::size_t slash = sheetPath.find_last_of('/');
  const std::size_t dot = sheetPath.find_last_of('.');
  // The dot counts only in the last path component: "ui/menu.plist" gives "ui/menu.png", while
  // "a.b/menu" has its only dot before the slash and gives "a.b/menu.png".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? sheetPath.substr(0, dot) : sheetPath) + ".png";
}

}  // namespace

GxSpriteFrameCache* GxSpriteFrameCache::sharedSpriteFrameCache() {
  if (!g_pSharedSpriteFrameCache) {
    g_pSharedSpriteFrameCache = new GxSpriteFrameCache();
    GxDirector::registerCachePurge(GxCachePurgeRank::SpriteFrames, &purgeSharedSpriteFrameCache);
  }
  return g_pSharedSpriteFrameCache;
}

void GxSpriteFrameCache::purgeSharedSpriteFrameCache() {
  if (g_pSharedSpriteFrameCache) g_pSharedSpriteFrameCache->release();
  // Cleared so that the next call of sharedSpriteFrameCache builds a new, empty cache.
  g_pSharedSpriteFrameCache = nullptr;
}

GxSpriteFrameCache::GxSpriteFrameCache()
    : m_pSpriteFrames(new GxDictionary()), m_pSpriteFramesAliases(new GxDictionary()) {}

GxSpriteFrameCache::~GxSpriteFrameCache() {
  m_pSpriteFrames->release();
  m_pSpriteFramesAliases->release();
}

void GxSpriteFrameCache::addSpriteFramesWithDictionary(GxDictionary* sheet, GxTexture2D* texture) {
  auto* frames = dynamic_cast<GxDictionary*>(sheet->objectForKey("frames"));
  if (!frames) return;
  const int format = gxSpriteSheetFormat(sheet);
  const float scale = GxDirector::sharedDirector()->getContentScaleFactor();
  for (const GxDictElement& element : *frames) {
    auto* entry = dynamic_cast<GxDictionary*>(element.getObject());
    // A name already stored is skipped whole, its aliases included, so frames handed out earlier
    // stay valid when sheets overlap.
    if (!entry || m_pSpriteFrames->objectForKey(element.getStrKey())) continue;
    GxSpriteSheetFrame values;
    if (!gxSpriteSheetFrame(format, entry, scale, &values)) continue;
    auto* frame = new GxSpriteFrame();
    frame->initWithTexture(texture, values.rect, values.rotated, values.offset,
                           values.originalSize);
    m_pSpriteFrames->setObject(frame, element.getStrKey());
    // Gives up the reference from new, leaving the dictionary as the owner;
    // removeUnusedSpriteFrames relies on this when it looks for a count of 1.
    frame->release();
    for (const std::string& alias : values.aliases) {
      m_pSpriteFramesAliases->setObject(GxString::create(element.getStrKey()), alias);
    }
  }
}

// Does not consult or update m_loadedFileNames, so every call parses the file again, though names
// already present are still skipped.
void GxSpriteFrameCache::addSpriteFramesWithFile(const char* sheet, GxTexture2D* texture) {
  GxDictionary* dictionary = gxDictionaryFromPropertyListFile(
      GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(sheet));
  if (!dictionary) return;
  addSpriteFramesWithDictionary(dictionary, texture);
  dictionary->release();
}

void GxSpriteFrameCache::addSpriteFramesWithFile(const char* sheet, const char* textureFileName) {
  // The texture comes first, so a failed image costs no parsing of the sheet.
  GxTexture2D* texture = GxTextureCache::sharedTextureCache()->addImage(textureFileName);
  if (texture) addSpriteFramesWithFile(sheet, texture);
}

void GxSpriteFrameCache::addSpriteFramesWithFile(const char* sheet) {
  // The key is the name as passed, not the resolved path. Null is turned away before it could be
  // made into a std::string.
  if (!sheet || m_loadedFileNames.count(sheet)) return;
  GxFileUtils* files = GxFileUtils::sharedFileUtils();
  const std::string fullPath = files->fullPathFromRelativePath(sheet);
  GxDictionary* dictionary = gxDictionaryFromPropertyListFile(fullPath.c_str());
  if (!dictionary) return;

  std::string texturePath;
  if (auto* metadata = dynamic_cast<GxDictionary*>(dictionary->objectForKey("metadata"))) {
    const char* name = metadata->valueForKey("textureFileName")->getCString();
    if (*name) texturePath = files->fullPathFromRelativeFile(name, fullPath.c_str());
  }
  if (texturePath.empty()) texturePath = defaultTexturePath(fullPath);

  if (GxTexture2D* texture = GxTextureCache::sharedTextureCache()->addImage(texturePath.c_str())) {
    addSpriteFramesWithDictionary(dictionary, texture);
    // Recorded only once the texture is there, which is what lets a failed sheet be tried again.
    m_loadedFileNames.insert(sheet);
  }
  dictionary->release();
}

void GxSpriteFrameCache::removeUnusedSpriteFrames() {
  std::vector<std::string> unused;
  for (const GxDictElement& element : *m_pSpriteFrames) {
    // A count of 1 means that only the dictionary holds the frame. Names are gathered first
    // because removing entries would disturb the dictionary being walked.
    if (element.getObject()->retainCount() == 1) unused.emplace_back(element.getStrKey());
  }
  for (const std::string& name : unused) m_pSpriteFrames->removeObjectForKey(name);
  // Frames do not record their sheet, so all sheet names are forgotten. Loading a sheet again then
  // adds back just the missing frames, as those still present are skipped.
  if (!unused.empty()) m_loadedFileNames.clear();
}

GxSpriteFrame* GxSpriteFrameCache::spriteFrameByName(const char* name) const {
  if (!name) return nullptr;
  if (auto* frame = static_cast<GxSpriteFrame*>(m_pSpriteFrames->objectForKey(name))) return frame;
  // Aliases are followed for one step: if "b" stands for "a", the frame stored under "a" is
  // returned. An alias may outlive its frame, and the second lookup then finds nothing.
  auto* target = dynamic_cast<GxString*>(m_pSpriteFramesAliases->objectForKey(name));
  if (!target) return nullptr;
  return static_cast<GxSpriteFrame*>(m_pSpriteFrames->objectForKey(target->getCString()));
}

}  // namespace gx
