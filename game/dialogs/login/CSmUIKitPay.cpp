/*
 * Shows either of two kit pages, payment or plain web, in one shared frame with a title, an
 * address and a back button. Draw and OnBack each look up which page is on top, so no page pointer
 * is kept between calls. The payment page is tested first throughout.
 */
#include "game/dialogs/login/CSmUIKitPay.h"

#include <string>

#include "account_kit/screens/VelnorPayController.h"
#include "account_kit/screens/VelnorWebController.h"
#include "game/ui/CSmLabel.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

CSmUIKitPay* g_pKitPay = nullptr;

// An address on two lines, its query on the second: a web address has no
// spaces at which the label could break it.
std::string Lines(const std::string& url) {
  // Splits at the first question mark, which starts the second line: "p?x=1" becomes "p" and
  // "?x=1". Without a query the address stays on one line.
  const std::size_t query = url.find('?');
  return query == std::string::npos ? url : url.substr(0, query) + "\n" + url.substr(query);
}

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
  m_pFrame = GetWindow("kit_pay_frame");
  RegisterCallFunc("bt_kit_pay_back", static_cast<gx::SEL_CALLFUNC>(&CSmUIKitPay::OnBack));
  // Draw uses the frame without a null test, so a layout that lacks it counts as a failed build.
  return m_pFrame != nullptr;
}

bool CSmUIKitPay::Draws(VelnorBaseController* top) const {
  return dynamic_cast<VelnorPayController*>(top) != nullptr || dynamic_cast<VelnorWebController*>(top) != nullptr;
}

// Draws accepts two screen types, so the cast has to be checked; null also means that the other
// page is on top.
VelnorPayController* CSmUIKitPay::GetScreen() const { return dynamic_cast<VelnorPayController*>(Top()); }

VelnorWebController* CSmUIKitPay::GetWebPage() const { return dynamic_cast<VelnorWebController*>(Top()); }

void CSmUIKitPay::Draw() {
  const VelnorPayController* pay = GetScreen();
  // When pay is null, web is used untested below. This holds as long as Draw runs only for a
  // screen that Draws accepted.
  const VelnorWebController* web = GetWebPage();
  if (CSmLabel* title = m_pFrame->GetLabel("lab_kit_pay_title"))
    title->setString(pay != nullptr ? VelnorPayController::kTitle : VelnorWebController::kTitle);
  if (CSmLabel* address = m_pFrame->GetLabel("lab_kit_pay_url"))
    address->setString(Lines(pay != nullptr ? pay->webView.url() : web->webView.url()).c_str());
  // The button hides only on a payment page whose left title is empty; the plain page always has
  // it.
  if (gx::GxMenuItem* back = m_pFrame->GetMenuItem("bt_kit_pay_back"))
    back->setVisible(pay == nullptr || !pay->leftButtonTitle().empty());
}

void CSmUIKitPay::OnBack() {
  // The return ends the handler here, so the page that comes up after the payment page closes does
  // not get the same tap.
  if (VelnorPayController* pay = GetScreen()) return pay->leftBackAction();
  if (VelnorWebController* web = GetWebPage()) web->backAction();
}
