#pragma once

#include "game/data/CExcelTextTable.h"
#include "gx/platform/GxFileUtils.h"

#include <string>

// The writable root: the writable folder followed by "Orlyx/" (empty until
// InitWritablePath). Downloaded packages live in its "Package/" folder.
extern std::string g_WritableRoot;
// The current resource version, shared with the update code.
extern int g_CurResVersion;

namespace gx {

// The client's file utilities, the shared instance whenever the game is linked
// in: requests for ".txt" names read ".tx_" files and ".png" names ".pvr" files;
// in resource-pack mode every read tries the downloaded packages (recorded in
// the settings) before the bundle. Main thread only.
class CSmFileUtils : public GxFileUtils {
 public:
  CSmFileUtils();
  ~CSmFileUtils() override;

  // The shared file utilities as a CSmFileUtils, or null.
  static CSmFileUtils* sharedSmFileUtils();

  // Once, when the game starts: creates the writable root, reads the version.
  void InitWritablePath();
  // First loading step: resource-pack mode on, packages indexed. Always true.
  bool LoadConfig();
  // Reads the package records of the settings and indexes those that apply.
  void LoadPak2Res();
  // The larger of the bundle's and the writable root's "Images/Ver.tx_".
  int GetResVersion();

  unsigned char* getFileData(const char* path, const char* mode, unsigned long* size) override;
  // The name mapping, then the bundle lookup. The text lives in one buffer
  // that the next call overwrites: copy it at once.
  const char* fullPathFromRelativePath(const char* path) override;

  // The preload is always finished here.
  int GetPreloadStep() { return 3; }
  // Records the step and the current version in the settings and writes them.
  bool SetPreloadStep(int step);
  bool CheckFreeSpace(int megabytes);
  // Resources need no copy: the path itself (null, logged, for null).
  const char* converPathAndCopyFile(const char* path);
  bool DoCopyFile(const char* name);
  // Empty: nothing fills it.
  CExcelTextTable* GetConverTable() { return &m_ConverTable; }
  bool IsApkUnZipAll() const { return m_bUnZipAll; }
  void SetUnZipAll() { m_bUnZipAll = true; }
  // True when the name is longer than four characters and ends in "apk" in any case.
  bool IsApkFileName(const std::string& name);

 private:
  CExcelTextTable m_ConverTable{1, 1};
  bool m_bUnZipAll = false;
};

}  // namespace gx
