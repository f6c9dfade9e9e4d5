#pragma once

#include <functional>
#include <memory>
#include <string>

#include "account_kit/VelnorHttpMgrDelegate.h"
#include "account_kit/screens/VelnorDDList.h"
#include "account_kit/screens/VelnorLoginInput.h"
#include "account_kit/screens/VelnorTextField.h"

class VelnorNavigationController;
class VelnorSdkDelegate;
class VelnorTimer;

// The host view a login view is drawn over: its size in points.
struct SVelnorHostView {
  float width = 0;
  float height = 0;
};

// How the panel falls away: rotations about x and z (radians), a drop to the
// host's bottom and a perspective term.
struct SVelnorFallAway {
  float rotationX = 0;
  float rotationZ = 0;
  float translationY = 0;
  float perspective = 0;
};

// A self-contained login panel a host shows over its own view: account and
// password fields with the saved-account drop-down, remember-password and
// auto-login ticks, register, login and find-password, a busy indicator. It
// slides into the middle of the host view, talks to the service itself and
// falls away when done. The kit's own login does not open it; a host gets one
// from showIn or showInView, keeps it and draws it until isRemoved. Main
// thread only.
class VelnorLoginView : public VelnorHttpMgrDelegate,
                        public VelnorDDListDelegate,
                        public std::enable_shared_from_this<VelnorLoginView> {
 public:
  static constexpr float kWidth = 280;
  static constexpr float kHeight = 190;
  static constexpr double kSlideSeconds = 0.4;
  static constexpr double kFallSeconds = 0.4;
  static constexpr int kCancelTag = 100;
  static constexpr int kConfirmTag = 101;
  static constexpr int kCloseTag = 0;

  // A panel in the host view; the title, message and button texts are kept,
  // not shown.
  static std::shared_ptr<VelnorLoginView> showInView(const SVelnorHostView& host, const std::string& title,
                                                     const std::string& message,
                                                     const std::string& confirmButtonTitle,
                                                     const std::string& cancelButtonTitle);
  // Remembers the game's delegate for every panel (register, find password
  // and a successful login use it), then makes a panel with empty texts.
  static std::shared_ptr<VelnorLoginView> showIn(const SVelnorHostView& host, VelnorSdkDelegate* delegate);

  VelnorLoginView(const SVelnorHostView& host, std::string title, std::string message,
                  std::string cancelButtonTitle, std::string confirmButtonTitle);
  ~VelnorLoginView() override;

  // The host's views stop taking touches; the panel slides to its place.
  void show();
  // Centres the panel and hangs the close button over its top-left corner;
  // fetches the keys when one is missing.
  void layout();
  void handleCancel(std::function<void()> cancel, std::function<void()> confirm);
  void handleRegister(std::function<void()> regist, std::function<void()> findPassword);
  // The panel falls away over 0.4 s; then the block of the sender's tag runs
  // (100 cancel, 101 confirm, else none), the host's views take touches again
  // and the panel is removed.
  void executeCompletionBlock(int senderTag);
  void closeAction() { executeCompletionBlock(kCloseTag); }

  void rememberPasswordAction();
  void autoLoginAction();
  void registerAction();
  void loginAction();
  void findAction();
  void hidenKeyboard();
  void textFieldDidBeginEditing(VelnorTextField& field);
  // While the account field has the keyboard: the saved accounts it begins.
  void textFieldDidChange(VelnorTextField& field);
  // Return: from the account to the password; in the password the keyboard closes.
  void nextOnKeyboard(VelnorTextField& field);
  // A pick: both ticks take the entry's flag; both fields are filled.
  void passValue(const std::string& name, const std::string& password, bool isAutoLogin) override;
  void velnorSDK_HttpRequestFinish(int action, bool success, const std::string& result,
                                   const VelnorInfo& info) override;

  // "…velnorSDK_gou_s" when set, "…velnorSDK_gou" when not.
  std::string rememberPasswordImage() const;
  std::string autoLoginImage() const;
  SVelnorFallAway fallAwayTransform() const;
  bool isFallingAway() const { return m_falling; }
  bool isRemoved() const { return m_removed; }
  // The host's own views take no touches from show until the panel is removed.
  bool blocksHost() const { return m_shown && !m_removed; }

  bool isRememberPassword = false;
  bool isAutoLogin = false;
  unsigned TLAnimationType = 0;
  bool userInteractionEnabled = true;
  bool indicatorAnimating = false;
  SVelnorRect frame;
  SVelnorRect closeButtonFrame;
  VelnorTextField nameTF;
  VelnorTextField passwordTF;
  VelnorDDList ddList;

 private:
  void startBusy();
  void endBusy();
  void handshakeIfNeeded();
  void present(std::shared_ptr<VelnorNavigationController> navigation);

  SVelnorHostView m_host;
  std::string m_title, m_message, m_cancelTitle, m_confirmTitle;
  std::function<void()> m_cancel, m_confirm, m_register, m_findPassword;
  std::shared_ptr<VelnorTimer> m_fallTimer;
  std::weak_ptr<VelnorNavigationController> m_presented;
  VelnorLoginRequest m_login;
  bool m_keysRenewed = false;
  bool m_shown = false;
  bool m_falling = false;
  bool m_removed = false;
};
