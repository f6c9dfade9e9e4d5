#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/CExcelTextTable.h"
#include "game/dialogs/main/PreloadFileOps.h"
#include "gx/platform/GxTime.h"

namespace dialogkit {

// The preload's file operations in its forced mode, installed for the
// object's life: the conversion table the test wrote, a package that is not
// yet unpacked, and copies that take the given time on the manual clock and
// are recorded.
class CRecordingPreloadFiles : public CPreloadFileOps {
 public:
  explicit CRecordingPreloadFiles(gx::GxManualClock& clock);
  ~CRecordingPreloadFiles() override;
  CRecordingPreloadFiles(const CRecordingPreloadFiles&) = delete;
  CRecordingPreloadFiles& operator=(const CRecordingPreloadFiles&) = delete;

  CExcelTextTable& LoadConverTable() override;
  bool IsApkUnZipAll() override { return m_bUnzipped; }
  void SetUnZipAll() override { m_bUnzipped = true; }
  void DoCopyFile(const std::string& path) override;
  void ConvertAndCopyFile(const std::string& path) override { m_Converted.push_back(path); }

  gx::GxManualClock& m_Clock;
  CExcelTextTable m_Table{1, 1};
  bool m_bUnzipped = false;
  int64_t m_nCopyMicroseconds = 1001;
  std::vector<std::string> m_Copied;
  std::vector<std::string> m_Converted;
};

}  // namespace dialogkit
