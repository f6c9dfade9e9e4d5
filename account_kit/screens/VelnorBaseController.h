#pragma once

#include <memory>
#include <string>

#include "account_kit/VelnorHttpMgrDelegate.h"
#include "account_kit/VelnorSdkConfigDelegate.h"

class VelnorNavigationController;
class VelnorSdkDelegate;
class VelnorTimer;

// The base of every kit screen, as a model its view draws: the back button,
// the progress indicators and the text box, alerts, touches on or off, and
// the hand-back to the game and to the floating menu. A screen lives in a
// VelnorNavigationController, which calls viewDidLoad before its first
// appearance and viewWillAppear at each. Main thread only.
class VelnorBaseController : public VelnorHttpMgrDelegate, public VelnorSdkConfigDelegate {
 public:
  // The back button as it is shown (an item of the navigation bar).
  struct SBackButton {
    bool shown = false;
    float width = 0;
    float height = 0;
    std::string image;
  };

  // className names the screen's layout ("VelnorSdkRes.bundle/<className>").
  explicit VelnorBaseController(std::string className);
  ~VelnorBaseController() override;
  VelnorBaseController(const VelnorBaseController&) = delete;
  VelnorBaseController& operator=(const VelnorBaseController&) = delete;

  // The bundle's name of an image or layout: "VelnorSdkRes.bundle/" + name.
  static std::string bundle(const std::string& name);
  // A tick box's picture: "velnorSDK_gou_s" when set, "velnorSDK_gou" when not.
  static std::string tickImage(bool set) { return bundle(set ? "velnorSDK_gou_s" : "velnorSDK_gou"); }
  const std::string& className() const { return m_className; }
  std::string nibName() const { return bundle(m_className); }

  VelnorNavigationController* navigationController() const { return m_navigation; }

  // Called by the navigation controller.
  void appear();
  // The view's size in points; the three rotation steps run when it changes.
  void rotateToSize(float width, float height);
  float viewWidth() const { return m_viewWidth; }
  float viewHeight() const { return m_viewHeight; }

  // Screens that send requests hear their replies here.
  void velnorSDK_HttpRequestFinish(int, bool, const std::string&, const VelnorInfo&) override {}

  virtual void viewDidLoad() {}
  virtual void viewWillAppear() { showNavgationBarBg(); }
  // The three rotation steps, each of which also lays the screen out again;
  // the last shows the back button.
  virtual void willRotate();
  virtual void willAnimateRotation();
  virtual void didRotate();
  // Subclasses draw the navigation bar's background.
  virtual void showNavgationBarBg() {}
  // Subclasses place what depends on the view's size.
  virtual void layoutForRotation() {}

  // A 74 × 38 button with the back image (72 × 30 on a view wider than 320
  // points) as the bar's left item, calling backAction.
  void showBackButton(bool show);
  const SBackButton& backButton() const { return m_backButton; }

  // Dismisses the navigation controller without animation, tells the game
  // velnorSDK_BackGame(value) and brings the floating menu back.
  virtual void backAction() { backAction(false); }
  void backAction(bool value);
  // Leaves the screen, animated: closes its whole stack when dismiss is set
  // (the screen opened the stack), else pops it off the stack.
  void popOrDismiss(bool dismiss);
  // A page of the user centre: its bar's back and refresh buttons act on it.
  virtual void goBack() {}
  virtual void refresh() {}
  // The centre configuration's answer, for the pages that ask for it.
  void velnorSDK_RequestConfigFinish(bool /*updated*/) override {}
  // Whether the screen wants a fresh centre configuration: yes, in the base.
  virtual bool needUpdate() { return true; }
  // Asks needUpdate; the base does nothing more with the answer.
  virtual void velnorSDK_getGameCenterInfo() { needUpdate(); }
  // The floating menu, when the game asked for it, with this screen's delegate.
  void showMenu();
  // A plain alert with the text and "确定".
  void showAlert(const std::string& text);

  // The progress indicator over the screen's view, with an optional message.
  void showLoading() { showLoading(""); }
  void showLoading(const std::string& text);
  void hiddenLoading();
  bool isLoadingShown() const { return m_loadingShown; }
  const std::string& loadingText() const { return m_loadingText; }
  // The window-wide waiting indicator, which the host's view draws over the
  // key window and shows and hides animated.
  struct SProgressView {
    float width = 0;  // the key window's size when it was made
    float height = 0;
    std::string text;
    bool shown = false;
  };
  // Shows loadingView, made first when there is none: the key window's size,
  // the text "请稍后...", in the window.
  void showLoadingInWindow();
  // Hides loadingView; it stays until the view reports it hidden.
  void hiddenLoadingInWindow();
  // The view's report that loadingView is hidden: it is released and forgotten.
  void hudWasHidden();
  // Null until first shown and again once released.
  const SProgressView* loadingView() const { return m_loadingView.get(); }
  // The text box: shown at once with the text, hidden 2 s later (a newer text
  // takes the same box and starts its 2 s again).
  void showCustomLoading(const std::string& text);
  bool isInfoShown() const { return m_infoShown; }
  const std::string& infoText() const { return m_infoText; }

  static constexpr double kInfoSeconds = 2.0;

  VelnorSdkDelegate* delegate = nullptr;
  // Touches reach the screen's controls only while this is on.
  bool userInteractionEnabled = true;
  // A request of the screen is under way.
  bool isRequesting = false;

 protected:
  // Starts a request the player asked for: the loading box with the text, input blocked.
  void beginRequest(const std::string& text);
  // A reply arrived: the loading box goes, input comes back.
  void endRequest();
  // How a screen shows a failed reply's text.
  enum EFailureShown { kFailureAlert, kFailureTextBox };
  // Ends the request; a failure shows the reply's result text and nothing
  // more (the login screens fetch missing keys when they appear). True when
  // the request failed.
  bool endRequestFailed(bool success, const std::string& result, EFailureShown shown);
  // The key handshake when a key is missing and no request runs, under the
  // loading box with the text ("初始化..." as a login screen appears) and
  // input blocked until it answers. True when it went out.
  bool handshakeIfNeeded(const std::string& loadingText = "初始化...");
  // The same whether or not a request runs.
  bool sendHandshake(const std::string& loadingText);
  // After a failed reply of the recovery and registration screens: when the
  // service said the keys expired (417) or they are missing, sends the
  // handshake under the loading box without text (true when it went out),
  // every time. A failed handshake renews nothing: no loop.
  bool renewKeysAfter(int action, const VelnorInfo& info);

 private:
  friend class VelnorNavigationController;

  std::string m_className;
  VelnorNavigationController* m_navigation = nullptr;
  bool m_loaded = false;
  float m_viewWidth = 0;  // no view yet: the host gives its size
  float m_viewHeight = 0;
  SBackButton m_backButton;
  bool m_loadingShown = false;
  std::string m_loadingText;
  std::unique_ptr<SProgressView> m_loadingView;
  bool m_infoShown = false;
  std::string m_infoText;
  std::shared_ptr<VelnorTimer> m_infoTimer;
};
