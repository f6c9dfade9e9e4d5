#pragma once

#include <vector>

namespace gx {

class GxIMEDelegate;
struct GxIMEKeyboardNotificationInfo;

// Connects the platform keyboard with the text-input delegate that holds it:
// text and backspaces go to the holder, keyboard show and hide notifications
// to every listed delegate. Main thread only.
class GxIMEDispatcher {
 public:
  // Made on first use; lives until the process ends.
  static GxIMEDispatcher* sharedDispatcher();

  void dispatchInsertText(const char* text, int length);
  void dispatchDeleteBackward();
  const char* getContentText();

  void dispatchKeyboardWillShow(GxIMEKeyboardNotificationInfo& info);
  void dispatchKeyboardDidShow(GxIMEKeyboardNotificationInfo& info);
  void dispatchKeyboardWillHide(GxIMEKeyboardNotificationInfo& info);
  void dispatchKeyboardDidHide(GxIMEKeyboardNotificationInfo& info);

  // The delegate that holds the keyboard, or null.
  GxIMEDelegate* getHolder() const { return m_pHolder; }

 private:
  friend class GxIMEDelegate;

  void addDelegate(GxIMEDelegate* delegate);
  bool attachDelegateWithIME(GxIMEDelegate* delegate);
  bool detachDelegateWithIME(GxIMEDelegate* delegate);
  void removeDelegate(GxIMEDelegate* delegate);
  bool isListed(GxIMEDelegate* delegate) const;

  std::vector<GxIMEDelegate*> m_delegates;
  GxIMEDelegate* m_pHolder = nullptr;
};

}  // namespace gx
