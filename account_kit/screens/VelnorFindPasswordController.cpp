#include "account_kit/screens/VelnorFindPasswordController.h"

#include "account_kit/screens/VelnorNavigationController.h"

VelnorFindPasswordController::VelnorFindPasswordController()
    : VelnorRecoveryController("VelnorFindPasswordController") {
  accountTF.returnKey = VelnorTextField::kReturnNext;
  phoneTF.returnKey = VelnorTextField::kReturnNext;
}

void VelnorFindPasswordController::backAction() {
  if (!navigationController()) return;
  if (isPresent)
    navigationController()->dismissViewControllerAnimated(true);
  else
    navigationController()->popViewControllerAnimated(true);
}

void VelnorFindPasswordController::nextOnKeyboard(VelnorTextField& field) {
  field.resignFirstResponder();
  if (&field == &accountTF) phoneTF.becomeFirstResponder();
  if (&field == &phoneTF) valicationTF.becomeFirstResponder();
}

void VelnorFindPasswordController::getValicationAction() {
  if (!m_countdown.enabled()) return;  // counting down
  accountTF.resignFirstResponder();
  phoneTF.resignFirstResponder();
  valicationTF.resignFirstResponder();
  requestCode();
}

void VelnorFindPasswordController::okAction() {
  accountTF.resignFirstResponder();
  phoneTF.resignFirstResponder();
  valicationTF.resignFirstResponder();
  checkCode(valicationTF.text);
}

void VelnorFindPasswordController::codeSent() {
  VelnorRecoveryController::codeSent();
  m_countdown.start();
}
