#include "game/ui/root/CSmUIBase.h"

namespace {

CSmUIBase* g_pUIBase = nullptr;

}  // namespace

CSmUIBase* GetUI() { return g_pUIBase; }

CSmUIBase::CSmUIBase() { g_pUIBase = this; }

CSmUIBase::~CSmUIBase() {
  g_pUIBase = nullptr;
  // The dialogs are members: they leave the node tree (and the touch
  // dispatcher, the scheduler and the action manager) and the boxes let go
  // of their callback targets while every dialog still exists.
  m_UIMessageBox.setVisible(false);
  removeAllChildrenWithCleanup(true);
}

bool CSmUIBase::gxTouchBegan(gx::GxTouch*, gx::GxEvent*) { return isVisible(); }
