/*
 * Builds the prologue layer from its layout and hands touch starts to the story dialogue, refusing
 * them while hidden or while no dialogue is set.
 */
#include "game/dialogs/missions/CSmUIMainXu.h"

#include "game/dialogs/main/CSmUIGutTalk.h"
#include "gx/platform/GxLog.h"

CSmUIMainXu::CSmUIMainXu() { SetTouchEnable(true); }

bool CSmUIMainXu::BuildDlg() {
  if (!BuildByXml("ui_Main_Xu.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  return true;
}

bool CSmUIMainXu::gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) {
  if (!isVisible() || m_pGutTalk == nullptr) return false;
  return m_pGutTalk->gxTouchBegan(touch, event);
}
