/*
 * Stands in for the preload's file operations from construction to destruction. Copies are only
 * recorded, and the manual clock moves on for each, so that time-dependent code sees copying take
 * time.
 */
#include "game/dialogs/tests/support/PreloadFiles.h"

#include <string_view>

#include "gx/platform/GxFileUtils.h"

namespace dialogkit {

CRecordingPreloadFiles::CRecordingPreloadFiles(gx::GxManualClock& clock) : m_Clock(clock) { SetPreloadFileOps(this); }

CRecordingPreloadFiles::~CRecordingPreloadFiles() { SetPreloadFileOps(nullptr); }

CExcelTextTable& CRecordingPreloadFiles::LoadConverTable() {
  // Parsed at the first call that finds rows; while the table is empty, each call tries the file
  // again.
  if (m_Table.GetNumLines() == 0) {
    gx::GxFileUtils* files = gx::GxFileUtils::sharedFileUtils();
    unsigned long size = 0;
    unsigned char* data = files->getFileData(files->fullPathFromRelativePath("Images/ConverTable.tx_"), "rb", &size);
    if (data) m_Table.Parse(std::string_view(reinterpret_cast<const char*>(data), size), -1, -1);
    // The buffer belongs to the caller; a null one, from a failed read, is fine to delete.
    delete[] data;
  }
  return m_Table;
}

void CRecordingPreloadFiles::DoCopyFile(const std::string& path) {
  m_Copied.push_back(path);
  m_Clock.advanceMicroseconds(m_nCopyMicroseconds);
}

}  // namespace dialogkit
