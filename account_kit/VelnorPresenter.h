#pragma once

#include <functional>
#include <string>
#include <vector>

class VelnorSdkDelegate;

// What the kit's login screens are given when one is shown.
struct SVelnorLoginScreen {
  bool isAlertLogin = false;  // pop-up over the game, else full screen
  VelnorSdkDelegate* delegate = nullptr;
  bool isShowBack = false;
  bool isPlayAni = false;
  bool isAutoClose = false;
};

// The screens, alerts and indicators of the kit, shown by the host's user
// interface on the main thread. The kit reaches the one installed presenter;
// the default one shows alerts and messages through the engine's platform
// layer (a one-button alert there is not answered), opens web addresses in the
// browser and has no kit screens.
class VelnorPresenter {
 public:
  virtual ~VelnorPresenter() = default;

  static VelnorPresenter& shared();
  // Installs the host's presenter (null: the default one). It must outlive its use.
  static void setShared(VelnorPresenter* presenter);

  // An alert with a title, a message and buttons; answer gets the index of the
  // button pressed (null: nothing to do).
  virtual void showAlert(const std::string& title, const std::string& message,
                         const std::vector<std::string>& buttons, std::function<void(int)> answer);
  // A text-only indicator, shown at once and hidden after 2 seconds.
  virtual void showCustomLoading(const std::string& text);
  virtual void setStatusBarHidden(bool hidden);
  // Opens an address with the system's opener; false when it is not opened.
  virtual bool openUrl(const std::string& url);

  // Kit screens: each returns false when it cannot be shown here. A login
  // screen ends with velnorSDK_LoginBack or velnorSDK_BackGame to its delegate.
  virtual bool presentLogin(const SVelnorLoginScreen& screen);
  virtual bool presentRegister(VelnorSdkDelegate* delegate, bool isAutoClose);
  virtual bool presentPay(VelnorSdkDelegate* delegate, const std::string& url);
  virtual bool presentWeb(VelnorSdkDelegate* delegate, const std::string& url);
  // The logo animation ends with velnorSDK_PlayLogoAnimationFinish to the delegate.
  virtual bool playLogoAnimation(VelnorSdkDelegate* delegate);
};
