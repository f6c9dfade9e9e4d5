#include "account_kit/screens/VelnorWebController.h"

#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorSdkDelegate.h"
#include "account_kit/screens/VelnorNavigationController.h"

void VelnorWebController::pushAgreement(VelnorBaseController& over) {
  if (!over.navigationController()) return;
  auto page = std::make_shared<VelnorWebController>();
  page->delegate = over.delegate;
  page->url = VelnorSdkConfig::defaultSdkConfig().mobileWebUrl + "protocol.html";
  over.navigationController()->pushViewController(page, true);
}

void VelnorWebController::viewWillAppear() {
  VelnorBaseController::viewWillAppear();
  if (navigationController()) navigationController()->navigationBarHidden = false;
}

void VelnorWebController::backAction() {
  popOrDismiss(false);
  if (delegate) delegate->velnorSDK_OpenUrlFinish();
}
