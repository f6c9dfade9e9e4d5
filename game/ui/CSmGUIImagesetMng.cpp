/*
 * Keeps the named images of the user interface. LoadImagesets reads the list file, parses each
 * imageset it names and stores the result in m_Imagesets; GetImage then resolves an address to an
 * image and fetches its texture. Callers reach the single global object through GetImagesetMng,
 * and until a load has run GetImage finds nothing.
 */
#include "game/ui/CSmGUIImagesetMng.h"

#include "game/data/DictionaryFile.h"
#include "game/data/ResourceName.h"
#include "game/data/TextFormat.h"
#include "game/ui/CSmGUIImagesetParser.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/platform/GxLog.h"
#include "gx/render/GxTextureCache.h"

#include <charconv>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

constexpr char kImagesetFolder[] = "Images/ui_datafiles/imagesets/";
constexpr char kImagesetList[] = "Images/ui_datafiles/imagesets/imagesets.xml";
constexpr std::string_view kEntryPrefix = "ImageSet";

// Null until the object below is constructed, so code run during another file's static
// initialisation may still see null.
CSmGUIImagesetMng* s_pImagesetMng = nullptr;
CSmGUIImagesetMng g_ImagesetMng;

// The list's entries "ImageSet0" … "ImageSet<count - 1>" that are present, in
// index order. Walking the keys (not the count) keeps a huge count cheap.
std::vector<std::string> ListedImagesets(gx::GxDictionary* list, int count) {
  // Sorted by number, so "ImageSet10" comes after "ImageSet2", which text order would reverse.
  std::map<int, std::string> byIndex;
  for (const gx::GxDictElement& element : *list) {
    const std::string_view key = element.getStrKey();
    if (key.substr(0, kEntryPrefix.size()) != kEntryPrefix) continue;
    const std::string_view digits = key.substr(kEntryPrefix.size());
    int index = -1;
    // "ImageSet7" gives 7; "ImageSet07", "ImageSet7a" and "ImageSetsNumber", which shares the
    // prefix, are skipped.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Only the key "%d" gives: digits without a sign or a leading zero.
    if (error != std::errc() || end != digits.data() + digits.size() || index < 0 || index >= count ||
        (digits.size() > 1 && digits[0] == '0')) {
      continue;
    }
    if (auto* value = dynamic_cast<gx::GxString*>(element.getObject())) byIndex[index] = value->getCString();
  }
  std::vector<std::string> names;
  for (auto& [index, name] : byIndex) names.push_back(std::move(name));
  return names;
}

}  // namespace

CSmGUIImagesetMng::CSmGUIImagesetMng() { s_pImagesetMng = this; }

CSmGUIImagesetMng::~CSmGUIImagesetMng() {
  if (s_pImagesetMng == this) s_pImagesetMng = nullptr;
}

CSmGUIImagesetMng* GetImagesetMng() { return s_pImagesetMng; }

bool CSmGUIImagesetMng::LoadImagesets() {
  gx::GxDictionary* list = LoadDictionaryFromFile(kImagesetList);
  if (!list) {
    gx::GxLog("can't find file imagesets.xml\n");
    return false;
  }
  // Cleared once the list is read, so a missing list keeps the old imagesets. Pointers handed out
  // by GetImage end here.
  m_Imagesets.clear();
  const int count = list->valueForKey("ImageSetsNumber")->intValue();
  for (const std::string& file : ListedImagesets(list, count)) {
    CSmGUIImagesetParser* reader = nullptr;
    if (IsPlainFileName(file)) {
      reader = CSmGUIImagesetParser::formatWithGUIFile(FormatToBuffer("%s%s", kImagesetFolder, file.c_str()));
    } else {
      gx::GxLog("imagesets.xml: \"%s\" is not a plain file name, not opened", LoggableName(file).c_str());
    }
    // Reached for a refused name and a failed parse alike; imagesets read before it stay loaded.
    if (!reader) {
      gx::GxLog("CSmGUIImagesetParser::formatWithGUIFile failed!");
      return false;
    }
    const SmGUIImageset& imageset = reader->GetImageset();
    // Only logged: the imageset is still stored, and GetImage returns its images without a
    // texture.
    if (!IsPlainFileName(imageset.m_ImageFile)) {
      gx::GxLog("imageset %s: texture \"%s\" is not a plain file name, not opened",
                LoggableName(imageset.m_Name).c_str(), LoggableName(imageset.m_ImageFile).c_str());
    }
    // A later imageset of the same name replaces the earlier one.
    m_Imagesets[imageset.m_Name] = imageset;
  }
  m_TestUIName = list->valueForKey("TestUIName")->getCString();
  return true;
}

SmGUIImage* CSmGUIImagesetMng::GetImage(const std::string& address) {
  // "set:<imageset> image:<image>"; the words before the colons are not compared.
  const std::size_t colon = address.find(':');
  const std::size_t blank = address.find(' ');
  if (colon == std::string::npos || blank == std::string::npos || blank < colon) return nullptr;
  const std::size_t imageColon = address.find(':', blank);
  if (imageColon == std::string::npos) return nullptr;
  // In "set:Main image:Close" the colon is at 3 and the blank at 8, so four characters from 4 give
  // "Main"; the rest after the second colon gives "Close".
  const auto set = m_Imagesets.find(address.substr(colon + 1, blank - colon - 1));
  if (set == m_Imagesets.end()) return nullptr;
  const auto image = set->second.m_Images.find(address.substr(imageColon + 1));
  if (image == set->second.m_Images.end()) return nullptr;
  // Reset on each lookup, so a texture pointer from an earlier call is never returned again.
  image->second.m_pTexture = nullptr;
  if (IsPlainFileName(set->second.m_ImageFile)) {
    const std::string path = kImagesetFolder + set->second.m_ImageFile;
    image->second.m_pTexture = gx::GxTextureCache::sharedTextureCache()->addImage(path.c_str());
  }
  // Points into m_Imagesets, so it is valid only until the next load.
  return &image->second;
}
