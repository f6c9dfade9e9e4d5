#include "account_kit/VelnorSdk.h"

#include <cstdlib>

#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorLoger.h"
#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorUtil.h"
#include "gx/platform/GxLog.h"

namespace {

VelnorSdkConfig& config() { return VelnorSdkConfig::defaultSdkConfig(); }
VelnorPresenter& presenter() { return VelnorPresenter::shared(); }

}  // namespace

VelnorSdk& VelnorSdk::shareVelnorSdk() {
  static VelnorSdk* sdk = new VelnorSdk;
  return *sdk;
}

void VelnorSdk::velnorSDK_Init(const std::string& gameId, const std::string& appKey,
                               const std::string& adverInfo, const std::string& gameMark,
                               const std::string& remark) {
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
  // The user centre starts its login without a delegate: the game's stays.
  if (delegate) m_delegate = delegate;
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
  if (m_isPlayAni && !VelnorUtil::getIsAutoLogin()) {
    if (presenter().playLogoAnimation(this)) return;
    m_isPlayAni = false;
  }
  if (!m_ignoreAutoLogin && VelnorUtil::getIsAutoLogin() && !VelnorUtil::getToken().empty()) {
    const std::string account = VelnorUtil::getLoginAccount();
    const std::string password = VelnorUtil::getPassword();
    if (!account.empty() && !password.empty()) {
      VelnorHttpMgr& http = VelnorHttpMgr::sharedVelnorHttpMgr();
      if (!VelnorUtil::hasHandshakeKeys())
        http.velnorSDK_PhoneInit(this);
      else
        http.velnorSDK_PhoneLogin(account, password, this);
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
  screen.isPlayAni = m_isPlayAni;
  screen.isAutoClose = m_isAutoClose;
  if (presenter().presentLogin(screen)) return;
  // No login screen here: the game hears that the login failed and goes on.
  if (m_delegate) m_delegate->velnorSDK_LoginBack(false, "", "", "", nullptr);
}

void VelnorSdk::velnorSDK_Logout() { VelnorUtil::logout(); }

void VelnorSdk::velnorSDK_Regist(VelnorSdkDelegate* delegate, const std::string& /*background*/,
                                 bool isAutoClose) {
  if (!config().initOk) {
    showAlert("未初始化游戏参数，无法注册");
    return;
  }
  if (!presenter().presentRegister(delegate, isAutoClose) && delegate)
    delegate->velnorSDK_BackGame(false);
}

void VelnorSdk::velnorSDK_Pay(const std::string& account, const std::string& areaId,
                              const std::string& payRemark, VelnorSdkDelegate* delegate) {
  const std::string& gameId = config().gameId;
  const std::string url = gameId.empty() || std::atoi(gameId.c_str()) == 0
                              ? std::string()
                              : VelnorUtil::buildPayUrl(gameId, account, areaId, payRemark);
  if (url.empty()) {
    showAlert("参数错误，无法充值");
    return;
  }
  if (!presenter().presentPay(delegate, url) && delegate) delegate->velnorSDK_PayFinish();
}

void VelnorSdk::velnorSDK_OpenUrl(const std::string& url, VelnorSdkDelegate* delegate) {
  if (!presenter().presentWeb(delegate, url) && delegate) delegate->velnorSDK_OpenUrlFinish();
}

void VelnorSdk::velnorSDK_PlayLogoAnimation(VelnorSdkDelegate* delegate) {
  if (!presenter().playLogoAnimation(delegate) && delegate)
    delegate->velnorSDK_PlayLogoAnimationFinish();
}

void VelnorSdk::velnorSDK_Update(VelnorSdkDelegate* delegate, const std::string& appVersion) {
  VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneUpdate(appVersion, delegate);
}

void VelnorSdk::velnorSDK_PlayLogoAnimationFinish() {
  if (!m_isPlayAni) return;
  m_isPlayAni = false;
  goLogin();
}

void VelnorSdk::velnorSDK_HttpRequestFinish(int action, bool success, const std::string& result,
                                            const VelnorInfo& info) {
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
    goLogin();
  }
}

void VelnorSdk::showCustomLoading(const std::string& text) { presenter().showCustomLoading(text); }

void VelnorSdk::showAlert(const std::string& text) { presenter().showAlert("", text, {"确定"}, nullptr); }
