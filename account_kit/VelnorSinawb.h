#pragma once

#include <string>

class VelnorSinaWeiboDelegate;

// Signing in to, posting on and inviting friends on Sina Weibo. The access
// token is kept in the user defaults only encrypted under this install's key.
class VelnorSinawb {
 public:
  // The status reported when the Sina Weibo kit is not available here.
  static constexpr int kKitMissing = -1;

  static VelnorSinawb& sharedVelnorSinawb();

  // Posts the text with the image (a path; empty: none). The display flags,
  // background and source screen are not used by a direct post.
  void velnorSDK_SinaWeiboShare(const std::string& text, const std::string& image, bool showImage,
                                bool showEditPage, const std::string& background,
                                VelnorSinaWeiboDelegate* delegate);

  static constexpr char kInviteNeedsLogin[] = "新浪微博好友邀请前请先登录授权";
  static constexpr char kInviteCancelled[] = "新浪微博好友邀请已取消";
  static constexpr char kInviteTitle[] = "请输入被邀请人的UID";
  static constexpr char kNetworkError[] = "网络错误";
  enum EStep { kStepNone = 0, kStepInvite = 1, kStepLogout = 2 };

  // Keeps the app key and redirect address (the secret is not used), loads
  // the stored sign-in and registers the app key with Sina Weibo.
  void velnorSDK_Init(const std::string& appKey, const std::string& secret, const std::string& redirectUrl);
  void velnorSDK_Login(VelnorSinaWeiboDelegate* delegate);
  // Logs the stored token out with the vendor and forgets the sign-in.
  void velnorSDK_Logout(VelnorSinaWeiboDelegate* delegate);
  // Asks for the invited user's id (pre-filled) and sends the invitation.
  void velnorSDK_SinaInviteFriend(const std::string& text, const std::string& uid,
                                  VelnorSinaWeiboDelegate* delegate);
  bool velnorSDK_HandleOpenURL(const std::string& url);
  const std::string& velnorSDK_SinaAccessToken() const { return accessToken; }
  double velnorSDK_SinaExpirationDate() const { return expirationDate; }
  const std::string& velnorSDK_SinaUserID() const { return userID; }

  VelnorSinaWeiboDelegate* delegate = nullptr;
  std::string appKey;
  std::string redirectURI;
  std::string accessToken;
  double expirationDate = 0;  // seconds since 1970
  std::string userID;
  std::string inviteFriendText;
  std::string inviteFriendUserId;
  int step = kStepNone;

 private:
  VelnorSinawb() = default;
  void store();
  // A log-out or invitation answer.
  void requestFinished(bool transportOk, const std::string& json);
};
