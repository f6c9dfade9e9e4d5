/*
 * Shows a payment web page in two roles that share one loading path and differ by fromMenu. As a
 * tab of the user centre it takes the base screen's appearing and rotation steps, and loads only
 * when the SDK configuration is filled in. Opened through present(), it leaves fromMenu false,
 * loads without that check and closes through leftBackAction().
 */
#include "account_kit/screens/VelnorPayController.h"

#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorSdkDelegate.h"
#include "account_kit/screens/VelnorNavigationController.h"

bool VelnorPayController::present(VelnorSdkDelegate* delegate, const std::string& url) {
  auto page = std::make_shared<VelnorPayController>();
  page->delegate = delegate;
  page->url = url;
  return VelnorNavigationController::present(std::make_shared<VelnorNavigationController>(page), true);
}

void VelnorPayController::viewDidLoad() {
  if (fromMenu) {
    showNavgationBarBg();
    showBackButton(true);
    const VelnorSdkConfig& config = VelnorSdkConfig::defaultSdkConfig();
    // One missing value is enough: with an area id but no pay remark the page shows kNotOpen and
    // load() is not reached.
    if (config.areaId.empty() || config.payRemark.empty()) {
      showAlert(kNotOpen);
      return;
    }
  } else {
    m_leftButtonTitle = "返回";
  }
  load();
}

void VelnorPayController::viewWillAppear() {
  if (fromMenu) VelnorBaseController::viewWillAppear();
}

void VelnorPayController::willRotate() {
  if (fromMenu) VelnorBaseController::willRotate();
}

void VelnorPayController::willAnimateRotation() {
  if (fromMenu) VelnorBaseController::willAnimateRotation();
}

void VelnorPayController::didRotate() {
  if (fromMenu) VelnorBaseController::didRotate();
}

void VelnorPayController::load() {
  webViewDidStartLoad();
  if (webView.load(url))
    webViewDidFinishLoad();
  else
    webViewDidFailLoad();
}

void VelnorPayController::refresh() {
  if (!webView.url().empty()) load();
}

void VelnorPayController::webViewDidFailLoad() {
  hiddenLoading();
  VelnorPresenter::shared().showAlert("", kNetworkError, {"确定"}, nullptr);
}

void VelnorPayController::leftBackAction() {
  // The page is dismissed before the game hears velnorSDK_PayFinish, and the floating menu comes
  // last.
  if (navigationController()) navigationController()->dismissViewControllerAnimated(false);
  if (delegate) delegate->velnorSDK_PayFinish();
  showMenu();
}
