/*
 * Spreads floating notices over a fixed set of child boxes, taking the first hidden one for a new
 * text. BuildBoxes has to run before ShowListMsg can show anything.
 */
#include "game/dialogs/root/CSmUIMessageBoxList.h"

namespace {

constexpr int kBoxZOrder = 10;

}  // namespace

CSmUIMessageBoxList::CSmUIMessageBoxList() { SetTouchEnable(false); }

void CSmUIMessageBoxList::BuildBoxes() {
  for (CSmUIMessageBox*& slot : m_pBoxes) {
    auto* box = new CSmUIMessageBox();
    box->BuildDlg();
    addChild(box, kBoxZOrder);
    box->release();  // the list's node tree owns it
    box->setVisible(false);
    slot = box;
  }
}

void CSmUIMessageBoxList::ShowListMsg(const std::string& text) {
  // BuildBoxes fills the slots in order, so an empty first slot means none were made.
  if (!m_pBoxes[0]) return;
  CSmUIMessageBox* free = m_pBoxes[0];
  for (CSmUIMessageBox* box : m_pBoxes) {
    if (!box->isVisible()) {
      free = box;
      break;
    }
  }
  free->ShowMsg(text, false, nullptr, nullptr, nullptr, false);
}
