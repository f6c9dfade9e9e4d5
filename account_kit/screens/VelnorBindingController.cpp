/*
 * Binds a phone to the logged-in account in two requests: one asks for a text-message code, the
 * other sends the phone with that code. Both check their input first, block the card through
 * beginRequest and are answered in velnorSDK_HttpRequestFinish, which tells them apart by action.
 * Only a successful second reply stores the phone and notifies the opener.
 */
#include "account_kit/screens/VelnorBindingController.h"

#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/VelnorValidateUtil.h"

VelnorBindingController::VelnorBindingController() : VelnorBaseController("VelnorBindingController") {
  phoneTF.returnKey = VelnorTextField::kReturnNext;
  valicodeTF.returnKey = VelnorTextField::kReturnDone;
}

void VelnorBindingController::closeAction() {
  if (bindingDelegate) bindingDelegate->bindingClosed(this);
}

void VelnorBindingController::valicodeAction() {
  if (!VelnorValidateUtil::isMobileNumber(phoneTF.text)) {
    showAlert(VelnorBinding::kBadPhone);
    return;
  }
  phoneTF.resignFirstResponder();
  VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneBingdingValidate(VelnorUtil::getLoginAccount(),
                                                                       phoneTF.text, this);
  beginRequest("");
}

void VelnorBindingController::bindingAction() {
  phoneTF.resignFirstResponder();
  valicodeTF.resignFirstResponder();
  if (!VelnorValidateUtil::isMobileNumber(phoneTF.text)) {
    showAlert(VelnorBinding::kBadPhone);
    return;
  }
  // Only an empty code is stopped here; any other text goes to the service.
  if (valicodeTF.text.empty()) {
    showAlert(VelnorBinding::kNoCode);
    return;
  }
  // The reply does not carry the number on to the handler's code, so the one sent is kept here and
  // stored on success, whatever the field holds by then.
  m_sentPhone = phoneTF.text;
  VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneBingdingPhone(
      VelnorUtil::getLoginAccount(), phoneTF.text, valicodeTF.text, this);
  beginRequest("");
}

void VelnorBindingController::velnorSDK_HttpRequestFinish(int action, bool success,
                                                          const std::string& result,
                                                          const VelnorInfo&) {
  // A failure ends here with its alert: the card stays open and the player can try again.
  if (endRequestFailed(success, result, kFailureAlert)) return;
  if (action == VelnorHttpMgr::kPhoneBingdingValidate) {
    showAlert(VelnorBinding::kCodeSent);
  } else if (action == VelnorHttpMgr::kPhoneBingdingPhone) {
    // The card goes away at once: the text box is the game's, not the card's.
    VelnorPresenter::shared().showCustomLoading(VelnorBinding::kPhoneBound);
    VelnorUtil::saveAccountBindingPhone(m_sentPhone);
    if (bindingDelegate) bindingDelegate->bindingFinished(this);
  }
}
