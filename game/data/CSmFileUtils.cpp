/*
 * Finds and reads the client's resource files, with downloaded packages placed in front of the
 * bundle. A static instance registers itself as the shared file utilities; InitWritablePath then
 * sets the writable root and resource version, and LoadConfig switches to pack mode and indexes
 * the packages. That order matters: while g_CurResVersion is still 0, LoadPak2Res takes no saved
 * version for outdated and would index packages older than the bundle. Afterwards getFileData asks
 * the packages first and falls back to the base class.
 */
#include "game/data/CSmFileUtils.h"

#include "game/data/DictionaryFile.h"
#include "game/data/TextFormat.h"
#include "gx/base/GxString.h"
#include "gx/platform/GxLog.h"
#include "gx/platform/GxUserDefault.h"

#include <algorithm>
#include <cctype>

std::string g_WritableRoot;
int g_CurResVersion = 0;

namespace gx {
namespace {

constexpr const char* kVersionFile = "Images/Ver.tx_";

// Registers itself as the shared file utilities during static initialisation.
CSmFileUtils g_SmFileUtils;

// Longer than four characters and ending in the three letters, in any case.
bool HasSuffix(const std::string& name, const char* letters) {
  if (name.size() <= 4) return false;
  for (size_t i = 0; i < 3; ++i) {
    // The cast keeps bytes above 0x7F from reaching tolower as negative values, for which its
    // behaviour is undefined.
    if (std::tolower(static_cast<unsigned char>(name[name.size() - 3 + i])) != letters[i])
      return false;
  }
  return true;
}

}  // namespace

CSmFileUtils::CSmFileUtils() { setSharedFileUtils(this); }

CSmFileUtils::~CSmFileUtils() {
  // Another instance may have registered since; its registration is left alone.
  if (sharedFileUtils() == this) setSharedFileUtils(nullptr);
}

CSmFileUtils* CSmFileUtils::sharedSmFileUtils() {
  return dynamic_cast<CSmFileUtils*>(sharedFileUtils());
}

void CSmFileUtils::InitWritablePath() {
  if (g_WritableRoot.empty()) {
    std::string root = getWriteablePathEx();
    // A root of "/data" becomes "/data/" and then "/data/Orlyx/"; an empty one becomes "/".
    if (root.empty() || (root.back() != '/' && root.back() != '\\')) root += '/';
    createDirectory(root, "Orlyx/");
    g_WritableRoot = root + "Orlyx/";
  }
  // Runs after the root is set, because GetResVersion also looks for a version file below it.
  g_CurResVersion = GetResVersion();
}

bool CSmFileUtils::LoadConfig() {
  m_pak2Mode = true;
  // The packages are indexed before the dictionary file is loaded.
  LoadPak2Res();
  LoadDictionaryFromFile("Images/client_cfg.xml");
  return true;
}

void CSmFileUtils::LoadPak2Res() {
  GxUserDefault* settings = GxUserDefault::sharedUserDefault();
  if (!settings) {
    GxLog("CSmFileUtils::LoadPak2Res no settings");
    return;
  }
  const int saved = settings->getIntegerForKey("Pak2Res_Version", 0);
  if (saved < g_CurResVersion) {
    // The bundle is newer than every recorded package: none applies any more.
    settings->setIntegerForKey("Pak2Res_Version", g_CurResVersion);
    settings->setIntegerForKey("Pak2Res_Max", g_CurResVersion);
    settings->setIntegerForKey("Pak2Res_Min", g_CurResVersion);
    settings->flush();
  } else {
    g_CurResVersion = saved;
  }
  // Drops the packages of an earlier call, so that calling again rebuilds the set from the
  // settings.
  closePak2ZipFiles();
  const long long min = settings->getIntegerForKey("Pak2Res_Min", 0);
  const long long max = settings->getIntegerForKey("Pak2Res_Max", 0);
  // Pak2Res_Min itself is excluded: 5 and 8 open versions 6, 7 and 8, while equal values, as
  // written by the reset above, open none. The 64-bit counter still ends the loop when the maximum
  // is INT_MAX.
  for (long long version = min + 1; version <= max; ++version) {
    const std::string key = FormatToBuffer("Pak2Res_V%lld", version);
    const std::string path = settings->getStringForKey(key.c_str(), "");
    if (!path.empty()) addPak2ZipFile(static_cast<int>(version), path);
  }
  buildPak2ResIndex();
}

int CSmFileUtils::GetResVersion() {
  const auto versionAt = [this](const std::string& path) {
    // A missing file counts as version 0, so the other location wins the comparison below.
    if (!isFileExist(path)) return 0;
    GxString* text = GxString::createWithContentsOfFile(path.c_str());
    return text ? text->intValue() : 0;
  };
  const int bundled = versionAt(GxFileUtils::fullPathFromRelativePath(kVersionFile));
  const int written = versionAt(g_WritableRoot + kVersionFile);
  return std::max(bundled, written);
}

unsigned char* CSmFileUtils::getFileData(const char* path, const char* mode, unsigned long* size) {
  if (m_pak2Mode) {
    // A null result means no package supplied the file, and the read goes on to the base class.
    if (unsigned char* data = getFileDataFromPak2(path, mode, size)) return data;
  }
  return GxFileUtils::getFileData(path, mode, size);
}

const char* CSmFileUtils::fullPathFromRelativePath(const char* path) {
  static std::string result;
  std::string name = path ? path : "";
  // Both extensions have the same length as their replacements: "Images/a.txt" becomes
  // "Images/a.tx_" and "Images/a.png" becomes "Images/a.pvr".
  if (HasSuffix(name, "txt")) name.replace(name.size() - 4, 4, ".tx_");
  if (HasSuffix(name, "png")) name.replace(name.size() - 4, 4, ".pvr");
  // The qualified call reaches the base lookup; an unqualified one would call this override again
  // without end.
  result = GxFileUtils::fullPathFromRelativePath(name.c_str());
  return result.c_str();
}

bool CSmFileUtils::SetPreloadStep(int step) {
  GxUserDefault* settings = GxUserDefault::sharedUserDefault();
  if (!settings) return false;
  settings->setIntegerForKey("PreloadVer", g_CurResVersion);
  settings->setIntegerForKey("PreloadStep", step);
  settings->flush();
  return true;
}

bool CSmFileUtils::CheckFreeSpace(int) { return true; }

const char* CSmFileUtils::converPathAndCopyFile(const char* path) {
  if (!path) GxLog("CSmFileUtils::converPathAndCopyFile 1");
  return path;
}

bool CSmFileUtils::DoCopyFile(const char* name) {
  if (!name) {
    GxLog("CSmFileUtils::DoCopyFile 1");
    return false;
  }
  return true;
}

bool CSmFileUtils::IsApkFileName(const std::string& name) { return HasSuffix(name, "apk"); }

}  // namespace gx
