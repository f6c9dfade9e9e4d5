/*
 * Runs sign-in, log-out, invitations and posts on Sina Weibo through the vendor kit and hands each
 * result to one stored receiver. The operations that take a receiver replace the delegate, so an
 * answer goes to the latest one; it is a plain pointer that must stay valid until the answer
 * comes. velnorSDK_Init loads the stored sign-in, while login and log-out change it in memory and
 * write it back through store(). Log-out and invitation answers both end in requestFinished, which
 * tells them apart by step.
 */
#include "account_kit/VelnorSinawb.h"

#include <cstdlib>

#include "account_kit/VelnorDefaults.h"
#include "account_kit/VelnorJson.h"
#include "account_kit/VelnorLoger.h"
#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/VelnorShareDelegates.h"
#include "account_kit/VelnorVendorKits.h"

namespace {

constexpr char kTokenKey[] = "velnorsdk_sinaweibo_accessToken";
constexpr char kExpiryKey[] = "velnorsdk_sinaweibo_expirationDate";
constexpr char kUserKey[] = "velnorsdk_sinaweibo_userID";
constexpr char kRequestInfo[] =
    "{\"SSO_From\":\"VelnorSinawb\",\"Other_Info_1\":123,\"Other_Info_2\":[\"obj1\",\"obj2\"],"
    "\"Other_Info_3\":{\"key1\":\"obj1\",\"key2\":\"obj2\"}}";

VelnorDefaults& defaults() { return VelnorDefaults::shared(); }

}  // namespace

VelnorSinawb& VelnorSinawb::sharedVelnorSinawb() {
  static VelnorSinawb sinawb;
  return sinawb;
}

void VelnorSinawb::velnorSDK_Init(const std::string& key, const std::string&, const std::string& redirectUrl) {
  appKey = key;
  redirectURI = redirectUrl;
  const std::string stored = defaults().stringForKey(kTokenKey);
  // store() writes the token encrypted. Without this install's password key the result is empty,
  // and an invitation then asks for a login first.
  accessToken = stored.empty() ? "" : VelnorUtil::decryptPassword(stored);
  const std::string expiry = defaults().stringForKey(kExpiryKey);
  expirationDate = expiry.empty() ? 0 : std::atof(expiry.c_str());
  userID = defaults().stringForKey(kUserKey);
  VelnorVendorKits::shared().sinaWeiboRegisterApp(appKey);
}

void VelnorSinawb::store() {
  if (accessToken.empty())
    defaults().removeObjectForKey(kTokenKey);
  else
    defaults().setString(kTokenKey, VelnorUtil::encryptPassword(accessToken));
  // Whole seconds are stored. An expiry of 0 becomes an empty text, which velnorSDK_Init reads
  // back as 0.
  defaults().setString(kExpiryKey, expirationDate > 0 ? std::to_string(static_cast<long long>(expirationDate)) : "");
  defaults().setString(kUserKey, userID);
}

void VelnorSinawb::velnorSDK_Login(VelnorSinaWeiboDelegate* receiver) {
  delegate = receiver;
  const bool started = VelnorVendorKits::shared().sinaWeiboAuthorize(
      redirectURI, kRequestInfo, [this](const SVelnorSinaAuth& auth) {
        VelnorLoger::log("响应状态: %d", auth.status);
        if (auth.status == 0) {
          accessToken = auth.accessToken;
          userID = auth.userId;
          // expiresIn is a duration, so it is added to the current time: 1700000000 plus 3600 is
          // kept as 1700003600.
          expirationDate =
              static_cast<double>(VelnorSdkConfig::defaultSdkConfig().environment->now() + auth.expiresIn);
          store();
        }
        if (delegate) delegate->velnorSDK_SinaLoginFinish(auth.status == 0, auth.status);
      });
  // No authorization was started, so the receiver is told here with kKitMissing.
  if (!started) {
    VelnorLoger::log("Sina Weibo is not available on this platform");
    if (delegate) delegate->velnorSDK_SinaLoginFinish(false, kKitMissing);
  }
}

void VelnorSinawb::velnorSDK_Logout(VelnorSinaWeiboDelegate* receiver) {
  delegate = receiver;
  step = kStepLogout;
  // Copied before the members are cleared, because the vendor still needs the token to end the
  // session.
  const std::string token = accessToken;
  accessToken.clear();
  userID.clear();
  expirationDate = 0;
  store();
  const bool sent = VelnorVendorKits::shared().sinaWeiboLogout(
      token, [this](bool transportOk, const std::string& json) { requestFinished(transportOk, json); });
  // With no request under way, the log-out is finished here; the local sign-in is already gone by
  // now.
  if (!sent) requestFinished(true, "");
}

void VelnorSinawb::velnorSDK_SinaInviteFriend(const std::string& text, const std::string& uid,
                                              VelnorSinaWeiboDelegate* receiver) {
  delegate = receiver;
  if (accessToken.empty()) {
    if (delegate) delegate->velnorSDK_SinaInviteFriendFinish(false, kInviteNeedsLogin);
    return;
  }
  inviteFriendText = text;
  inviteFriendUserId = uid;
  VelnorPresenter::shared().showInputAlert(
      kInviteTitle, uid, {"取消", "邀请"}, [this](int index, const std::string& field) {
        if (index != 1) {
          if (delegate) delegate->velnorSDK_SinaInviteFriendFinish(false, kInviteCancelled);
          return;
        }
        step = kStepInvite;
        // Sends the id as the player left it in the input field, not the pre-filled
        // inviteFriendUserId.
        const bool sent = VelnorVendorKits::shared().sinaWeiboInvite(
            inviteFriendText, field, accessToken,
            [this](bool transportOk, const std::string& json) { requestFinished(transportOk, json); });
        if (!sent) requestFinished(false, "");
      });
}

void VelnorSinawb::requestFinished(bool transportOk, const std::string& json) {
  std::string message;
  if (!transportOk) {
    message = kNetworkError;
  } else {
    message = VelnorJson::text(VelnorJson::parseObject(json), "errmsg");
  }
  // step is reset before the receiver is called, so a request started from inside the callback
  // keeps the step it sets.
  const int finished = step;
  step = kStepNone;
  if (finished == kStepInvite) {
    // An empty message is what marks a successful invitation.
    if (delegate) delegate->velnorSDK_SinaInviteFriendFinish(message.empty(), message);
  } else if (delegate) {
    // Log-out reports success even after a network error or an errmsg, since the stored sign-in
    // was removed beforehand.
    delegate->velnorSDK_SinaLogoutFinish(true);
  }
}

bool VelnorSinawb::velnorSDK_HandleOpenURL(const std::string& url) {
  return VelnorVendorKits::shared().sinaWeiboHandleOpenURL(url);
}

void VelnorSinawb::velnorSDK_SinaWeiboShare(const std::string& text, const std::string& image,
                                            bool, bool, const std::string&,
                                            VelnorSinaWeiboDelegate* receiver) {
  delegate = receiver;
  // Used both as the kit's callback and, when the kit takes no post, for a direct answer with
  // kKitMissing.
  const auto answer = [this](int status) {
    VelnorLoger::log("响应状态: %d", status);
    if (delegate) delegate->velnorSDK_SinaShareFinish(status == 0, status);
  };
  if (!VelnorVendorKits::shared().sinaWeiboPost(text, image, answer)) {
    VelnorLoger::log("Sina Weibo is not available on this platform");
    answer(kKitMissing);
  }
}
