/*
 * Shows or hides the backdrop of a full-screen dialog, picks its large or small frame and keeps
 * the top bar in step.
 */
#include "game/dialogs/main/CSmUICommonBg.h"

#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/ScreenFitting.h"
#include "gx/platform/GxLog.h"

namespace {

void SetBarHidden(bool hide) {
  if (CSmUIBase* ui = GetUI()) ui->m_UIMainUp.SetBarHidden(hide, true);
}

}  // namespace

CSmUICommonBgBase::CSmUICommonBgBase() { SetTouchEnable(true); }

bool CSmUICommonBgBase::BuildDlg() {
  if (!BuildByXml("ui_CommonFull_BG_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pBgImage = GetImage("image_bg");
  FitImageToScreenWidth(m_pBgImage);
  return true;
}

void CSmUICommonBgBase::ShowBg(bool show, bool large) {
  setVisible(show);
  // The bar is asked back on every call before the large case hides it, so closing or switching to
  // the small frame undoes an earlier hide.
  SetBarHidden(false);
  if (!show) return;
  if (large) SetBarHidden(true);
  if (gx::GxNode* frame = FindWnd("pic_Da_bg")) frame->setVisible(large);
  if (gx::GxNode* frame = FindWnd("pic_Xiao_bg")) frame->setVisible(!large);
}
