#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorSdkDelegate.h"

// The bridge to the publisher's account kit: the game initialises it once,
// opens its sign-in on the start button with the frame loop stopped (a kit
// screen, drawn by the engine here, runs it again; the kit's answer restarts
// it) and hands the kit's account name and login token to the login server.
// Main thread only.

// The kit's delegate: the sign-in result and the return to the game.
class VnSDKImplement : public VelnorSdkDelegate {
 public:
  void velnorSDK_LoginBack(bool success, const std::string& passId, const std::string& accountName,
                           const std::string& token, void* from) override;
  void velnorSDK_BackGame(bool value) override;
  // Nothing: credited payments reach the game through the recharge dialog's
  // queries.
  void velnorSDK_PayFinish() override;
};

// The kit's screens in the client: they show in the engine-drawn views that
// draw them, the full-screen login (CSmUIKitLogin), the quick registration
// (CSmUIKitRegist), the password recovery (CSmUIKitFind) and its reset
// (CSmUIKitReset), the phone-binding pop-up (CSmUIKitBinding) and the web
// pages (CSmUIKitPay), with the frame
// loop running; others do not show. The kit's text box shows in
// CSmUIKitInfo. Whatever the kit shows (a screen, an alert, the text box) the
// frame loop draws: it runs again, also when the kit ends a login with
// nothing more than an alert. Addresses go to the system's opener, or to the
// one the host installed.
class CSmKitLoginPresenter : public VelnorPresenter {
 public:
  bool presentScreens(VelnorNavigationController& screens, bool animated) override;
  void dismissScreens(VelnorNavigationController& screens, bool animated) override;
  void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                 std::function<void(int)> answer) override;
  void showCustomLoading(const std::string& text) override;
  bool openUrl(const std::string& url) override;
};

// Where the kit's pages send their addresses instead of the system's opener
// (null: the system's opener again); it returns whether the address opened.
void VnSDK_SetUrlOpener(std::function<bool(const std::string& url)> opener);

// The app key: the one "Images/client_cfg.xml" names (key "VelnorAppKey"),
// else the key that belongs to the game id.
std::string GetKitAppKey();
// The kit's deployment beside the app key in "Images/client_cfg.xml" (the
// service addresses, the mobile web site, forum page and service mailbox, the
// quick registration's keys, the replies' IV) into
// the kit's configuration. Keys that are missing leave their values empty:
// without "VelnorAccountUrl" the client names no account service.
void ReadKitDeployment();
void VnSDK_Init(const char* channel);
void VnSDK_SetScreenStatus(int status);
void VnSDK_Login();
void VnSDK_Logout();
void VnSDK_OnKitLogin(const char* account, const char* token);
// The publisher's payment page for the kit's signed-in account, the game
// area and the remark.
void VnSDK_Pay(const std::string& areaId, const std::string& remark);
// The payment page for one product: the area is the chosen server's id, the
// remark "<global id>_<product id>".
void VnSDK_PayProduct(uint32_t gid, uint32_t productId);
// The bridge object while a login is open or done; null after a logout.
VnSDKImplement* GetVnSDKImplement();
