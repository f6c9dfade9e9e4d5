/*
 * Drives the vendor kits' Tencent Weibo engine through one process-wide object that signs in,
 * signs out and posts. Calls that start engine work put their receiver in the shared delegate
 * field, and the answer goes to whoever is in that field when it arrives, so a later call
 * redirects an earlier one's answer. Where the engine will not start, the same answer function
 * runs at once with a failure.
 */
#include "account_kit/VelnorQQwb.h"

#include "account_kit/VelnorLoger.h"
#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorShareDelegates.h"
#include "account_kit/VelnorVendorKits.h"

VelnorQQwb& VelnorQQwb::sharedVelnorQQwb() {
  static VelnorQQwb qqwb;
  return qqwb;
}

void VelnorQQwb::velnorSDK_Init(const std::string& appKey, const std::string& secret,
                                const std::string& redirectUrl) {
  VelnorVendorKits::shared().tencentWeiboCreateEngine(appKey, secret, redirectUrl);
}

std::string VelnorQQwb::velnorSDK_TXAccessToken() const {
  return VelnorVendorKits::shared().tencentWeiboSession().accessToken;
}

double VelnorQQwb::velnorSDK_TXExpireTime() const {
  return VelnorVendorKits::shared().tencentWeiboSession().expireTime;
}

std::string VelnorQQwb::velnorSDK_TXOpenID() const {
  return VelnorVendorKits::shared().tencentWeiboSession().openId;
}

void VelnorQQwb::velnorSDK_Login(VelnorQQWeiboDelegate* receiver) {
  delegate = receiver;
  VelnorVendorKits& kits = VelnorVendorKits::shared();
  const auto answer = [this](int errorCode) {
    // Folds the engine's codes into the delegate's: 0 gives (true, 0), 101 gives (false, 1), and
    // another code, such as the -1 passed below, gives (false, 2).
    if (delegate) delegate->velnorSDK_TXLoginFinish(errorCode == 0, errorCode == 0 ? 0 : errorCode == 101 ? 1 : 2);
  };
  if (kits.tencentWeiboLoggedIn()) {
    answer(0);
  } else if (!kits.tencentWeiboLogin(answer)) {
    VelnorLoger::log("Tencent Weibo is not available on this platform");
    answer(-1);
  }
}

void VelnorQQwb::velnorSDK_Logout(VelnorQQWeiboDelegate* receiver) {
  delegate = receiver;
  const auto answer = [this](bool success) {
    if (delegate) delegate->velnorSDK_TXLogoutFinish(success);
  };
  if (!VelnorVendorKits::shared().tencentWeiboLogout(answer)) answer(false);
}

void VelnorQQwb::velnorSDK_TXWeiboShare(const std::string& text, const std::string& image, bool showImage,
                                        bool showEditPage, const std::string& background,
                                        VelnorQQWeiboDelegate* receiver) {
  if (showEditPage) {
    // This branch comes before the sign-in check, so the page can open without a sign-in. The page
    // gets the receiver directly and the delegate field keeps its value.
    if (!VelnorPresenter::shared().presentShareEditPage(text, image, showImage, background, receiver) && receiver)
      receiver->velnorSDK_TXShareFinish(false, 2);
    return;
  }
  VelnorVendorKits& kits = VelnorVendorKits::shared();
  if (!kits.tencentWeiboLoggedIn()) {
    // The receiver hears velnorSDK_TXLoginFinish here and no share result, so the share has to be
    // asked for again after signing in.
    velnorSDK_Login(receiver);
    return;
  }
  delegate = receiver;
  const auto answer = [this](bool success) {
    if (delegate) delegate->velnorSDK_TXShareFinish(success, success ? 0 : 2);
  };
  if (!kits.tencentWeiboPost(text, image, answer)) answer(false);
}
