/*
 * Turns the host game's calls into stored settings, kit screens, menu changes and service
 * requests. A login keeps its options in members because it can pause for the logo animation and
 * for a key handshake; goLogin is entered again after either and picks the next step from that
 * state. Replies to a silent login arrive through a SilentLogin object, whose existence also marks
 * the login as pending. Login and registration need a successful initialisation first. Where a
 * screen asked for by the game cannot be shown, its delegate is called at once so that the game
 * does not wait for it.
 */
#include "account_kit/VelnorSdk.h"

#include <cstdlib>

#include "account_kit/VelnorFloatingMenu.h"
#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorLoger.h"
#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorQQwb.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorShareDelegates.h"
#include "account_kit/VelnorSinawb.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/VelnorVendorKits.h"
#include "account_kit/VelnorWeixin.h"
#include "gx/platform/GxLog.h"

namespace {

VelnorSdkConfig& config() { return VelnorSdkConfig::defaultSdkConfig(); }
VelnorPresenter& presenter() { return VelnorPresenter::shared(); }

// Identifies the sheet opened by velnorSDK_Share, so that actionSheetClicked can leave another
// sheet's taps alone.
constexpr int kShareSheetTag = 112;

// The payment page's address, or empty when the game id is missing or 0.
std::string PayUrl(const std::string& account, const std::string& areaId, const std::string& payRemark) {
  const std::string& gameId = config().gameId;
  // atoi gives 0 for text that does not begin with a number, so "abc" is refused like "0", while
  // "12ab" counts as 12 and passes.
  if (gameId.empty() || std::atoi(gameId.c_str()) == 0) return "";
  return VelnorUtil::buildPayUrl(gameId, account, areaId, payRemark);
}

}  // namespace

VelnorSdk& VelnorSdk::shareVelnorSdk() {
  // Held through a pointer and not deleted here, so no destructor runs for it at program exit,
  // when other statics may already be gone.
  static VelnorSdk* sdk = new VelnorSdk;
  return *sdk;
}

void VelnorSdk::velnorSDK_Init(const std::string& gameId, const std::string& appKey,
                               const std::string& adverInfo, const std::string& gameMark,
                               const std::string& remark) {
  // The check comes before anything is stored, so a refused call changes no setting and an earlier
  // successful initialisation stays in force.
  if (appKey.size() < 16) {
    gx::GxLog("account kit: not initialised: the app key has fewer than 16 characters");
    return;
  }
  config().gameId = gameId;
  config().appKey = appKey;
  config().gameMark = gameMark;
  config().remark = remark;
  config().adverInfo = adverInfo.empty() ? "rw" : adverInfo;
  config().initOk = true;
  velnorSDK_SetScreenStatus(0, false);
  velnorSDK_AdMonitor(false);
}

void VelnorSdk::velnorSDK_SetScreenStatus(int screenStatus, bool isDispStatusbar) {
  VelnorLoger::log("%s, screenStatus=%d", __func__, screenStatus);
  config().screenStatus = screenStatus;
  config().isDispStatusbar = isDispStatusbar;
  // The presenter asks whether the bar is hidden, the opposite of the stored flag.
  presenter().setStatusBarHidden(!isDispStatusbar);
}

void VelnorSdk::velnorSDK_SetDebugMode(bool debug) { config().debug = debug; }

void VelnorSdk::velnorSDK_AdMonitor(bool open) { VelnorUtil::saveOpenAdMonitor(open); }

void VelnorSdk::velnorSDK_Login(VelnorSdkDelegate* delegate, bool isPlayAni,
                                const std::string& logoImage, const std::string& background,
                                bool isAlertLogin, bool isShowBack, bool isAutoClose,
                                bool ignoreAutoLogin) {
  if (!config().initOk) {
    showAlert("未初始化游戏参数，无法登陆");
    return;
  }
  // One sign-in at a time: its reply answers the login already asked for.
  if (m_silentLogin) return;
  // Reached only by an accepted login, so a refused one leaves the menu and the pending login's
  // options untouched.
  foldAndHideMenu();
  // Kept as given, also when empty: the user centre's login has no delegate,
  // and later callbacks reach nobody until the game logs in with its own.
  m_delegate = delegate;
  m_isAlertLogin = isAlertLogin;
  m_ignoreAutoLogin = ignoreAutoLogin;
  m_isShowBack = isShowBack;
  m_isPlayAni = isPlayAni;
  m_isAutoClose = isAutoClose;
  m_logoImage = logoImage;
  m_bgImage = background;
  goLogin();
}

void VelnorSdk::goLogin() {
  // This object is the animation's delegate: velnorSDK_PlayLogoAnimationFinish clears m_isPlayAni
  // and enters goLogin again. Without that clearing the animation would start over each time.
  // Where it cannot play, the flag is cleared here and the login goes straight on.
  if (m_isPlayAni && !VelnorUtil::getIsAutoLogin()) {
    if (presenter().playLogoAnimation(this)) return;
    m_isPlayAni = false;
  }
  // The silent login needs the auto-login setting, a token, an account and a password together; if
  // one is missing, control falls through to the login screen.
  if (!m_ignoreAutoLogin && VelnorUtil::getIsAutoLogin() && !VelnorUtil::getToken().empty()) {
    const std::string account = VelnorUtil::getLoginAccount();
    const std::string password = VelnorUtil::getPassword();
    if (!account.empty() && !password.empty()) {
      VelnorHttpMgr& http = VelnorHttpMgr::sharedVelnorHttpMgr();
      // Created before the request because it is the request's receiver and holds off further
      // logins. After a handshake this line runs a second time and makes a new receiver, the first
      // having been moved out by silentLoginFinished.
      m_silentLogin = std::make_unique<SilentLogin>(*this);
      // The handshake first when a key is missing; with both keys there the
      // login itself goes out, so that a reply always comes.
      if (!http.velnorSDK_PhoneInit(m_silentLogin.get()))
        http.velnorSDK_PhoneLogin(account, password, m_silentLogin.get());
      return;
    }
  }
  showLoginScreen();
}

void VelnorSdk::showLoginScreen() {
  SVelnorLoginScreen screen;
  screen.isAlertLogin = m_isAlertLogin;
  screen.delegate = m_delegate;
  screen.isShowBack = m_isShowBack;
  // Still true here only when auto-login was on as goLogin checked it, since the animation is
  // skipped then and the flag kept. With auto-login off it has already been cleared.
  screen.isPlayAni = m_isPlayAni;
  screen.isAutoClose = m_isAutoClose;
  screen.logoImage = m_logoImage;
  screen.bgImage = m_bgImage;
  if (presenter().presentLogin(screen)) return;
  // No login screen here: the game hears that the login failed and goes on.
  if (m_delegate) m_delegate->velnorSDK_LoginBack(false, "", "", "", nullptr);
}

void VelnorSdk::velnorSDK_Logout() {
  VelnorUtil::logout();
  // Besides dropping the pending login, this lets velnorSDK_Login start again, which it refuses
  // while the pointer is set.
  m_silentLogin.reset();
  m_delegate = nullptr;
}

void VelnorSdk::velnorSDK_Regist(VelnorSdkDelegate* delegate, const std::string& background,
                                 bool isAutoClose) {
  if (!config().initOk) {
    showAlert("未初始化游戏参数，无法注册");
    return;
  }
  foldAndHideMenu();
  // The delegate goes to the registration screen only; m_delegate, which login replies use, keeps
  // its value.
  if (!presenter().presentRegister(delegate, background, isAutoClose) && delegate)
    delegate->velnorSDK_BackGame(false);
}

void VelnorSdk::velnorSDK_Pay(const std::string& account, const std::string& areaId,
                              const std::string& payRemark, VelnorSdkDelegate* delegate) {
  const std::string url = PayUrl(account, areaId, payRemark);
  // Tested before the menu is folded, so a refused payment leaves the menu as it was. The delegate
  // is not called in that case.
  if (url.empty()) {
    showAlert("参数错误，无法充值");
    return;
  }
  foldAndHideMenu();
  // velnorSDK_PayFinish carries no result, so hearing it does not show that a payment was made.
  if (!presenter().presentPay(delegate, url) && delegate) delegate->velnorSDK_PayFinish();
}

void VelnorSdk::velnorSDK_OpenUrl(const std::string& url, VelnorSdkDelegate* delegate) {
  foldAndHideMenu();
  if (!presenter().presentWeb(delegate, url) && delegate) delegate->velnorSDK_OpenUrlFinish();
}

void VelnorSdk::velnorSDK_PlayLogoAnimation(VelnorSdkDelegate* delegate) {
  foldAndHideMenu();
  // The caller's delegate hears the end instead of this object, so no login follows this
  // animation.
  if (!presenter().playLogoAnimation(delegate) && delegate)
    delegate->velnorSDK_PlayLogoAnimationFinish();
}

void VelnorSdk::velnorSDK_Update(VelnorSdkDelegate* delegate, const std::string& appVersion) {
  VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneUpdate(appVersion, delegate);
}

void VelnorSdk::velnorSDK_Share(VelnorShareSource* from, const std::string& content,
                                const std::string& image, bool showImage, bool showEditPage,
                                const std::string& background) {
  foldAndHideMenu();
  // Kept in members because the choice comes later through the sheet's callback; another share
  // before the tap replaces these values. The source is a plain pointer and must still be alive
  // when a service is chosen.
  m_shareFrom = from;
  m_shareText = content;
  m_shareImage = image;
  m_isShowImage = showImage;
  m_showEditPage = showEditPage;
  m_shareBackground = background;
  // The order of the titles fixes the index that actionSheetClicked switches on, so moving or
  // adding one means changing that switch as well.
  presenter().showActionSheet("选择分享方式", "取消",
                              {"分享给微信好友", "分享到微信朋友圈", "通过新浪微博分享",
                               "通过腾讯微博分享", "通过短信分享"},
                              kShareSheetTag, [this](int tag, int index) { actionSheetClicked(tag, index); });
}

void VelnorSdk::actionSheetClicked(int tag, int index) {
  if (tag != kShareSheetTag) return;
  switch (index) {
    case 0:
    case 1:
      // The second argument is true for index 1, the friend circle, and false for a friend. Only
      // the text goes to WeChat; the image is not passed.
      VelnorWeixin::sharedVelnorWeixin().velnorSDK_SendTextContent(m_shareText, index == 1, m_shareFrom);
      break;
    case 2:
      VelnorSinawb::sharedVelnorSinawb().velnorSDK_SinaWeiboShare(
          m_shareText, m_shareImage, m_isShowImage, m_showEditPage, m_shareBackground, m_shareFrom);
      break;
    case 3:
      VelnorQQwb::sharedVelnorQQwb().velnorSDK_TXWeiboShare(
          m_shareText, m_shareImage, m_isShowImage, m_showEditPage, m_shareBackground, m_shareFrom);
      break;
    case 4:
      sendTextMessage();
      break;
    default:  // the cancel button
      break;
  }
}

void VelnorSdk::sendTextMessage() {
  VelnorVendorKits& kits = VelnorVendorKits::shared();
  switch (kits.messageComposer()) {
    case VelnorVendorKits::kNoComposer:
      showAlert("iOS版本过低，iOS4.0以上才支持程序内发送短信");
      return;
    case VelnorVendorKits::kCannotSendText:
      showAlert("设备没有短信功能");
      return;
    case VelnorVendorKits::kComposerReady:
      break;
  }
  // Results other than cancelled and sent are reported as a failure. The player sees the outcome
  // in an alert, and m_shareFrom is not called.
  kits.presentMessageComposer(m_shareText, [this](VelnorVendorKits::EComposerResult result) {
    showAlert(result == VelnorVendorKits::kComposeCancelled ? "短信发送取消"
              : result == VelnorVendorKits::kComposeSent    ? "短信发送成功"
                                                            : "短信发送失败");
  });
}

void VelnorSdk::velnorSDK_ShowMenu(const std::string& account, int location, const std::string& areaId,
                                   const std::string& payRemark, VelnorSdkDelegate* delegate) {
  // Replaces the login's delegate, so the reply to a silent login still pending goes to this one.
  m_delegate = delegate;
  config().showMenu = true;
  config().account = account;
  config().menuLocation = location;
  config().areaId = areaId;
  config().payRemark = payRemark;
  VelnorFloatingMenu::shared().show();
}

void VelnorSdk::velnorSDK_HiddenMenu() { VelnorFloatingMenu::shared().hide(); }

void VelnorSdk::foldAndHideMenu() {
  VelnorFloatingMenu::shared().foldMenu();
  velnorSDK_HiddenMenu();
}

void VelnorSdk::velnorSDK_MenuGameCenter() { initTabBar(0); }
void VelnorSdk::velnorSDK_MenuBBS() { initTabBar(1); }
void VelnorSdk::velnorSDK_MenuPersonalCenter() { initTabBar(2); }
void VelnorSdk::velnorSDK_MenuPay() { initTabBar(3); }
void VelnorSdk::velnorSDK_MenuService() { initTabBar(4); }

void VelnorSdk::initTabBar(int tab) {
  foldAndHideMenu();
  std::string payUrl;
  // The payment address needs both the area and the remark; without them the user centre opens
  // with an empty address. With both set, a missing or 0 game id ends the call with an alert,
  // whichever tab was asked for.
  if (!config().areaId.empty() && !config().payRemark.empty()) {
    payUrl = PayUrl(config().account, config().areaId, config().payRemark);
    if (payUrl.empty()) {
      showAlert("参数错误，无法充值");
      return;
    }
  }
  if (!presenter().presentUserCentre(m_delegate, tab, payUrl))
    VelnorLoger::log("%s: no user centre on this platform", __func__);
}

void VelnorSdk::velnorSDK_PlayLogoAnimationFinish() {
  // Ignores a finish that no login is waiting for, such as a second one after the flag was
  // cleared.
  if (!m_isPlayAni) return;
  m_isPlayAni = false;
  goLogin();
}

void VelnorSdk::SilentLogin::velnorSDK_HttpRequestFinish(int action, bool success, const std::string& result,
                                                         const VelnorInfo& info) {
  m_sdk.silentLoginFinished(action, success, result, info);
}

void VelnorSdk::silentLoginFinished(int action, bool success, const std::string& result,
                                    const VelnorInfo& info) {
  // The reply ends the pending login; the receiver goes once it has answered.
  const std::unique_ptr<SilentLogin> finished = std::move(m_silentLogin);
  // m_silentLogin is already empty here, so the game may start another login from inside its
  // callback and goLogin can create a new receiver.
  if (!success) {
    // The silent login failed (keys, password or network): show why and let the
    // player sign in on the login screen.
    showCustomLoading(result);
    showLoginScreen();
    return;
  }
  if (action == VelnorHttpMgr::kPhoneLogin) {
    if (m_delegate)
      m_delegate->velnorSDK_LoginBack(true, VelnorJson::text(info, "id"),
                                      VelnorJson::text(info, "name"),
                                      VelnorJson::text(info, "token"), nullptr);
  } else if (action == VelnorHttpMgr::kPhoneInit) {
    // A handshake only supplies the keys. Entering goLogin again reads the saved account afresh
    // and, with the keys there, sends the login itself.
    goLogin();
  }
}

void VelnorSdk::showCustomLoading(const std::string& text) { presenter().showCustomLoading(text); }

void VelnorSdk::showAlert(const std::string& text) { presenter().showAlert("", text, {"确定"}, nullptr); }
