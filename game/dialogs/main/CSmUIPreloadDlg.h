#pragma once

#include "game/ui/CSmUIXMLBase.h"

class CSmUIImageZoom;

// Makes the resources of the conversion table present in the writable
// folder before they are needed, with a progress bar: on the first start of
// a version every row is copied (the first-run unpack) and the pictures of
// the preload mode converted and copied, in slices that end at the first row
// finished more than 500 ms after the slice began, so the frame loop keeps
// drawing. Rows whose path is not a plain relative path are skipped.
class CSmUIPreloadDlg : public CSmUIXMLBase {
 public:
  CSmUIPreloadDlg();

  // "ui_PreloadDlg.layout"; without it the preload still works, without bar.
  bool BuildDlg();
  // Shows the dialog and prepares a preload of the rows of that mode.
  void StartPreload(int mode);
  // One slice; true when the whole table has been worked through (also when
  // no preload runs).
  bool PreloadStep();
  // Showing resets the progress to 10 and the counters.
  void ShowPreload(bool show);
  // Ignores a value below the current one; caps at 100.
  void SetProgress(int percent);
  // Picture rows of the mode (at least 1).
  int GetAllResNumber();

  void gxTouchEnded(gx::GxTouch*, gx::GxEvent*) override {}

  int GetProgress() const { return m_nProgress; }
  int GetRow() const { return m_nRow; }

 private:
  int m_nProgress = 0;
  int m_nLoaded = 0;
  int m_nCopied = 0;
  int m_nLoadTotal = 0;
  int m_nCopyTotal = 0;
  int m_nRow = -1;
  int m_nMode = -1;
  bool m_bUnzipped = false;
  CSmUIImageZoom* m_pBar = nullptr;
};
