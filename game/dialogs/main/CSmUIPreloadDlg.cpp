/*
 * Works through the conversion table one row at a time and copies or converts the files it names,
 * in time slices, while a bar shows the progress. StartPreload resets the cursor and counters and
 * fixes the totals; PreloadStep is then called again and again until it returns true. The cursor
 * and counters live in the dialog between slices, while the rows come from the table held by the
 * file utilities.
 */
#include "game/dialogs/main/CSmUIPreloadDlg.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/CExcelTextTable.h"
#include "game/data/CSmFileUtils.h"
#include "game/data/ResourceName.h"
#include "game/ui/CSmUIImageZoom.h"
#include "gx/platform/GxLog.h"
#include "gx/platform/GxTime.h"

namespace {

// One picture weighs as much as 30 copied rows in the progress sum.
constexpr int kLoadWeight = 30;
constexpr double kSliceMilliseconds = 500;
constexpr char kConverTableFile[] = "Images/ConverTable.tx_";

// The file utilities' conversion table, parsed from kConverTableFile when it
// has no lines yet (a missing file leaves it empty, logged); an empty table
// without the game's file utilities.
const CExcelTextTable& LoadConverTable() {
  static const CExcelTextTable empty{1, 1};
  gx::CSmFileUtils* utils = gx::CSmFileUtils::sharedSmFileUtils();
  if (!utils) return empty;
  CExcelTextTable& table = *utils->GetConverTable();
  if (table.GetNumLines() > 0) return table;
  const std::string path = utils->fullPathFromRelativePath(kConverTableFile);
  unsigned long size = 0;
  const std::unique_ptr<unsigned char[]> data(utils->getFileData(path.c_str(), "rb", &size));
  if (!data) {
    gx::GxLog("can't open file 1 %s", kConverTableFile);
    return table;
  }
  const char* text = reinterpret_cast<const char*>(data.get());
  // The buffer need not end in a zero byte: the text stops at the first zero or at size. If the
  // table still has no lines afterwards, the next call reads the file again.
  if (!table.Parse(std::string_view(text, strnlen(text, size)), -1, -1)) {
    gx::GxLog("can't open file 2 %s", kConverTableFile);
  }
  return table;
}

// Longer than four characters and ending in "png" in any case.
bool IsPicturePath(const std::string& path) {
  if (path.size() <= 4) return false;
  const std::string end = path.substr(path.size() - 3);
  // The size check guarantees three characters here. "a.PNG" passes, while a bare ".png" has only
  // four characters and is refused.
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
  // An equal value passes, which ShowPreload relies on to redraw the bar.
  if (percent < m_nProgress) return;
  m_nProgress = std::min(percent, 100);
  if (m_pBar) m_pBar->setZoomScale(static_cast<float>(m_nProgress) / 100.0f);
}

void CSmUIPreloadDlg::ShowPreload(bool show) {
  setVisible(show);
  if (!show) return;
  if (getParent()) getParent()->reorderChild(this, 102);
  // Set directly, because SetProgress would refuse to go back from an earlier run's 100 to 10.
  m_nProgress = 10;
  SetProgress(10);
  m_nLoaded = 0;
  m_nCopied = 0;
  m_nCopyTotal = 0;
}

int CSmUIPreloadDlg::GetAllResNumber() {
  const CExcelTextTable& table = LoadConverTable();
  int count = 0;
  for (int row = 0; row < table.GetMaxLn(); ++row) {
    const SConverRow read = ReadRow(table, row);
    if (read.m_nMode == m_nMode && IsPicturePath(read.m_strPath)) ++count;
  }
  // Returning 1 keeps the progress divisor above zero when no row is copied or matches: 0 + 30 * 1
  // = 30.
  if (count == 0) {
    gx::GxLog("===CSmUIPreloadDlg::GetAllResNumber nNum == 0");
    return 1;
  }
  return count;
}

void CSmUIPreloadDlg::StartPreload(int mode) {
  ShowPreload(true);
  LoadConverTable();
  m_nRow = 0;
  // Must be set before GetAllResNumber, which counts the rows of this mode.
  m_nMode = mode;
  m_nLoaded = 0;
  m_nCopied = 0;
  m_nLoadTotal = GetAllResNumber();
  m_nCopyTotal = 0;
  gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils();
  // Read before SetUnZipAll and kept for the whole run, so every slice treats its rows alike.
  m_bUnzipped = files && files->IsApkUnZipAll();
  if (files) files->SetUnZipAll();
}

bool CSmUIPreloadDlg::PreloadStep() {
  // -1 stands both for no preload started and for one already finished.
  if (m_nRow < 0) return true;
  gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils();
  const CExcelTextTable& table = LoadConverTable();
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
      if (plain && files) files->DoCopyFile(read.m_strPath.c_str());
      ++m_nCopied;
      m_nCopyTotal = rows;
    }
    if (read.m_nMode == m_nMode && IsPicturePath(read.m_strPath)) {
      if (plain && files) files->converPathAndCopyFile(read.m_strPath.c_str());
      ++m_nLoaded;
    }
    ++m_nRow;
    gx::GxTimeValue now;
    gx::GxTime::getTimeOfDay(&now, nullptr);
    // Checked after the row's work, so each slice finishes at least one row. A run that ends
    // within its first slice never moves the bar.
    if (gx::GxTime::elapsedMilliseconds(&start, &now) > kSliceMilliseconds) {
      // With 100 rows to copy and 10 pictures the total is 100 + 30 * 10 = 400; after 50 rows and
      // 5 pictures, 50 + 150 = 200 gives 50 percent.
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
