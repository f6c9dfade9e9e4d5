#pragma once

#include <memory>
#include <string>

#include "account_kit/VelnorHttpMgrDelegate.h"
#include "account_kit/VelnorSdkDelegate.h"

class VelnorShareSource;

// The one object through which a host game uses the account kit: it is
// initialised once with the game's identity, signs the player in (silently
// with the saved account, or through the kit's login screen) and reports to the
// game's VelnorSdkDelegate on the main thread. Main thread only.
class VelnorSdk : public VelnorSdkDelegate {
 public:
  static VelnorSdk& shareVelnorSdk();

  // Stores the game's identity ("rw" as advertising info when none is given),
  // marks the kit initialised, sets every orientation without a status bar and
  // turns the ad monitor off. Nothing is sent. An app key shorter than 16
  // characters is refused with a log line and the kit stays uninitialised.
  void velnorSDK_Init(const std::string& gameId, const std::string& appKey,
                      const std::string& adverInfo, const std::string& gameMark,
                      const std::string& remark);
  void velnorSDK_SetScreenStatus(int screenStatus, bool isDispStatusbar);
  void velnorSDK_SetDebugMode(bool debug);
  void velnorSDK_AdMonitor(bool open);

  // Signs the player in: the logo animation first when asked (and auto-login
  // is off), then the silent login with the saved account (a key handshake
  // first when the keys are missing), else the login screen. Every road ends
  // with velnorSDK_LoginBack (or the screen's velnorSDK_BackGame): a failed
  // silent login shows its reason and falls back to the login screen, and
  // where no login screen can be shown the game hears a failed login. The
  // delegate is kept as given, also when empty (the user centre's login),
  // until the next login or menu names one. While the silent login waits for
  // the service, another login does nothing.
  void velnorSDK_Login(VelnorSdkDelegate* delegate, bool isPlayAni, const std::string& logoImage,
                       const std::string& background, bool isAlertLogin, bool isShowBack,
                       bool isAutoClose, bool ignoreAutoLogin);
  // Forgets the signed-in account (VelnorUtil::logout) and the game's
  // delegate, which the game may release now: a pending silent login is
  // dropped, and whatever the service still answers reaches nobody. Nothing
  // is sent.
  void velnorSDK_Logout();
  void velnorSDK_Regist(VelnorSdkDelegate* delegate, const std::string& background,
                        bool isAutoClose);
  void velnorSDK_Pay(const std::string& account, const std::string& areaId,
                     const std::string& payRemark, VelnorSdkDelegate* delegate);
  void velnorSDK_OpenUrl(const std::string& url, VelnorSdkDelegate* delegate);
  void velnorSDK_PlayLogoAnimation(VelnorSdkDelegate* delegate);
  void velnorSDK_Update(VelnorSdkDelegate* delegate, const std::string& appVersion);

  // The sharing menu: an action sheet of five services (WeChat friend, WeChat
  // friend circle, Sina Weibo, Tencent Weibo, text message); the source hears
  // the chosen service's result.
  void velnorSDK_Share(VelnorShareSource* from, const std::string& content, const std::string& image,
                       bool showImage, bool showEditPage, const std::string& background);
  // A tap on an action sheet; only the sharing menu's (tag 112) is answered.
  void actionSheetClicked(int tag, int index);

  // The floating menu (location 1 top right, else top left) with the account,
  // area and pay remark its payment page uses.
  void velnorSDK_ShowMenu(const std::string& account, int location, const std::string& areaId,
                          const std::string& payRemark, VelnorSdkDelegate* delegate);
  void velnorSDK_HiddenMenu();
  // The floating menu's items: the user centre at tabs 0 to 4.
  void velnorSDK_MenuGameCenter();
  void velnorSDK_MenuBBS();
  void velnorSDK_MenuPersonalCenter();
  void velnorSDK_MenuPay();
  void velnorSDK_MenuService();

  void velnorSDK_PlayLogoAnimationFinish() override;

  void showCustomLoading(const std::string& text);
  void showAlert(const std::string& text);

  VelnorSdkDelegate* delegate() const { return m_delegate; }

 private:
  // The receiver of one silent login's replies (its handshake's and its
  // own), alive while it is pending.
  class SilentLogin : public VelnorHttpMgrDelegate {
   public:
    explicit SilentLogin(VelnorSdk& sdk) : m_sdk(sdk) {}
    void velnorSDK_HttpRequestFinish(int action, bool success, const std::string& result,
                                     const VelnorInfo& info) override;

   private:
    VelnorSdk& m_sdk;
  };

  VelnorSdk() = default;
  void goLogin();
  void silentLoginFinished(int action, bool success, const std::string& result, const VelnorInfo& info);
  void showLoginScreen();
  void foldAndHideMenu();
  void initTabBar(int tab);
  void sendTextMessage();

  std::string m_logoImage;
  std::string m_bgImage;
  bool m_isAlertLogin = false;
  bool m_ignoreAutoLogin = false;
  bool m_isShowBack = false;
  bool m_isPlayAni = false;
  bool m_isAutoClose = false;
  VelnorSdkDelegate* m_delegate = nullptr;
  std::unique_ptr<SilentLogin> m_silentLogin;
  // The pending share.
  VelnorShareSource* m_shareFrom = nullptr;
  std::string m_shareText;
  std::string m_shareImage;
  bool m_isShowImage = false;
  bool m_showEditPage = false;
  std::string m_shareBackground;
};
