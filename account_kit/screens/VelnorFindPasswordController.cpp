#include "account_kit/screens/VelnorFindPasswordController.h"

#include "account_kit/VelnorTimer.h"
#include "account_kit/screens/VelnorNavigationController.h"

VelnorFindPasswordController::VelnorFindPasswordController()
    : VelnorRecoveryController("VelnorFindPasswordController") {
  accountTF.returnKey = VelnorTextField::kReturnNext;
  phoneTF.returnKey = VelnorTextField::kReturnNext;
}

VelnorFindPasswordController::~VelnorFindPasswordController() {
  if (m_timer) m_timer->invalidate();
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
  if (!m_codeEnabled) return;  // counting down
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
  m_codeEnabled = false;
  // The title counts as 61: the first tick, at once, shows 60.
  m_seconds = 61;
  if (m_timer) m_timer->invalidate();
  m_timer = VelnorTimer::scheduledTimer(1.0, true, [this] { timerAction(); });
  m_timer->fire();
}

void VelnorFindPasswordController::timerAction() {
  --m_seconds;
  if (m_seconds >= 0) {
    m_codeTitle = std::to_string(m_seconds) + "秒后重新获取验证码";
    return;
  }
  m_codeTitle = kCodeTitle;
  if (m_timer) m_timer->invalidate();
  m_codeEnabled = true;
}
