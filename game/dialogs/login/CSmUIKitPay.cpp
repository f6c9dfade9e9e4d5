#include "game/dialogs/login/CSmUIKitPay.h"

#include "account_kit/screens/VelnorPayController.h"
#include "game/ui/CSmLabel.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

CSmUIKitPay* g_pKitPay = nullptr;

}  // namespace

CSmUIKitPay* GetKitPayDlg() { return g_pKitPay; }

CSmUIKitPay::CSmUIKitPay() { g_pKitPay = this; }

CSmUIKitPay::~CSmUIKitPay() {
  if (g_pKitPay == this) g_pKitPay = nullptr;
}

bool CSmUIKitPay::BuildDlg() {
  if (!BuildByXml(kLayout)) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_kit_pay_back", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitPay::OnBack));
  return true;
}

bool CSmUIKitPay::Draws(VelnorBaseController* top) const {
  return dynamic_cast<VelnorPayController*>(top) != nullptr;
}

VelnorPayController* CSmUIKitPay::GetScreen() const { return static_cast<VelnorPayController*>(Top()); }

void CSmUIKitPay::Draw() {
  const VelnorPayController* screen = GetScreen();
  if (CSmLabel* title = GetLabel("lab_kit_pay_title")) title->setString(VelnorPayController::kTitle);
  if (CSmLabel* address = GetLabel("lab_kit_pay_url")) address->setString(screen->webView.url().c_str());
  if (gx::GxMenuItem* back = GetMenuItem("bt_kit_pay_back")) back->setVisible(!screen->leftButtonTitle().empty());
}

void CSmUIKitPay::OnBack() {
  if (VelnorPayController* screen = GetScreen()) screen->leftBackAction();
}
