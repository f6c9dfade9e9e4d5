/*
 * Reads the effects listed in the effect index into memory, then serves them by id, and caches
 * plist dictionaries by full path as they are first asked for. GetEffect finds nothing until Load
 * has run, while GetPlistDict doesn't depend on it. The global instance registers itself on
 * construction, and GetEffectMng hands out that pointer.
 */
#include "game/data/CAtEffectMng.h"

#include "game/data/ResourceName.h"
#include "gx/base/GxDictionary.h"
#include "gx/platform/GxFileUtils.h"

#include <memory>

const char g_szEffectFolder[260] = "Images/god_res/new_Effect/";
const char g_szEffectIndexFile[260] = "EffectIndex.hash";
const char g_szPlistIndexFile[260] = "PlistIndex.hash";

namespace {

CAtEffectMng* g_pEffectMng = nullptr;

// The parts of one file, or none when it is missing or malformed.
SEffectElement ReadEffect(const SIndexInfo& entry) {
  SEffectElement element;
  const std::string path = ResourcePathInFolder(g_szEffectFolder, entry.name);
  if (path.empty()) return element;
  unsigned long size = 0;
  std::unique_ptr<unsigned char[]> data(
      gx::GxFileUtils::sharedFileUtils()->getFileData(path.c_str(), "rb", &size));
  if (data) ReadEffectFile(data.get(), size, element, nullptr);
  return element;
}

}  // namespace

CAtEffectMng g_EffectMng;

CAtEffectMng* GetEffectMng() { return g_pEffectMng; }

CAtEffectMng::CAtEffectMng() { g_pEffectMng = this; }

CAtEffectMng::~CAtEffectMng() {
  // A later instance takes the pointer over, so only its current holder may clear it.
  if (g_pEffectMng == this) g_pEffectMng = nullptr;
  for (auto& [path, dictionary] : m_PlistCache) dictionary->release();
}

bool CAtEffectMng::Load() {
  if (!m_PlistIndex.Load(ResourcePathInFolder(g_szEffectFolder, g_szPlistIndexFile))) return false;
  if (!m_EffectIndex.Load(ResourcePathInFolder(g_szEffectFolder, g_szEffectIndexFile))) return false;
  for (const auto& [id, entry] : m_EffectIndex.GetIndexMap()) {
    SEffectElement element = ReadEffect(entry);
    // An entry whose file is missing is stored too, so GetEffect returns an element without parts
    // for it, not null.
    element.m_nID = id;
    m_Effects.emplace(id, std::move(element));
  }
  return true;
}

const SEffectElement* CAtEffectMng::GetEffect(int id) const {
  const auto found = m_Effects.find(id);
  return found == m_Effects.end() ? nullptr : &found->second;
}

// The cache keeps the reference, so callers must not release the result. A failed or empty load
// isn't cached and is tried again on the next call.
gx::GxDictionary* CAtEffectMng::GetPlistDict(const char* fullPath) {
  if (!fullPath) return nullptr;
  const auto cached = m_PlistCache.find(fullPath);
  if (cached != m_PlistCache.end()) return cached->second;
  gx::GxDictionary* dictionary = gx::GxDictionary::createWithContentsOfFileThreadSafe(fullPath);
  if (!dictionary || dictionary->count() == 0) {
    if (dictionary) dictionary->release();
    return nullptr;
  }
  m_PlistCache.emplace(fullPath, dictionary);
  return dictionary;
}
