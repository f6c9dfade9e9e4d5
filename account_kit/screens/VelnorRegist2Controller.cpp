/*
 * Takes a proposed account from registration to a logged-in game in one chain of callbacks.
 * goGameAction() registers; the successful reply saves the account and starts a timer; the timer
 * logs in; the login reply stores its results in passId, accountName and token and asks about
 * binding a phone. Refusing, finishing or closing the binding all end in backToGame(), which reads
 * those three members. The screen passes itself to the HTTP manager and to callbacks, so its timer
 * and alert are tied to its lifetime.
 */
#include "account_kit/screens/VelnorRegist2Controller.h"

#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorSdkDelegate.h"
#include "account_kit/VelnorTimer.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/screens/VelnorLoginInput.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "account_kit/screens/VelnorRandomAccount.h"
#include "account_kit/screens/VelnorWebController.h"

VelnorRegist2Controller::VelnorRegist2Controller(const SVelnorRegistration& registration)
    : VelnorBaseController("VelnorRegist2Controller"), args(registration) {
  delegate = args.delegate;
  nameTF.returnKey = VelnorTextField::kReturnNext;
  passwordTF.returnKey = VelnorTextField::kReturnDone;
}

VelnorRegist2Controller::~VelnorRegist2Controller() {
  // The login timer's lambda uses this screen's fields through a bare this and must not outlive
  // it.
  if (m_loginTimer) m_loginTimer->invalidate();
}

void VelnorRegist2Controller::viewDidLoad() {
  const SVelnorRandomAccount proposed = SVelnorRandomAccount::make();
  nameTF.text = proposed.account;
  passwordTF.text = proposed.password;
}

void VelnorRegist2Controller::viewWillAppear() {
  VelnorBaseController::viewWillAppear();
  // The base class runs first, so hiding the bar is the last word on whether it shows.
  if (navigationController()) navigationController()->navigationBarHidden = true;
}

void VelnorRegist2Controller::backAction() { popOrDismiss(args.fromAlertLogin); }

void VelnorRegist2Controller::textFieldDidBeginEditing(VelnorTextField& field) {
  // Both fields give up the keyboard before the touched one takes it, so that the two are not
  // first responder together.
  nameTF.resignFirstResponder();
  passwordTF.resignFirstResponder();
  field.becomeFirstResponder();
  // Touching the password hides the note about the made-up account; editing the name leaves it.
  if (&field == &passwordTF) randomLabelHidden = true;
}

void VelnorRegist2Controller::nextOnKeyboard(VelnorTextField& field) {
  if (&field == &nameTF) {
    nameTF.resignFirstResponder();
    passwordTF.becomeFirstResponder();
  } else if (&field == &passwordTF) {
    goGameAction();
  }
}

void VelnorRegist2Controller::modifyAction() {
  passwordTF.text.clear();
  passwordTF.becomeFirstResponder();
  randomLabelHidden = true;
}

void VelnorRegist2Controller::goGameAction() {
  nameTF.resignFirstResponder();
  passwordTF.resignFirstResponder();
  const std::string error = VelnorLoginInput::check(nameTF.text, passwordTF.text);
  if (!error.empty()) {
    showAlert(error);
    return;
  }
  showLoading(kRegistering);
  // Turned off for as long as a request runs, so a second tap cannot register the account twice.
  // velnorSDK_HttpRequestFinish() turns it on again.
  goGameButtonEnabled = false;
  VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_NormalRegister(nameTF.text, passwordTF.text, this);
}

void VelnorRegist2Controller::agreementAction() { VelnorWebController::pushAgreement(*this); }

void VelnorRegist2Controller::velnorSDK_HttpRequestFinish(int action, bool success,
                                                          const std::string& result,
                                                          const VelnorInfo& info) {
  // Every reply, the key handshake's included, gives the screen back.
  endRequest();
  goGameButtonEnabled = true;
  if (!success) {
    showCustomLoading(result);
    // Expired keys: 进入游戏 stays off while the handshake runs.
    if (renewKeysAfter(action, info)) goGameButtonEnabled = false;
    return;
  }
  // The range test covers the register actions together and relies on kPhoneRegister being the
  // lowest and kNormalRegister the highest of them. Renumbering the actions has to keep that
  // order.
  if (action >= VelnorHttpMgr::kPhoneRegister && action <= VelnorHttpMgr::kNormalRegister) {
    VelnorUtil::saveLoginAccount(nameTF.text);
    VelnorUtil::saveIsSavePassword(true);
    VelnorUtil::saveIsAutoLogin(true);
    VelnorUtil::savePassword(passwordTF.text);
    SVelnorAccount entry = VelnorLoginInput::savedEntry(nameTF.text, passwordTF.text);
    // The saved entry gets the automatic login flag as well as the global setting above, so the
    // two agree.
    entry.isAutoLogin = true;
    VelnorUtil::saveCurrentAccount(entry);
    loginLater();
  } else if (action == VelnorHttpMgr::kPhoneLogin) {
    VelnorUtil::loginTimesPlus();
    // Kept in members because the game is told only after the binding question, possibly after a
    // whole binding pop-up.
    passId = VelnorJson::text(info, "id");
    accountName = VelnorJson::text(info, "name");
    token = VelnorJson::text(info, "token");
    askBinding();
  }
}

void VelnorRegist2Controller::loginLater() {
  showLoading(kLoggingIn);
  // The register reply has just enabled the button, so it is turned off again for the 5 seconds of
  // waiting and the login request that follows.
  goGameButtonEnabled = false;
  // A timer left from an earlier registration is dropped, which leaves one pending login.
  if (m_loginTimer) m_loginTimer->invalidate();
  m_loginTimer = VelnorTimer::scheduledTimer(kLoginDelay, false, [this] {
    VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneLogin(nameTF.text, passwordTF.text, this);
  });
}

void VelnorRegist2Controller::askBinding() {
  // The alert belongs to the shared presenter and can outlast this screen. The lambda therefore
  // checks the weak token before it touches this; once the token has expired, the answer is
  // ignored.
  std::weak_ptr<const void> alive = lifeToken();
  VelnorPresenter::shared().showAlert(kBindQuestion, "", {"取消", "绑定"}, [this, alive](int index) {
    if (!alive.expired()) alertViewClickedButtonAtIndex(kBindQuestionTag, index);
  });
}

void VelnorRegist2Controller::alertViewClickedButtonAtIndex(int tag, int index) {
  if (tag != kBindQuestionTag) return;
  if (index != 1) {
    backToGame();
    return;
  }
  coverHidden = false;
  // Set before the pop-up is presented, because bindingClosed() does nothing while this is false,
  // and the failure branch below calls it directly.
  isShowingBinding = true;
  auto card = std::make_shared<VelnorBindingController>();
  card->delegate = delegate;
  card->bindingDelegate = this;
  m_binding = std::make_shared<VelnorNavigationController>(card, VelnorNavigationController::kPopup);
  // If the pop-up cannot be shown, this counts as closing it, so the game still gets its login.
  if (!VelnorNavigationController::present(m_binding, true)) bindingClosed(card.get());
}

VelnorBindingController* VelnorRegist2Controller::binding() const {
  // The binding card was the stack's first controller when the pop-up was built, which is what the
  // cast relies on.
  return m_binding ? static_cast<VelnorBindingController*>(m_binding->viewControllers().front().get())
                   : nullptr;
}

void VelnorRegist2Controller::bindingClosed(VelnorBindingController*) {
  if (!isShowingBinding) return;  // one hand-back only
  if (m_binding) m_binding->dismissViewControllerAnimated(false);
  m_binding.reset();
  coverHidden = true;
  // Cleared before backToGame(): should the pop-up report both finished and closed, the second
  // report stops at the check above.
  isShowingBinding = false;
  backToGame();
}

void VelnorRegist2Controller::backToGame() {
  // The login card is held weakly, so one that is already gone is skipped. Without isAutoClose
  // this screen's own stack stays up, and closing it is left to others.
  if (args.fromAlertLogin)
    if (auto card = args.alertLogin.lock()) card->dismissViewControllerAnimated(false);
  if (args.isAutoClose && navigationController()) navigationController()->dismissViewControllerAnimated(false);
  // The screens are dismissed first, then the game gets the login result, and the floating menu
  // follows.
  if (delegate) delegate->velnorSDK_LoginBack(true, passId, accountName, token, this);
  showMenu();
}
