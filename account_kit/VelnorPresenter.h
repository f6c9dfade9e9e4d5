#pragma once

#include <functional>
#include <string>
#include <vector>

class VelnorNavigationController;
class VelnorQQWeiboDelegate;
class VelnorSdkDelegate;

// The key window as the kit's floating menu sees it: its size in points, the
// status bar's height as shown (0 when hidden) and the status-bar orientation
// (1 portrait, 2 upside down, 3 landscape right, 4 landscape left).
struct SVelnorKeyWindow {
  bool exists = false;
  float width = 0;
  float height = 0;
  float statusBarHeight = 0;
  int orientation = 1;
};

// Where a view of the key window stands: its centre in window points, its size
// in its own (rotated) points and its rotation in radians.
struct SVelnorPlacement {
  float centerX = 0;
  float centerY = 0;
  float width = 0;
  float height = 0;
  float rotation = 0;
  bool operator==(const SVelnorPlacement&) const = default;
};

// A button or picture the floating menu adds: to the key window (parent 0) or
// to another of its views. A pattern picture tiles the view.
struct SVelnorMenuView {
  int tag = 0;
  int parentTag = 0;
  std::string image;
  float x = 0;  // in the parent; for the key window's views placeView sets the place
  float y = 0;
  float width = 0;
  float height = 0;
  bool pattern = false;
  std::function<void()> onTap;  // null: not a button
};

// What the kit's login screens are given when one is shown.
struct SVelnorLoginScreen {
  bool isAlertLogin = false;  // pop-up over the game, else full screen
  VelnorSdkDelegate* delegate = nullptr;
  bool isShowBack = false;
  bool isPlayAni = false;
  bool isAutoClose = false;
  std::string logoImage;  // empty: the kit's own
  std::string bgImage;
};

// The screens, alerts and indicators of the kit, shown by the host's user
// interface on the main thread. The kit reaches the one installed presenter;
// the default one shows alerts through the engine's platform layer, with the
// buttons each alert names, logs the text box, opens web addresses in the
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

  // A stack of the kit's screens over the game, its top screen on view
  // (VelnorNavigationController::presented lists them), and its end. The
  // default shows none (false).
  virtual bool presentScreens(VelnorNavigationController& screens, bool animated);
  virtual void dismissScreens(VelnorNavigationController& screens, bool animated);

  // Kit screens: each returns false when it cannot be shown here. A login
  // screen ends with velnorSDK_LoginBack or velnorSDK_BackGame to its delegate.
  // The default login, registration, payment page, user centre and logo
  // animation are the kit's own screens, shown through presentScreens.
  virtual bool presentLogin(const SVelnorLoginScreen& screen);
  // The three-page registration on the host's background image (empty: none).
  virtual bool presentRegister(VelnorSdkDelegate* delegate, const std::string& background, bool isAutoClose);
  virtual bool presentPay(VelnorSdkDelegate* delegate, const std::string& url);
  virtual bool presentWeb(VelnorSdkDelegate* delegate, const std::string& url);
  // The logo animation ends with velnorSDK_PlayLogoAnimationFinish to the delegate.
  virtual bool playLogoAnimation(VelnorSdkDelegate* delegate);
  // The page on which the player edits a Tencent Weibo post before sending it.
  virtual bool presentShareEditPage(const std::string& text, const std::string& image,
                                    bool showImage, const std::string& background,
                                    VelnorQQWeiboDelegate* delegate);
  // An alert with one text field filled with `text`; answer gets the index of
  // the button pressed and the field's text. The default shows none and
  // answers with the first button.
  virtual void showInputAlert(const std::string& title, const std::string& text,
                              const std::vector<std::string>& buttons,
                              std::function<void(int, const std::string&)> answer);
  // The user centre opened at a tab; payUrl is empty when its fourth tab is
  // the about page.
  virtual bool presentUserCentre(VelnorSdkDelegate* delegate, int tab, const std::string& payUrl);

  // An action sheet over the game; answer gets the index of the button tapped
  // (the cancel button comes after the others).
  virtual void showActionSheet(const std::string& title, const std::string& cancel,
                               const std::vector<std::string>& buttons, int tag,
                               std::function<void(int tag, int index)> answer);

  // The views of the key window the floating menu uses. Without a key window
  // (the default) nothing is shown.
  virtual SVelnorKeyWindow keyWindow();
  virtual bool hasView(int tag);
  virtual void addView(const SVelnorMenuView& view);
  virtual void placeView(int tag, const SVelnorPlacement& placement);
  virtual void setViewHidden(int tag, bool hidden);
  // Moves a view in the given time, linearly or easing in and out; done runs
  // when it stops.
  virtual void animateView(int tag, const SVelnorPlacement& placement, double seconds,
                           bool easeInOut, std::function<void()> done);
  // Runs changed at every turn of the device from now on, on the main thread
  // (the floating menu is the one observer: a later call replaces it). The
  // default has no device that turns.
  virtual void observeOrientationChanges(std::function<void()> changed);
};
