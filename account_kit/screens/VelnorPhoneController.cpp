/*
 * Runs the phone and e-mail binding pages, which follow the same path: check the input, remember
 * the value sent, call the HTTP manager with the page as listener, and act on the reply in
 * velnorSDK_HttpRequestFinish(). The phone page has an extra round before that, in which a code is
 * requested and, once it is sent, the countdown starts. The new binding is stored locally only
 * after the service has accepted it.
 */
#include "account_kit/screens/VelnorPhoneController.h"

#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/VelnorValidateUtil.h"

namespace {

std::string greeting() { return "您好，" + VelnorUtil::getCurrentAccountName(); }

std::string bindingTitle(bool bound) { return bound ? VelnorBinding::kRebind : VelnorBinding::kBind; }

}  // namespace

void VelnorPhoneController::viewDidLoad() {
  nameLabel = greeting();
  // A stored binding turns the button's title from kBind to kRebind; the request sent is the same
  // in both cases.
  bindingButtonTitle = bindingTitle(!VelnorUtil::getAccountBindingPhone().empty());
  phoneTF.returnKey = VelnorTextField::kReturnNext;
  codeTF.returnKey = VelnorTextField::kReturnDone;
}

void VelnorPhoneController::backAction() { popOrDismiss(false); }

void VelnorPhoneController::nextOnKeyboard(VelnorTextField& field) {
  field.resignFirstResponder();
  // Fields are told apart by address. Return in the phone field moves on to the code field, while
  // in the code field it only closes the keyboard.
  if (&field == &phoneTF) codeTF.becomeFirstResponder();
}

// The code request names the account last typed on a login screen; the
// binding names the account logged in.
void VelnorPhoneController::codeAction() {
  // The check comes before the field resigns, so after a refused number the keyboard stays up for
  // a correction.
  if (!VelnorValidateUtil::isMobileNumber(phoneTF.text)) {
    showAlert(VelnorBinding::kBadPhone);
    return;
  }
  phoneTF.resignFirstResponder();
  VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneBingdingValidate(
      VelnorUtil::getLoginAccount(), phoneTF.text, this);
  beginRequest("");
}

void VelnorPhoneController::bindingAction() {
  if (!VelnorValidateUtil::isMobileNumber(phoneTF.text)) {
    showAlert(VelnorBinding::kBadPhone);
    return;
  }
  if (codeTF.text.empty()) {
    showAlert(VelnorBinding::kNoCode);
    return;
  }
  phoneTF.resignFirstResponder();
  codeTF.resignFirstResponder();
  // The reply carries no number that is used here, and the field can be edited while the request
  // is out. This copy makes sure that the number stored later is the one the service was asked to
  // bind.
  m_sentPhone = phoneTF.text;
  VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneBingdingPhone(
      VelnorUtil::getCurrentAccountName(), phoneTF.text, codeTF.text, this);
  beginRequest("");
}

void VelnorPhoneController::velnorSDK_HttpRequestFinish(int action, bool success,
                                                        const std::string& result,
                                                        const VelnorInfo&) {
  // A true result means the request failed and was dealt with, so the code below runs for
  // successful replies only.
  if (endRequestFailed(success, result, kFailureAlert)) return;
  if (action == VelnorHttpMgr::kPhoneBingdingValidate) {
    showAlert(VelnorBinding::kCodeSent);
    // The countdown starts with the successful reply and not with the tap, so a failed request
    // leaves the code button usable.
    m_countdown.start();
  } else if (action == VelnorHttpMgr::kPhoneBingdingPhone) {
    showAlert(VelnorBinding::kPhoneBound);
    VelnorUtil::saveAccountBindingPhone(m_sentPhone);
  }
}

void VelnorEmailController::viewDidLoad() {
  nameLabel = greeting();
  bindingButtonTitle = bindingTitle(!VelnorUtil::getAccountBindingEmail().empty());
  emailTF.returnKey = VelnorTextField::kReturnDone;
}

void VelnorEmailController::backAction() { popOrDismiss(false); }

void VelnorEmailController::bindingAction() {
  if (!VelnorValidateUtil::isEmail(emailTF.text)) {
    showAlert(VelnorBinding::kBadEmail);
    return;
  }
  emailTF.resignFirstResponder();
  // Kept for the reply, as m_sentPhone is on the phone page: the address saved is the one sent,
  // whatever the field holds by then.
  m_sentEmail = emailTF.text;
  VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneBingdingEmail(VelnorUtil::getCurrentAccountName(),
                                                                    emailTF.text, this);
  beginRequest("");
}

void VelnorEmailController::velnorSDK_HttpRequestFinish(int action, bool success,
                                                        const std::string& result,
                                                        const VelnorInfo&) {
  if (endRequestFailed(success, result, kFailureAlert)) return;
  if (action != VelnorHttpMgr::kPhoneBingdingEmail) return;
  showAlert(VelnorBinding::kEmailBound);
  VelnorUtil::saveAccountBindingEmail(m_sentEmail);
}
