#include "game/dialogs/main/CSmUIPreloadDlg.h"

#include <algorithm>
#include <string>

#include "game/data/CExcelTextTable.h"
#include "game/data/ResourceName.h"
#include "game/dialogs/main/PreloadFileOps.h"
#include "game/ui/CSmUIImageZoom.h"
#include "gx/platform/GxLog.h"
#include "gx/platform/GxTime.h"

namespace {

constexpr int kLoadWeight = 30;
constexpr double kSliceMilliseconds = 500;

// Longer than four characters and ending in "png" in any case.
bool IsPicturePath(const std::string& path) {
  if (path.size() <= 4) return false;
  const std::string end = path.substr(path.size() - 3);
  return std::equal(end.begin(), end.end(), "png",
                    [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

struct SConverRow {
  std::string m_strPath;
  int m_nMode;
};

SConverRow ReadRow(const CExcelTextTable& table, int row) {
  SConverRow read;
  table.GetString(row, 0, &read.m_strPath, "");
  table.GetInt(row, 2, &read.m_nMode, -1);
  return read;
}

}  // namespace

CSmUIPreloadDlg::CSmUIPreloadDlg() { SetTouchEnable(true); }

bool CSmUIPreloadDlg::BuildDlg() {
  if (!BuildByXml("ui_PreloadDlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pBar = GetImageZoom("loading_bar");
  SetProgress(5);
  return true;
}

void CSmUIPreloadDlg::SetProgress(int percent) {
  if (percent < m_nProgress) return;
  m_nProgress = std::min(percent, 100);
  if (m_pBar) m_pBar->setZoomScale(static_cast<float>(m_nProgress) / 100.0f);
}

void CSmUIPreloadDlg::ShowPreload(bool show) {
  setVisible(show);
  if (!show) return;
  if (getParent()) getParent()->reorderChild(this, 102);
  m_nProgress = 10;
  SetProgress(10);
  m_nLoaded = 0;
  m_nCopied = 0;
  m_nCopyTotal = 0;
}

int CSmUIPreloadDlg::GetAllResNumber() {
  const CExcelTextTable& table = GetPreloadFileOps().LoadConverTable();
  int count = 0;
  for (int row = 0; row < table.GetMaxLn(); ++row) {
    const SConverRow read = ReadRow(table, row);
    if (read.m_nMode == m_nMode && IsPicturePath(read.m_strPath)) ++count;
  }
  if (count == 0) {
    gx::GxLog("===CSmUIPreloadDlg::GetAllResNumber nNum == 0");
    return 1;
  }
  return count;
}

void CSmUIPreloadDlg::StartPreload(int mode) {
  ShowPreload(true);
  GetPreloadFileOps().LoadConverTable();
  m_nRow = 0;
  m_nMode = mode;
  m_nLoaded = 0;
  m_nCopied = 0;
  m_nLoadTotal = GetAllResNumber();
  m_nCopyTotal = 0;
  m_bUnzipped = GetPreloadFileOps().IsApkUnZipAll();
  GetPreloadFileOps().SetUnZipAll();
}

bool CSmUIPreloadDlg::PreloadStep() {
  if (m_nRow < 0) return true;
  CPreloadFileOps& files = GetPreloadFileOps();
  const CExcelTextTable& table = files.LoadConverTable();
  const int rows = table.GetMaxLn();
  gx::GxTimeValue start;
  gx::GxTime::getTimeOfDay(&start, nullptr);
  while (m_nRow < rows) {
    const SConverRow read = ReadRow(table, m_nRow);
    // The table may come from a downloaded package: only plain relative
    // paths below "Images/" are copied; the row still counts.
    const bool plain = IsPlainRelativePath(read.m_strPath);
    if (!plain && !read.m_strPath.empty()) gx::GxLog("preload: row %d names no plain path, skipped", m_nRow);
    if (!m_bUnzipped) {
      if (plain) files.DoCopyFile(read.m_strPath);
      ++m_nCopied;
      m_nCopyTotal = rows;
    }
    if (read.m_nMode == m_nMode && IsPicturePath(read.m_strPath)) {
      if (plain) files.ConvertAndCopyFile(read.m_strPath);
      ++m_nLoaded;
    }
    ++m_nRow;
    gx::GxTimeValue now;
    gx::GxTime::getTimeOfDay(&now, nullptr);
    if (gx::GxTime::elapsedMilliseconds(&start, &now) > kSliceMilliseconds) {
      const double done = m_nCopied + kLoadWeight * static_cast<double>(m_nLoaded);
      const double total = m_nCopyTotal + kLoadWeight * static_cast<double>(m_nLoadTotal);
      SetProgress(static_cast<int>(done * 100 / total));
      break;
    }
  }
  if (m_nRow >= rows) {
    m_nRow = -1;
    return true;
  }
  return false;
}
