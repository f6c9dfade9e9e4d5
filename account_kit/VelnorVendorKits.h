#pragma once

#include <functional>
#include <string>
#include <vector>

// The local player Game Center signed in.
// One WeChat message other than plain text: its kind, the texts and thumbnail
// every kind has, and the kind's object (an address and/or bytes).
struct SVelnorWeixinMessage {
  enum EKind { kApp, kImage, kNews, kMusic, kVideo, kEmoticon };
  EKind kind = kNews;
  std::string title;
  std::string description;
  std::string thumbImage;
  std::string url;      // the page, music, video or app address
  std::string dataUrl;  // the music's data address
  std::string data;     // image or emoticon bytes, the app's file
  std::string extInfo;  // the app's extra info
};

// What a Sina Weibo authorisation brought back (status 0: success).
struct SVelnorSinaAuth {
  int status = -1;
  std::string accessToken;
  std::string userId;
  long long expiresIn = 0;  // seconds
};

// The QQ sign-in object's values (the Tencent open platform).
struct SVelnorQQSession {
  std::string accessToken;
  std::string openId;
  double expirationDate = 0;  // seconds since 1970
};

// The Tencent Weibo engine's sign-in values.
struct SVelnorTXSession {
  std::string accessToken;
  double expireTime = 0;  // seconds since 1970
  std::string openId;
};

// How a QQ sign-in ended.
enum class EVelnorQQLogin { kDone, kCancelled, kFailed, kNoNetwork };

struct SVelnorLocalPlayer {
  std::string alias;
  std::string playerID;
  bool authenticated = false;
  bool isFriend = false;
  bool underage = false;
};

// The vendors' kits the kit's sharing and Game Center sign-in rely on (WeChat,
// Sina Weibo, Tencent Weibo, QQ through the Tencent open platform, Game Center) and the system's text-message
// composer. This platform offers none of them: the default answers "not
// available" to every question; a host that has them installs its own.
class VelnorVendorKits {
 public:
  enum EWeixin { kWeixinMissing, kWeixinTooOld, kWeixinReady };
  enum EComposer { kNoComposer, kCannotSendText, kComposerReady };
  enum EComposerResult { kComposeCancelled, kComposeSent, kComposeFailed };

  virtual ~VelnorVendorKits() = default;

  static VelnorVendorKits& shared();
  // Installs the host's kits (null: the default). They must outlive their use.
  static void setShared(VelnorVendorKits* kits);

  virtual EWeixin weixinState() { return kWeixinMissing; }
  // The address that installs WeChat (empty: none here).
  virtual std::string weixinInstallUrl() { return ""; }
  // Sends a text message; done gets WeChat's error code (0 sent, -2 cancelled).
  virtual void weixinSendText(const std::string& text, bool toFriendCircle,
                              std::function<void(int errorCode)> done);

  virtual void weixinRegisterApp(const std::string& appId) { (void)appId; }
  // Sends any other message; done gets WeChat's error code as for text.
  virtual void weixinSendMessage(const SVelnorWeixinMessage& message, bool toFriendCircle,
                                 std::function<void(int errorCode)> done);
  virtual bool weixinHandleOpenURL(const std::string&) { return false; }

  virtual void sinaWeiboRegisterApp(const std::string& appKey) { (void)appKey; }
  // An authorisation request (scope "all") with the request information.
  // False when the kit is not available.
  virtual bool sinaWeiboAuthorize(const std::string& redirectUri, const std::string& requestInfo,
                                  std::function<void(const SVelnorSinaAuth&)> done);
  // The two requests made with the token: the log-out, and the invitation of
  // the user with the text. done gets whether the answer arrived and its JSON.
  virtual bool sinaWeiboLogout(const std::string& accessToken,
                               std::function<void(bool transportOk, const std::string& json)> done);
  virtual bool sinaWeiboInvite(const std::string& text, const std::string& userId,
                               const std::string& accessToken,
                               std::function<void(bool transportOk, const std::string& json)> done);
  virtual bool sinaWeiboHandleOpenURL(const std::string&) { return false; }

  // Posts on Sina Weibo; done gets the vendor's status (0 success). False
  // when the kit is not available.
  virtual bool sinaWeiboPost(const std::string& text, const std::string& image,
                             std::function<void(int status)> done);

  // The engine for the app key, secret and redirect address.
  virtual void tencentWeiboCreateEngine(const std::string& appKey, const std::string& secret,
                                        const std::string& redirectUrl) {
    (void)appKey, (void)secret, (void)redirectUrl;
  }
  // The engine's values (empty without an engine).
  virtual SVelnorTXSession tencentWeiboSession() { return {}; }
  virtual bool tencentWeiboLoggedIn() { return false; }
  // Signs in to Tencent Weibo; done gets 0 or the engine's error code. False
  // when the kit is not available.
  virtual bool tencentWeiboLogin(std::function<void(int errorCode)> done);
  virtual bool tencentWeiboLogout(std::function<void(bool success)> done);
  virtual bool tencentWeiboPost(const std::string& text, const std::string& image,
                                std::function<void(bool success)> done);

  // QQ: the sign-in object for the app id; authorising with the permissions
  // (not in the browser), done gets how it ended and the session; the
  // log-out; the profile request, done gets the answer's code and JSON.
  // False when the kit is not available (or the request cannot start).
  virtual bool qqCreateOAuth(const std::string& appId) { (void)appId; return false; }
  virtual bool qqAuthorize(const std::vector<std::string>& permissions,
                           std::function<void(EVelnorQQLogin, const SVelnorQQSession&)> done);
  virtual bool qqLogout(std::function<void()> done);
  virtual bool qqGetUserInfo(std::function<void(int code, const std::string& json)> done);
  virtual bool qqHandleOpenURL(const std::string&) { return false; }

  virtual EComposer messageComposer() { return kNoComposer; }
  virtual void presentMessageComposer(const std::string& body,
                                      std::function<void(EComposerResult)> done);

  // The mail composer: whether it exists and can send, and the composer with
  // one recipient; done gets how it ended.
  enum EMailResult { kMailCancelled, kMailSaved, kMailSent, kMailFailed };
  virtual bool canSendMail() { return false; }
  virtual void presentMailComposer(const std::string& recipient, std::function<void(EMailResult)> done);

  virtual bool gameCenterAvailable() { return false; }
  // Authenticates the local player; done gets an error text (empty on success).
  virtual void authenticateGameCenter(
      std::function<void(const std::string& error, const SVelnorLocalPlayer& player)> done);
};
