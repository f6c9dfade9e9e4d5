/*
 * Passes QQ requests to the vendor kits and their answers to a delegate. Each request stores its
 * delegate, and the callbacks look it up only when they run, so an answer goes to the delegate of
 * the latest request. When the vendor kit refuses a request, the method reports the outcome
 * itself. velnorSDK_Init comes first, because it sets the permissions that the login asks for.
 */
#include "account_kit/VelnorQQConnect.h"

#include "account_kit/VelnorLoger.h"
#include "account_kit/VelnorShareDelegates.h"

VelnorQQConnect& VelnorQQConnect::sharedVelnorQQConnect() {
  static VelnorQQConnect connect;
  return connect;
}

void VelnorQQConnect::velnorSDK_Init(const std::string& appId) {
  permissions = {"get_user_info", "get_simple_userinfo"};
  appid = appId;
  // Drops the session of an earlier initialisation, so nobody counts as signed in until a login
  // succeeds.
  tencentOAuth = {};
  if (!VelnorVendorKits::shared().qqCreateOAuth(appId)) VelnorLoger::log("QQ is not available on this platform");
}

void VelnorQQConnect::velnorSDK_QQLogin(VelnorQQConnectDelegate* receiver) {
  delegate = receiver;
  const auto done = [this](EVelnorQQLogin result, const SVelnorQQSession& session) {
    // Stored before the delegate is told, so the delegate can already use the session. Any other
    // result leaves the previous session as it was.
    if (result == EVelnorQQLogin::kDone) tencentOAuth = session;
    if (!delegate) return;
    // No network has a callback of its own. The other results share one, with code 0 for done, 1
    // for cancelled and 2 for the rest, so a cancelled login arrives as (false, 1).
    if (result == EVelnorQQLogin::kNoNetwork)
      delegate->velnorSDK_QQDidNotNetWork();
    else
      delegate->velnorSDK_QQLoginFinish(result == EVelnorQQLogin::kDone,
                                        result == EVelnorQQLogin::kDone        ? 0
                                        : result == EVelnorQQLogin::kCancelled ? 1
                                                                                : 2);
  };
  if (!VelnorVendorKits::shared().qqAuthorize(permissions, done)) {
    VelnorLoger::log("QQ is not available on this platform");
    // Using the same callback gives a refused request the ordinary failure, (false, 2), before
    // this method returns.
    done(EVelnorQQLogin::kFailed, {});
  }
}

void VelnorQQConnect::velnorSDK_QQLogout(VelnorQQConnectDelegate* receiver) {
  delegate = receiver;
  const auto done = [this] {
    tencentOAuth = {};
    if (delegate) delegate->velnorSDK_QQLogoutFinish();
  };
  // Without QQ nobody is signed in: the log-out is done at once.
  if (!VelnorVendorKits::shared().qqLogout(done)) done();
}

void VelnorQQConnect::velnorSDK_QQGetUserInfo(VelnorQQConnectDelegate* receiver) {
  delegate = receiver;
  const auto done = [this](int code, const std::string& json) {
    // The success flag is derived from this pointer, so the delegate hears true only together with
    // a profile. A non-zero code and text that is not a JSON object both give false and null.
    VelnorInfo profile = code == 0 ? profileOf(json) : nullptr;
    if (delegate) delegate->velnorSDK_QQGetUserInfoFinish(profile != nullptr, profile);
  };
  if (!VelnorVendorKits::shared().qqGetUserInfo(done) && delegate)
    delegate->velnorSDK_QQGetUserInfoFinish(false, nullptr);
}

bool VelnorQQConnect::velnorSDK_HandleOpenURL(const std::string& url) {
  VelnorVendorKits::shared().qqHandleOpenURL(url);
  return true;
}

VelnorInfo VelnorQQConnect::profileOf(const std::string& json) {
  VelnorInfo parsed = VelnorJson::parseObject(json);
  if (!parsed) return nullptr;
  auto profile = std::make_shared<rapidjson::Document>();
  // The parsed document is const, so the keys are erased from a copy.
  profile->CopyFrom(*parsed, profile->GetAllocator());
  // EraseMember closes the gap by shifting later members, where RemoveMember would move the last
  // one into it; a key that is absent is skipped. For example, {"ret":0,"nickname":"a","vip":"1"}
  // becomes {"nickname":"a"}.
  for (const char* key : {"figureurl", "figureurl_1", "figureurl_2", "is_yellow_vip", "is_yellow_year_vip", "level",
                          "msg", "ret", "vip", "yellow_vip_level"})
    profile->EraseMember(key);  // the remaining keys keep their order
  return profile;
}
