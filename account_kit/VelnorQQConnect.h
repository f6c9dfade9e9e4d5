#pragma once

#include <string>
#include <vector>

#include "account_kit/VelnorJson.h"
#include "account_kit/VelnorVendorKits.h"

class VelnorQQConnectDelegate;

// Signing in with QQ through the Tencent open platform and reading the
// player's QQ profile. Every result goes to the delegate of the last call.
class VelnorQQConnect {
 public:
  static VelnorQQConnect& sharedVelnorQQConnect();

  // The permissions "get_user_info" and "get_simple_userinfo", and the
  // sign-in object for the app id.
  void velnorSDK_Init(const std::string& appId);
  // velnorSDK_QQLoginFinish: (YES, 0) signed in, (NO, 1) cancelled, (NO, 2)
  // failed or QQ not available here; velnorSDK_QQDidNotNetWork without a network.
  void velnorSDK_QQLogin(VelnorQQConnectDelegate* delegate);
  // velnorSDK_QQLogoutFinish once signed out (at once where QQ is not available).
  void velnorSDK_QQLogout(VelnorQQConnectDelegate* delegate);
  // velnorSDK_QQGetUserInfoFinish: YES with the profile when its code is 0;
  // NO with nothing otherwise, and at once when the request cannot start.
  void velnorSDK_QQGetUserInfo(VelnorQQConnectDelegate* delegate);
  bool velnorSDK_HandleOpenURL(const std::string& url);

  const std::string& velnorSDK_GetAccessToken() const { return tencentOAuth.accessToken; }
  const std::string& velnorSDK_GetOpenId() const { return tencentOAuth.openId; }
  double velnorSDK_GetExpirationDate() const { return tencentOAuth.expirationDate; }
  void velnorSDK_SetAccessToken(const std::string& token) { tencentOAuth.accessToken = token; }
  void velnorSDK_SetOpenId(const std::string& openId) { tencentOAuth.openId = openId; }
  void velnorSDK_SetExpirationDate(double date) { tencentOAuth.expirationDate = date; }

  // The profile answer's JSON without the fields the kit does not pass on;
  // null when it is not an object.
  static VelnorInfo profileOf(const std::string& json);

  std::vector<std::string> permissions;
  std::string appid;
  VelnorQQConnectDelegate* delegate = nullptr;
  SVelnorQQSession tencentOAuth;

 private:
  VelnorQQConnect() = default;
};
