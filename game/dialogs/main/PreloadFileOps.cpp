/*
 * Reaches the file utilities for the preload through one replaceable object. GetPreloadFileOps
 * picks the installed replacement or else its own static instance, whose methods pass the work on
 * to the shared file utilities. Without those, the queries answer false, the copies do nothing and
 * the table is an empty one.
 */
#include "game/dialogs/main/PreloadFileOps.h"

#include <cstring>
#include <memory>

#include "game/data/CSmFileUtils.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr char kConverTableFile[] = "Images/ConverTable.tx_";

CPreloadFileOps* g_pPreloadFileOps = nullptr;

}  // namespace

CExcelTextTable& CPreloadFileOps::LoadConverTable() {
  static CExcelTextTable empty{1, 1};
  gx::CSmFileUtils* utils = gx::CSmFileUtils::sharedSmFileUtils();
  if (!utils) return empty;
  CExcelTextTable& table = *utils->GetConverTable();
  // The table belongs to the file utilities, so lines parsed once serve later calls without
  // reading the file again.
  if (table.GetNumLines() > 0) return table;
  const std::string path = utils->fullPathFromRelativePath(kConverTableFile);
  unsigned long size = 0;
  const std::unique_ptr<unsigned char[]> data(utils->getFileData(path.c_str(), "rb", &size));
  if (!data) {
    gx::GxLog("can't open file 1 %s", kConverTableFile);
    return table;
  }
  const char* text = reinterpret_cast<const char*>(data.get());
  // The text ends at the first zero byte or at size, as the data need not be zero-terminated.
  if (!table.Parse(std::string_view(text, strnlen(text, size)), -1, -1)) {
    gx::GxLog("can't open file 2 %s", kConverTableFile);
  }
  return table;
}

bool CPreloadFileOps::IsApkUnZipAll() {
  gx::CSmFileUtils* utils = gx::CSmFileUtils::sharedSmFileUtils();
  return utils && utils->IsApkUnZipAll();
}

void CPreloadFileOps::SetUnZipAll() {
  if (gx::CSmFileUtils* utils = gx::CSmFileUtils::sharedSmFileUtils()) utils->SetUnZipAll();
}

void CPreloadFileOps::DoCopyFile(const std::string& path) {
  if (gx::CSmFileUtils* utils = gx::CSmFileUtils::sharedSmFileUtils()) utils->DoCopyFile(path.c_str());
}

void CPreloadFileOps::ConvertAndCopyFile(const std::string& path) {
  if (gx::CSmFileUtils* utils = gx::CSmFileUtils::sharedSmFileUtils()) utils->converPathAndCopyFile(path.c_str());
}

CPreloadFileOps& GetPreloadFileOps() {
  static CPreloadFileOps own;
  return g_pPreloadFileOps ? *g_pPreloadFileOps : own;
}

// Only the pointer is kept, so ops must outlive its use here.
void SetPreloadFileOps(CPreloadFileOps* ops) { g_pPreloadFileOps = ops; }
