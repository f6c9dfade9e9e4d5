/*
 * Shows a web address as a kit screen, either pushed on the caller's stack (the agreement) or
 * presented on a stack of its own. That difference decides how backAction leaves, and whether a
 * delegate is told.
 */
#include "account_kit/screens/VelnorWebController.h"

#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorSdkDelegate.h"
#include "account_kit/screens/VelnorNavigationController.h"

void VelnorWebController::pushAgreement(VelnorBaseController& over) {
  if (!over.navigationController()) return;
  // No delegate: leaving the agreement is nothing the game hears of.
  auto page = std::make_shared<VelnorWebController>();
  // The page name is appended as is, so mobileWebUrl has to end with a slash.
  page->url = VelnorSdkConfig::defaultSdkConfig().mobileWebUrl + "protocol.html";
  over.navigationController()->pushViewController(page, true);
}

bool VelnorWebController::present(VelnorSdkDelegate* delegate, const std::string& url) {
  auto page = std::make_shared<VelnorWebController>();
  page->delegate = delegate;
  page->url = url;
  return VelnorNavigationController::present(std::make_shared<VelnorNavigationController>(page), true);
}

void VelnorWebController::viewWillAppear() {
  VelnorBaseController::viewWillAppear();
  if (navigationController()) navigationController()->navigationBarHidden = false;
}

void VelnorWebController::backAction() {
  // Alone on its stack, popping would leave the player on the page.
  popOrDismiss(navigationController() && navigationController()->viewControllers().size() == 1);
  if (delegate) delegate->velnorSDK_OpenUrlFinish();
}

void VelnorWebController::refresh() {
  // Reloads the address the web view holds, not the page's url member; with none held there is
  // nothing to reload.
  if (!webView.url().empty()) load(webView.url());
}

void VelnorWebController::load(const std::string& address) {
  // A load refused at once takes the same path as a reported failure, so the player sees the alert
  // either way.
  if (!webView.load(address)) webViewDidFailLoad(webView.errorDescription());
}

void VelnorWebController::webViewDidFailLoad(const std::string& error) {
  VelnorPresenter::shared().showAlert("", error, {"确定"}, nullptr);
}
