/*
 * Looks a texture up in a dictionary by string key and, on a miss, loads it and stores it there.
 * File names pick the route: PVR files go straight to the texture class, while other pictures are
 * decoded into a GxImage, which is released once the texture is made. The dictionary's own
 * reference keeps an entry alive, and removeUnusedTextures relies on this by treating a retain
 * count of 1 as unused. Failed file loads pass through refused, which filters repeated log lines.
 */
#include "gx/render/GxTextureCache.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gx/base/GxDictionary.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxImage.h"
#include "gx/platform/GxLog.h"
#include "gx/platform/GxPackedRawImage.h"
#include "gx/render/GxConfiguration.h"
#include "gx/render/GxTexture2D.h"

namespace gx {
namespace {

// Holds the one reference made by sharedTextureCache. Null before the first use and again after a
// purge.
GxTextureCache* g_sharedTextureCache = nullptr;

enum class FileKind { PVR, Encoded, PackedRaw };

struct Kind {
  FileKind kind;
  int imageFormat;
};

// Chosen by the first of these found anywhere in the lower-cased file name.
Kind kindOfFile(const std::string& fullPath) {
  // Only the part after the last slash is examined, so a folder named "art.png" does not decide
  // the kind.
  const std::size_t slash = fullPath.rfind('/');
  std::string name =
      slash == std::string::npos || slash == 0 ? fullPath : fullPath.substr(slash + 1);
  // The cast to unsigned char matters because tolower is undefined for negative values, which
  // bytes outside ASCII can be.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
  // Matching anywhere lets "Hero.PVR.GZ" count as PVR. Because this test comes first,
  // "hero.png.pvr" is PVR as well, not PNG.
  if (has(".pvr")) return {FileKind::PVR, kGxImageFormat_Unknown};
  if (has(".png") || has(".pn_")) return {FileKind::Encoded, kGxImageFormat_PNG};
  if (has(".jpg") || has(".jpeg")) return {FileKind::Encoded, kGxImageFormat_JPEG};
  if (has(".tif") || has(".tiff")) return {FileKind::Encoded, kGxImageFormat_TIFF};
  if (has(".ppm")) return {FileKind::PackedRaw, kGxImageFormat_Raw};
  return {FileKind::Encoded, kGxImageFormat_Unknown};
}

// Lets unique_ptr drop one reference instead of calling delete, so each early return in the
// functions below gives up the image.
struct Released {
  void operator()(GxObject* object) const { object->release(); }
};
using ImageRef = std::unique_ptr<GxImage, Released>;

// Null, with the reason in `refusal`, when the bytes do not make an image of
// this kind.
ImageRef decodeImage(const unsigned char* data, unsigned long size, Kind kind, std::string& refusal) {
  ImageRef image(new GxImage());
  if (kind.kind == FileKind::PackedRaw) {
    GxPackedRawImage raw;
    if (!gxDecodePackedRawImage(data, size, &raw)) {
      refusal = "not a packed raw image of at most " + std::to_string(GxImage::getMaxSide()) +
                " pixels a side";
      return nullptr;
    }
    // Raw pixels carry no header of their own, so the width and height found by the unpacking step
    // are passed along. Encoded files further down pass 0 for both.
    if (!image->initWithImageData(raw.pixels.data(), static_cast<int>(raw.pixels.size()),
                                  kGxImageFormat_Raw, raw.width, raw.height, 8)) {
      refusal = image->getRefusal();
      return nullptr;
    }
    return image;
  }
  // The image takes its length as an int. A size of 2147483648 is one more than INT32_MAX and
  // would not survive the cast below.
  if (size > static_cast<unsigned long>(INT32_MAX)) {
    refusal = "file larger than 2 GiB";
    return nullptr;
  }
  if (!image->initWithImageData(data, static_cast<int>(size), kind.imageFormat, 0, 0, 8)) {
    refusal = image->getRefusal();
    return nullptr;
  }
  return image;
}

// The decoded picture of the file; null, with the reason in `refusal`, when
// it cannot be read or decoded.
ImageRef readImage(const std::string& fullPath, Kind kind, std::string& refusal) {
  unsigned long size = 0;
  unsigned char* data = GxFileUtils::sharedFileUtils()->getFileData(fullPath.c_str(), "rb", &size);
  if (!data) {
    refusal = "cannot be read";
    return nullptr;
  }
  // GL's maximum texture size bounds the pictures decoded.
  GxConfiguration::sharedConfiguration();
  ImageRef image = decodeImage(data, size, kind, refusal);
  // The buffer belongs to this function and is freed whether or not the decoding succeeded.
  delete[] data;
  return image;
}

}  // namespace

GxTextureCache* GxTextureCache::sharedTextureCache() {
  if (!g_sharedTextureCache) g_sharedTextureCache = new GxTextureCache();
  return g_sharedTextureCache;
}

// Drops the singleton's reference and clears the pointer, so the next sharedTextureCache call
// starts with an empty dictionary and an empty list of logged refusals.
void GxTextureCache::purgeSharedTextureCache() {
  if (g_sharedTextureCache) {
    g_sharedTextureCache->release();
    g_sharedTextureCache = nullptr;
  }
}

GxTextureCache::GxTextureCache() : m_pTextures(new GxDictionary()) {}

GxTextureCache::~GxTextureCache() { m_pTextures->release(); }

GxTexture2D* GxTextureCache::addImage(const char* path) {
  if (!path) return nullptr;
  // The file utilities return a shared buffer: copy it at once.
  const std::string fullPath = GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(path);
  if (auto* cached = static_cast<GxTexture2D*>(m_pTextures->objectForKey(fullPath))) {
    return cached;
  }
  const Kind kind = kindOfFile(fullPath);
  // Passing the full path makes addPVRImage store the texture under the same key that the lookup
  // above uses, so the next addImage call finds it.
  if (kind.kind == FileKind::PVR) return addPVRImage(fullPath.c_str());
  std::string refusal;
  ImageRef image = readImage(fullPath, kind, refusal);
  if (!image) {
    refused(fullPath, refusal);
    return nullptr;
  }
  return addTextureOfImage(image.get(), fullPath.c_str());
}

GxTexture2D* GxTextureCache::addImageWithColourKey(const char* path, const _gxColor3B& key) {
  if (!path) return nullptr;
  const std::string fullPath = GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(path);
  // Seven characters and the terminator: the key colour 255, 0, 128 gives "#ff0080", and the
  // texture is stored under the full path followed by that text.
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%02x%02x%02x", key.r, key.g, key.b);
  const std::string cacheKey = fullPath + colour;
  if (auto* cached = static_cast<GxTexture2D*>(m_pTextures->objectForKey(cacheKey))) {
    return cached;
  }
  const Kind kind = kindOfFile(fullPath);
  if (kind.kind == FileKind::PVR) {
    refused(fullPath, std::string("a colour key (") + colour + ") is not applied to PVR pictures");
    return nullptr;
  }
  std::string refusal;
  ImageRef image = readImage(fullPath, kind, refusal);
  if (!image) {
    refused(fullPath, refusal);
    return nullptr;
  }
  // The image was decoded for this call alone, so changing its pixels leaves a plain texture of
  // the same file untouched. It must happen before the texture is made from them.
  image->clearColour(key.r, key.g, key.b);
  return addTextureOfImage(image.get(), cacheKey.c_str());
}

GxTexture2D* GxTextureCache::addPVRImage(const char* path) {
  if (!path) return nullptr;
  if (auto* cached = static_cast<GxTexture2D*>(m_pTextures->objectForKey(path))) return cached;
  const std::string fullPath = GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(path);
  auto* texture = new GxTexture2D();
  std::string refusal;
  if (!texture->initWithPVRFile(fullPath.c_str(), &refusal)) {
    // Gives up the reference from new. Nothing has been stored yet, so the dictionary is
    // unchanged.
    texture->release();
    refused(fullPath, refusal);
    return nullptr;
  }
  // The texture now has two references, one from new and one from the dictionary. Until the
  // autorelease takes effect, removeUnusedTextures sees a count of 2 and keeps it.
  m_pTextures->setObject(texture, path);
  // The cache holds the texture; the caller gets it as an autoreleased one.
  texture->autorelease();
  return texture;
}

GxTexture2D* GxTextureCache::addUIImage(GxImage* image, const char* key) {
  if (!key) {
    auto* texture = new GxTexture2D();
    if (!texture->initWithImage(image)) {
      texture->release();
      return nullptr;
    }
    return texture;
  }
  const std::string fullPath = GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(key);
  // On a hit the image passed in is not looked at.
  if (auto* cached = static_cast<GxTexture2D*>(m_pTextures->objectForKey(fullPath))) {
    return cached;
  }
  GxTexture2D* texture = addTextureOfImage(image, fullPath.c_str());
  if (texture) {
    // One more reference for the autorelease the caller expects.
    texture->retain();
    texture->autorelease();
  }
  return texture;
}

GxTexture2D* GxTextureCache::addTextureOfImage(GxImage* image, const char* key) {
  auto* texture = new GxTexture2D();
  if (!texture->initWithImage(image)) {
    texture->release();
    return nullptr;
  }
  m_pTextures->setObject(texture, key);
  // Gives up the reference from new and leaves the dictionary's. The returned pointer stays valid
  // only while the entry does, so a caller that keeps the texture must retain it.
  texture->release();
  return texture;
}

void GxTextureCache::refused(const std::string& file, const std::string& reason) {
  const std::string refusal = file + ": " + reason;
  // The insert reports true only for a text not seen before. A file that first "cannot be read"
  // and later fails to decode is therefore logged twice, once for each reason.
  if (m_Refusals.insert(refusal).second) GxLog("texture %s", refusal.c_str());
}

void GxTextureCache::removeUnusedTextures() {
  // Keys are copied out first and removed afterwards, because removing entries inside the loop
  // would change the dictionary while it is being walked.
  std::vector<std::string> unused;
  for (const GxDictElement& element : *m_pTextures) {
    if (element.getObject()->retainCount() == 1) unused.emplace_back(element.getStrKey());
  }
  for (const std::string& key : unused) m_pTextures->removeObjectForKey(key);
}

}  // namespace gx
