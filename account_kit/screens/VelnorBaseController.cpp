/*
 * Holds the state and behaviour the kit's screens share. The navigation controller drives
 * appearance and size changes, which call hooks that subclasses override. Requests follow one
 * cycle: beginRequest or sendHandshake blocks input and sets isRequesting, and the reply handler
 * must reach endRequest, directly or through endRequestFailed, to release both. Indicators are
 * plain state that the view reads.
 */
#include "account_kit/screens/VelnorBaseController.h"

#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorSdk.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorSdkDelegate.h"
#include "account_kit/VelnorTimer.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/screens/VelnorNavigationController.h"

VelnorBaseController::VelnorBaseController(std::string className) : m_className(std::move(className)) {}

// The timer's callback captures this, so it must not fire once the screen is gone.
VelnorBaseController::~VelnorBaseController() {
  if (m_infoTimer) m_infoTimer->invalidate();
}

std::string VelnorBaseController::bundle(const std::string& name) { return "VelnorSdkRes.bundle/" + name; }

// m_loaded is set before the hook runs, so a nested appear cannot load the screen twice.
void VelnorBaseController::appear() {
  if (!m_loaded) {
    m_loaded = true;
    viewDidLoad();
  }
  viewWillAppear();
}

void VelnorBaseController::rotateToSize(float width, float height) {
  // An unchanged size skips all the steps, so a repeated report causes no new layout.
  if (width == m_viewWidth && height == m_viewHeight) return;
  // This step still sees the old size, while the two after the assignment see the new one. Going
  // from 320 × 480 to 480 × 320, willRotate lays out for 320 and the others for 480.
  willRotate();
  m_viewWidth = width;
  m_viewHeight = height;
  willAnimateRotation();
  didRotate();
}

void VelnorBaseController::willRotate() {
  showNavgationBarBg();
  layoutForRotation();
}

void VelnorBaseController::willAnimateRotation() {
  showNavgationBarBg();
  layoutForRotation();
}

void VelnorBaseController::didRotate() {
  showNavgationBarBg();
  showBackButton(true);
  layoutForRotation();
}

void VelnorBaseController::showBackButton(bool show) {
  if (!show) return;
  const bool wide = m_viewWidth > 320;
  m_backButton = {true, wide ? 72.0f : 74.0f, wide ? 30.0f : 38.0f, bundle("velnorSDK_game_center_back")};
}

void VelnorBaseController::backAction(bool value) {
  if (m_navigation) m_navigation->dismissViewControllerAnimated(false);
  if (delegate) delegate->velnorSDK_BackGame(value);
  showMenu();
}

void VelnorBaseController::popOrDismiss(bool dismiss) {
  if (!m_navigation) return;
  if (dismiss)
    m_navigation->dismissViewControllerAnimated(true);
  else
    m_navigation->popViewControllerAnimated(true);
}

void VelnorBaseController::showMenu() {
  const VelnorSdkConfig& config = VelnorSdkConfig::defaultSdkConfig();
  if (!config.showMenu) return;
  VelnorSdk::shareVelnorSdk().velnorSDK_ShowMenu(config.account, config.menuLocation, config.areaId,
                                                 config.payRemark, delegate);
}

void VelnorBaseController::showAlert(const std::string& text) {
  VelnorPresenter::shared().showAlert("", text, {"确定"}, nullptr);
}

void VelnorBaseController::showLoading(const std::string& text) {
  m_loadingShown = true;
  m_loadingText = text;
}

void VelnorBaseController::hiddenLoading() {
  m_loadingShown = false;
  m_loadingText.clear();
}

void VelnorBaseController::showLoadingInWindow() {
  // An indicator that is only hidden is reused with its first size and text; the window is
  // measured again only after hudWasHidden released it.
  if (!m_loadingView) {
    const SVelnorKeyWindow window = VelnorPresenter::shared().keyWindow();
    m_loadingView = std::make_unique<SProgressView>();
    m_loadingView->width = window.width;
    m_loadingView->height = window.height;
    m_loadingView->text = "请稍后...";
  }
  m_loadingView->shown = true;
}

void VelnorBaseController::hiddenLoadingInWindow() {
  if (m_loadingView) m_loadingView->shown = false;
}

void VelnorBaseController::hudWasHidden() { m_loadingView.reset(); }

void VelnorBaseController::showCustomLoading(const std::string& text) {
  m_infoShown = true;
  m_infoText = text;
  // Without this, the older timer would hide the newer text early. With texts at 0 s and 1.5 s,
  // the box goes at 3.5 s, not at 2 s.
  if (m_infoTimer) m_infoTimer->invalidate();
  m_infoTimer = VelnorTimer::scheduledTimer(kInfoSeconds, false, [this] { m_infoShown = false; });
}

void VelnorBaseController::beginRequest(const std::string& text) {
  showLoading(text);
  userInteractionEnabled = false;
  isRequesting = true;
}

void VelnorBaseController::endRequest() {
  hiddenLoading();
  userInteractionEnabled = true;
  isRequesting = false;
}

bool VelnorBaseController::endRequestFailed(bool success, const std::string& result, EFailureShown shown) {
  // The request ends on success too, so callers need no endRequest of their own.
  endRequest();
  if (success) return false;
  if (shown == kFailureAlert)
    showAlert(result);
  else
    showCustomLoading(result);
  return true;
}

bool VelnorBaseController::handshakeIfNeeded(const std::string& loadingText) {
  return !isRequesting && sendHandshake(loadingText);
}

bool VelnorBaseController::sendHandshake(const std::string& loadingText) {
  // Nothing is blocked until the handshake has gone out; otherwise no reply would come to unblock
  // the screen.
  if (!VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneInit(this)) return false;
  showLoading(loadingText);
  userInteractionEnabled = false;
  isRequesting = true;
  return true;
}

// Call it after endRequest: while isRequesting is set, handshakeIfNeeded refuses. Status 417 leads
// to a handshake even with keys present, whereas another status does so only when keys are
// missing.
bool VelnorBaseController::renewKeysAfter(int action, const VelnorInfo& info) {
  if (action == VelnorHttpMgr::kPhoneInit) return false;
  // A 417 reply has already replaced the keys; keys that are missing for any
  // other reason are fetched as well.
  if (VelnorJson::text(info, "status") != "417" && VelnorUtil::hasHandshakeKeys()) return false;
  return handshakeIfNeeded("");
}
