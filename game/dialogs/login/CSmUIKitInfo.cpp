/*
 * Shows a short text in a box of its own and hides it again by a timer. Show does nothing until
 * BuildDlg has loaded the layout.
 */
#include "game/dialogs/login/CSmUIKitInfo.h"

#include "game/ui/CSmLabel.h"
#include "gx/platform/GxLog.h"

namespace {

CSmUIKitInfo* g_pKitInfo = nullptr;

}  // namespace

CSmUIKitInfo* GetKitInfoDlg() { return g_pKitInfo; }

CSmUIKitInfo::CSmUIKitInfo() { g_pKitInfo = this; }

CSmUIKitInfo::~CSmUIKitInfo() {
  if (g_pKitInfo == this) g_pKitInfo = nullptr;
}

bool CSmUIKitInfo::BuildDlg() {
  if (!BuildByXml(kLayout)) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  return true;
}

void CSmUIKitInfo::Show(const std::string& text) {
  if (!IsBuild()) return;
  CSmUIXMLBase* box = GetWindow("kit_info_box");
  if (CSmLabel* label = box != nullptr ? box->GetLabel("lab_kit_info_text") : nullptr) label->setString(text.c_str());
  setVisible(true);
  // Drops the hide still pending from an earlier text: a second text shown at 1.5 s then stays
  // until 3.5 s instead of vanishing at 2 s.
  unschedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIKitInfo::Hide));
  // Once: Hide stops the schedule.
  schedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIKitInfo::Hide), kSeconds);
}

void CSmUIKitInfo::Hide(float) {
  unschedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIKitInfo::Hide));
  setVisible(false);
}
