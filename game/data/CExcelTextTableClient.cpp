/*
 * Loads a table in a fixed order: empties it, reads the file's bytes, parses them and lets the
 * derived table build its rows.
 */
#include "game/data/CExcelTextTableClient.h"

#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxLog.h"

#include <cstring>
#include <memory>
#include <string>

void CExcelTextTableClient::LoadTableFile(const char* fileName) {
  // Clear is virtual, so a derived table's rows go too, even when the load then fails.
  Clear();
  if (!fileName) return;
  gx::GxFileUtils* files = gx::GxFileUtils::sharedFileUtils();
  const std::string fullPath = files->fullPathFromRelativePath(fileName);
  unsigned long size = 0;
  const std::unique_ptr<unsigned char[]> data(files->getFileData(fullPath.c_str(), "rb", &size));
  if (!data) return;
  // Text ends at the first NUL byte, as every text read from a file does.
  const char* text = reinterpret_cast<const char*>(data.get());
  // Both limits at -1 read every line.
  if (!m_Table.Parse(std::string_view(text, strnlen(text, size)), -1, -1)) {
    gx::GxLog("LoadTableFile %s: too large to read", fileName);
    return;
  }
  ReadDataFromMemery();
}
