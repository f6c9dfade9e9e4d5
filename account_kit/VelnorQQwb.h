#pragma once

#include <string>

class VelnorQQWeiboDelegate;

// Signing in to and posting on Tencent Weibo.
class VelnorQQwb {
 public:
  static VelnorQQwb& sharedVelnorQQwb();

  // Creates the engine with the app key, secret and redirect address.
  void velnorSDK_Init(const std::string& appKey, const std::string& secret, const std::string& redirectUrl);
  // The engine's values.
  std::string velnorSDK_TXAccessToken() const;
  double velnorSDK_TXExpireTime() const;
  std::string velnorSDK_TXOpenID() const;

  // Signs in (at once when already signed in); the delegate hears
  // velnorSDK_TXLoginFinish: code 1 for the engine's error 101, else 2.
  void velnorSDK_Login(VelnorQQWeiboDelegate* delegate);
  // The engine's log-out; the delegate hears velnorSDK_TXLogoutFinish.
  void velnorSDK_Logout(VelnorQQWeiboDelegate* delegate);
  // Posts the text and image. With showEditPage the editing page opens
  // instead; without a valid sign-in the sign-in runs and nothing is posted.
  void velnorSDK_TXWeiboShare(const std::string& text, const std::string& image, bool showImage,
                              bool showEditPage, const std::string& background,
                              VelnorQQWeiboDelegate* delegate);

  VelnorQQWeiboDelegate* delegate = nullptr;

 private:
  VelnorQQwb() = default;
};
