#pragma once

#include <string>

#include "account_kit/VelnorJson.h"

// Receivers of the sharing wrappers' results, on the main thread. Result codes:
// 0 success, 1 cancelled by the player, 2 failed (Sina Weibo: the vendor's
// status, 0 success). Every operation is optional: the defaults do nothing.
class VelnorWeixinDelegate {
 public:
  virtual ~VelnorWeixinDelegate() = default;
  virtual void velnorSDK_weixinShareFinish(bool /*success*/, int /*resultCode*/) {}
};

class VelnorSinaWeiboDelegate {
 public:
  virtual ~VelnorSinaWeiboDelegate() = default;
  virtual void velnorSDK_SinaLoginFinish(bool /*success*/, int /*resultCode*/) {}
  virtual void velnorSDK_SinaLogoutFinish(bool /*success*/) {}
  virtual void velnorSDK_SinaShareFinish(bool /*success*/, int /*resultCode*/) {}
  virtual void velnorSDK_SinaInviteFriendFinish(bool /*success*/, const std::string& /*msg*/) {}
};

class VelnorQQWeiboDelegate {
 public:
  virtual ~VelnorQQWeiboDelegate() = default;
  virtual void velnorSDK_TXLoginFinish(bool /*success*/, int /*resultCode*/) {}
  virtual void velnorSDK_TXLogoutFinish(bool /*success*/) {}
  virtual void velnorSDK_TXShareFinish(bool /*success*/, int /*resultCode*/) {}
};

// The QQ sign-in's receiver. The profile's answer is always sent: a receiver
// that asks for it must take it.
class VelnorQQConnectDelegate {
 public:
  virtual ~VelnorQQConnectDelegate() = default;
  virtual void velnorSDK_QQLoginFinish(bool /*success*/, int /*resultCode*/) {}
  virtual void velnorSDK_QQLogoutFinish() {}
  virtual void velnorSDK_QQDidNotNetWork() {}
  // userInfo: the profile without its pictures, VIP and level fields; null on failure.
  virtual void velnorSDK_QQGetUserInfoFinish(bool success, const VelnorInfo& userInfo) = 0;
};

// The screen a share starts from: it hears the result of whichever service
// the player picks.
class VelnorShareSource : public VelnorWeixinDelegate,
                          public VelnorSinaWeiboDelegate,
                          public VelnorQQWeiboDelegate {};
