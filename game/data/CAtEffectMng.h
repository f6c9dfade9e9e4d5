#pragma once

#include "game/data/CAtIndexMng.h"
#include "game/data/EffectFile.h"

#include <map>
#include <string>

namespace gx {
class GxDictionary;
}

// The effect folder and the names of its two index files.
extern const char g_szEffectFolder[260];
extern const char g_szEffectIndexFile[260];
extern const char g_szPlistIndexFile[260];

// The effect store: every effect of the effect index with its parts, the index
// of the parts' property lists, and a cache of the property lists read. One
// global object; main thread only.
class CAtEffectMng {
 public:
  // Records itself as the global store.
  CAtEffectMng();
  ~CAtEffectMng();
  CAtEffectMng(const CAtEffectMng&) = delete;
  CAtEffectMng& operator=(const CAtEffectMng&) = delete;

  // Reads the plist index, the effect index and every effect file the latter
  // names. False when either index cannot be read. An effect whose file is
  // missing or malformed is kept without parts. The store logs nothing.
  bool Load();
  // The effect of that id, or null.
  const SEffectElement* GetEffect(int id) const;
  // The property list at a full path, read once and kept for the process's
  // life; null (nothing cached) when it cannot be read or is empty.
  gx::GxDictionary* GetPlistDict(const char* fullPath);
  // The index from a part's plist id to its property-list file.
  const CAtIndexMng& GetEffectPListIdexMng() const { return m_PlistIndex; }

 private:
  std::map<int, SEffectElement> m_Effects;
  CAtIndexMng m_EffectIndex;
  CAtIndexMng m_PlistIndex;
  std::map<std::string, gx::GxDictionary*> m_PlistCache;
};

// The global effect store; null before its construction and after its end.
CAtEffectMng* GetEffectMng();
