#include "account_kit/screens/VelnorWebController.h"

#include "account_kit/VelnorSdkDelegate.h"
#include "account_kit/screens/VelnorNavigationController.h"

void VelnorWebController::viewWillAppear() {
  VelnorBaseController::viewWillAppear();
  if (navigationController()) navigationController()->navigationBarHidden = false;
}

void VelnorWebController::backAction() {
  popOrDismiss(false);
  if (delegate) delegate->velnorSDK_OpenUrlFinish();
}
