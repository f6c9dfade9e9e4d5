/*
 * Runs a login panel from creation to removal without a screen controller of its own. Button
 * actions check and send requests through VelnorLoginRequest and VelnorHttpMgr, and the replies
 * come back to velnorSDK_HttpRequestFinish, which ends the busy state and either shows an alert or
 * reports the login and starts the fall. Register and find-password open separate navigation
 * stacks over the panel. The game's delegate is shared by all panels, while the host owns each
 * panel through a shared_ptr, which the weak references taken here rely on.
 */
#include "account_kit/screens/VelnorLoginView.h"

#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorLoger.h"
#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorTimer.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/screens/VelnorFindPasswordController.h"
#include "account_kit/screens/VelnorLoginInput.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "account_kit/screens/VelnorRegistrationScreens.h"

namespace {

// The game's delegate handed to showIn, for every panel.
VelnorSdkDelegate* g_sdkDelegate = nullptr;

}  // namespace

std::shared_ptr<VelnorLoginView> VelnorLoginView::showInView(const SVelnorHostView& host,
                                                             const std::string& title,
                                                             const std::string& message,
                                                             const std::string& confirmButtonTitle,
                                                             const std::string& cancelButtonTitle) {
  // The constructor takes the cancel text before the confirm text, the reverse of this method's
  // parameters.
  return std::make_shared<VelnorLoginView>(host, title, message, cancelButtonTitle, confirmButtonTitle);
}

std::shared_ptr<VelnorLoginView> VelnorLoginView::showIn(const SVelnorHostView& host,
                                                         VelnorSdkDelegate* delegate) {
  // Panels read this pointer when they act, so a later showIn also changes the delegate of panels
  // already open.
  g_sdkDelegate = delegate;
  return showInView(host, "", "", "", "");
}

// Fills the fields and ticks from the stored login and parks the panel out of sight: on a host 320
// wide it starts at x 20 and spans y -260 to -40. With no login counted yet both ticks start set,
// but only in the members; storage changes on a tick action or a login.
VelnorLoginView::VelnorLoginView(const SVelnorHostView& host, std::string title, std::string message,
                                 std::string cancelButtonTitle, std::string confirmButtonTitle)
    : m_host(host),
      m_title(std::move(title)),
      m_message(std::move(message)),
      m_cancelTitle(std::move(cancelButtonTitle)),
      m_confirmTitle(std::move(confirmButtonTitle)) {
  isRememberPassword = VelnorUtil::getIsSavePassword();
  isAutoLogin = VelnorUtil::getIsAutoLogin();
  if (VelnorUtil::getLoginTimes() < 1) isRememberPassword = isAutoLogin = true;
  // Above the host, for the slide in.
  frame = {(m_host.width - kWidth) / 2, -260, kWidth, 220};
  closeButtonFrame = {frame.x, frame.y, 44, 44};
  nameTF = {VelnorUtil::getLoginAccount(), "通行证账号", 11, false, VelnorTextField::kReturnDefault,
            false, {10, 20, 150, 30}};
  passwordTF = {VelnorUtil::getPassword(), "通行证密码", 21, true, VelnorTextField::kReturnDone, false,
                {10, 60, 150, 30}};
  ddList.delegate = this;
  ddList.hangUnder(nameTF.frame, 0);
}

VelnorLoginView::~VelnorLoginView() {
  // The timer's block holds a plain pointer to this panel, so it must not fire after the panel is
  // gone.
  if (m_fallTimer) m_fallTimer->invalidate();
}

void VelnorLoginView::show() {
  m_shown = true;
  layout();
}

// On a 320 by 480 host the panel lands at (20, 145) and the close button at (0, 125), overlapping
// the corner. The field frames are relative to the panel, so the list hangs at the same offset
// wherever the panel is.
void VelnorLoginView::layout() {
  frame = {(m_host.width - kWidth) / 2, (m_host.height - kHeight) / 2, kWidth, kHeight};
  closeButtonFrame = {frame.x - 20, frame.y - 20, 44, 44};
  handshakeIfNeeded();
  ddList.hangUnder(nameTF.frame, 0);
}

void VelnorLoginView::handleCancel(std::function<void()> cancel, std::function<void()> confirm) {
  m_cancel = std::move(cancel);
  m_confirm = std::move(confirm);
}

void VelnorLoginView::handleRegister(std::function<void()> regist, std::function<void()> findPassword) {
  m_register = std::move(regist);
  m_findPassword = std::move(findPassword);
}

// Type 0 adds a half turn about x with perspective; other types only spin about z, by -130
// degrees. The drop equals the host's full height, so a centred panel ends below the bottom edge.
SVelnorFallAway VelnorLoginView::fallAwayTransform() const {
  const bool flip = TLAnimationType == 0;
  return {flip ? 3.14159265f : 0.0f, -2.268928f, m_host.height, flip ? -0.0045f : 0.0f};
}

void VelnorLoginView::executeCompletionBlock(int senderTag) {
  // A second close or cancel during the fall is ignored, so the first sender's tag decides which
  // block runs, and it runs once.
  if (m_falling || m_removed) return;
  m_falling = true;
  m_fallTimer = VelnorTimer::scheduledTimer(kFallSeconds, false, [this, senderTag] {
    // The block may drop the host's last reference to the panel.
    std::shared_ptr<VelnorLoginView> keep = weak_from_this().lock();
    // The block runs while the panel is still over the host; then the host
    // takes touches again and the panel goes.
    if (senderTag == kCancelTag && m_cancel)
      m_cancel();
    else if (senderTag == kConfirmTag && m_confirm)
      m_confirm();
    // These writes come after the host's block, which is why the reference taken above must last
    // to the end of the timer block.
    m_falling = false;
    m_removed = true;
  });
}

std::string VelnorLoginView::rememberPasswordImage() const {
  return VelnorBaseController::tickImage(isRememberPassword);
}

std::string VelnorLoginView::autoLoginImage() const {
  return VelnorBaseController::tickImage(isAutoLogin);
}

void VelnorLoginView::rememberPasswordAction() {
  isRememberPassword = !isRememberPassword;
  VelnorUtil::saveIsSavePassword(isRememberPassword);
}

void VelnorLoginView::autoLoginAction() {
  isAutoLogin = !isAutoLogin;
  VelnorUtil::saveIsAutoLogin(isAutoLogin);
}

void VelnorLoginView::hidenKeyboard() {
  nameTF.resignFirstResponder();
  passwordTF.resignFirstResponder();
}

void VelnorLoginView::textFieldDidBeginEditing(VelnorTextField& field) {
  // Both fields give up the keyboard first, so that at most one is first responder.
  hidenKeyboard();
  field.becomeFirstResponder();
}

void VelnorLoginView::textFieldDidChange(VelnorTextField& field) {
  // The focus test keeps text set by code, as in passValue, from opening the list again.
  if (&field == &nameTF && nameTF.isFirstResponder) ddList.showMatches(nameTF.text);
}

void VelnorLoginView::nextOnKeyboard(VelnorTextField& field) {
  field.resignFirstResponder();
  if (&field == &nameTF) passwordTF.becomeFirstResponder();
}

// The entry's single flag drives both ticks. They are not stored here; loginAction stores them
// when the login is sent.
void VelnorLoginView::passValue(const std::string& name, const std::string& password, bool flag) {
  if (name.empty()) return;
  ddList.setShown(false);
  nameTF.resignFirstResponder();
  nameTF.text = name;
  passwordTF.text = password;
  isRememberPassword = isAutoLogin = flag;
}

void VelnorLoginView::startBusy() {
  userInteractionEnabled = false;
  indicatorAnimating = true;
}

void VelnorLoginView::endBusy() {
  indicatorAnimating = false;
  userInteractionEnabled = true;
}

// Whether or not a request is out, as the panel is laid out.
void VelnorLoginView::handshakeIfNeeded() {
  // Busy starts only if a request went out: endBusy is called from the reply alone, so without one
  // the panel would stay locked.
  if (!VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneInit(this)) return;
  startBusy();
}

void VelnorLoginView::loginAction() {
  hidenKeyboard();
  if (!VelnorLoginRequest::check(nameTF.text, passwordTF.text)) return;
  // Stored as the login goes out.
  VelnorLoginInput::storeTyped({nameTF.text, passwordTF.text, isAutoLogin, isRememberPassword});
  // Each login the player sends may trigger one new key fetch.
  m_keysRenewed = false;
  startBusy();
  m_login.send(nameTF.text, passwordTF.text, this);
}

// Takes the replies to both the handshake and the login. A failure shows its text, and a failed
// login may also renew the keys, but the login is not sent again: the player has to press the
// button once more.
void VelnorLoginView::velnorSDK_HttpRequestFinish(int action, bool success, const std::string& result,
                                                  const VelnorInfo& info) {
  endBusy();
  if (!success) {
    VelnorPresenter::shared().showAlert("", result, {"确定"}, nullptr);
    // Expired keys are fetched again, once for the player's request.
    const bool expired = VelnorJson::text(info, "status") == "417" || !VelnorUtil::hasHandshakeKeys();
    // A failed handshake never starts another one, which would otherwise loop for as long as the
    // service refuses.
    if (action != VelnorHttpMgr::kPhoneInit && expired && !m_keysRenewed) {
      m_keysRenewed = true;
      handshakeIfNeeded();
    }
    return;
  }
  if (action == VelnorHttpMgr::kPhoneInit) {
    VelnorLoger::log("初始化成功");
    return;
  }
  if (action != VelnorHttpMgr::kPhoneLogin) return;
  // A register or find-password stack may still lie over the panel, so it is taken down first.
  if (auto presented = m_presented.lock()) presented->dismissViewControllerAnimated(true);
  // Uses saveEntry instead of accepted because accepted would raise the login count at once, and
  // here that comes last.
  m_login.saveEntry(isAutoLogin, isRememberPassword);
  VelnorLoginRequest::report(g_sdkDelegate, info, nullptr);
  executeCompletionBlock(kCloseTag);
  // Counted once the game has heard of it and the panel falls away.
  VelnorUtil::loginTimesPlus();
}

void VelnorLoginView::present(std::shared_ptr<VelnorNavigationController> navigation) {
  // Only a stack that was really shown is remembered, and weakly: the navigation controller's list
  // of stacks on view keeps it alive, so one already closed leaves nothing to dismiss.
  if (VelnorNavigationController::present(navigation, true)) m_presented = navigation;
}

void VelnorLoginView::registerAction() {
  hidenKeyboard();
  const VelnorSdkConfig& config = VelnorSdkConfig::defaultSdkConfig();
  SVelnorRegistration args;
  args.delegate = g_sdkDelegate;
  args.isAutoClose = true;
  // A weak reference, so an open registration screen does not keep a removed panel alive.
  args.loginView = weak_from_this();
  args.gameMark = config.gameMark;
  args.remark = config.remark;
  if (auto screen = VelnorRegistrationScreens::makeRegist(args))
    present(std::make_shared<VelnorNavigationController>(screen));
}

void VelnorLoginView::findAction() {
  auto find = std::make_shared<VelnorFindPasswordController>();
  find->delegate = g_sdkDelegate;
  find->isPresent = true;
  present(std::make_shared<VelnorNavigationController>(find));
}
