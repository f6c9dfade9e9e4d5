/*
 * Recovers a password from an account, a phone number and a texted code, with a countdown that
 * limits how often a code can be asked for. The base class makes the requests; codeSent() is where
 * the countdown joins in.
 */
#include "account_kit/screens/VelnorFindPasswordController.h"

VelnorFindPasswordController::VelnorFindPasswordController()
    : VelnorRecoveryController("VelnorFindPasswordController") {
  accountTF.returnKey = VelnorTextField::kReturnNext;
  phoneTF.returnKey = VelnorTextField::kReturnNext;
}

void VelnorFindPasswordController::backAction() { popOrDismiss(isPresent); }

void VelnorFindPasswordController::nextOnKeyboard(VelnorTextField& field) {
  field.resignFirstResponder();
  if (&field == &accountTF) phoneTF.becomeFirstResponder();
  if (&field == &phoneTF) valicationTF.becomeFirstResponder();
}

void VelnorFindPasswordController::getValicationAction() {
  if (!m_countdown.enabled()) return;  // counting down
  requestCode({&accountTF, &phoneTF, &valicationTF});
}

void VelnorFindPasswordController::okAction() {
  accountTF.resignFirstResponder();
  phoneTF.resignFirstResponder();
  valicationTF.resignFirstResponder();
  checkCode(valicationTF.text);
}

void VelnorFindPasswordController::codeSent() {
  VelnorRecoveryController::codeSent();
  // Started here and not on the tap, so a request that brings no code leaves the button usable.
  m_countdown.start();
}
