/*
 * Builds the notice bar from its layout and keeps a frame step scheduled from a successful build
 * until destruction.
 */
#include "game/dialogs/main/CSmUICenterTop.h"

#include <string>

#include "game/ui/CSmLabel.h"

CSmUICenterTop::~CSmUICenterTop() { unschedule(static_cast<gx::SEL_SCHEDULE>(&CSmUICenterTop::UpdateNotice)); }

bool CSmUICenterTop::BuildDlg() {
  if (!BuildByXml("ui_Center_top.layout")) return false;
  SetWndScissor(true);
  for (int i = 0; i < kSlotCount; ++i) {
    // Slot 0 uses the bare layout names and later slots append their index, so slot 3 binds
    // label_center_notice3 and main_up_pic3.
    const std::string suffix = i == 0 ? std::string() : std::to_string(i);
    SCurNoticeInfo& slot = m_Slots[i];
    slot.m_pLabel = GetLabel("label_center_notice" + suffix);
    slot.m_pPic = FindWnd("main_up_pic" + suffix);
    if (slot.m_pLabel != nullptr) {
      slot.m_pLabel->SetShadow(false);
      slot.m_pLabel->setMultiQuad(true);
    }
    if (slot.m_pPic != nullptr) slot.m_pPic->setVisible(false);
  }
  schedule(static_cast<gx::SEL_SCHEDULE>(&CSmUICenterTop::UpdateNotice));
  return true;
}
