#pragma once

#include "game/ui/CSmUIXMLBase.h"

// The backdrop beneath a full-screen feature dialog, from
// "ui_CommonFull_BG_dlg.layout": a picture stretched to the screen width with
// a small or a large frame. A visible background takes every touch that
// reaches it; a large one hides the top bar while it is up. The four classes
// behave alike; they exist so that a dialog and one opened over it can each
// keep a background, and because the top bar treats the first full-screen
// background (CSmUICommonFullBgDlg) specially.
class CSmUICommonBgBase : public CSmUIXMLBase {
 public:
  CSmUICommonBgBase();

  bool BuildDlg();
  void ShowBg(bool show, bool large);

 private:
  gx::GxNode* m_pBgImage = nullptr;
};

class CSmUICommonBgDlg : public CSmUICommonBgBase {};
class CSmUICommonBgFullDlg : public CSmUICommonBgBase {};
class CSmUICommonFullBgDlg : public CSmUICommonBgBase {};
class CSmUICommonBgFullNoneDlg : public CSmUICommonBgBase {};
