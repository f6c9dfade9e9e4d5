/*
 * Registers the one waiting box that the kit's views find through GetKitWaitingDlg(), sets its
 * text and toggles its visibility.
 */
#include "game/dialogs/login/CSmUIKitWaiting.h"

#include "game/ui/CSmLabel.h"
#include "gx/platform/GxLog.h"

namespace {

CSmUIKitWaiting* g_pKitWaiting = nullptr;

}  // namespace

CSmUIKitWaiting* GetKitWaitingDlg() { return g_pKitWaiting; }

CSmUIKitWaiting::CSmUIKitWaiting() { g_pKitWaiting = this; }

CSmUIKitWaiting::~CSmUIKitWaiting() {
  if (g_pKitWaiting == this) g_pKitWaiting = nullptr;
}

bool CSmUIKitWaiting::BuildDlg() {
  if (!BuildByXml(kLayout)) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  return true;
}

void CSmUIKitWaiting::Show(const std::string& text) {
  if (!IsBuild()) return;
  CSmUIXMLBase* box = GetWindow("kit_waiting_box");
  // A layout without the window or the label still shows the dialog, with its text left alone.
  if (CSmLabel* label = box != nullptr ? box->GetLabel("lab_kit_waiting_text") : nullptr) label->setString(text.c_str());
  setVisible(true);
}

void CSmUIKitWaiting::Hide() { setVisible(false); }
