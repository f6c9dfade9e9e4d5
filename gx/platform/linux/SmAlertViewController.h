#pragma once

#include <memory>

#include "gx/base/GxObject.h"

namespace gx {

// The delegate of one confirmation box: it keeps the box's target (retained
// until the box closes) and its two callbacks. Main thread only.
class SmAlertViewController : public std::enable_shared_from_this<SmAlertViewController> {
 public:
  SmAlertViewController(GxObject* target, SEL_CALLFUNC confirm, SEL_CALLFUNC cancel);
  ~SmAlertViewController();
  SmAlertViewController(const SmAlertViewController&) = delete;
  SmAlertViewController& operator=(const SmAlertViewController&) = delete;

  // Shows a box with the title and message (a null text is left out), the
  // cancel button "取消" and the button "确定", this controller as its
  // delegate. The controller must be owned by a shared pointer.
  void buttonPressed(const char* message, const char* title);
  // The box's answer: 1 ("确定") runs confirm on the target, 0 ("取消")
  // cancel; a null target or callback, or another index, does nothing.
  void alertViewClickedButtonAtIndex(int index);

 private:
  GxObject* m_pTarget;
  SEL_CALLFUNC m_pConfirm;
  SEL_CALLFUNC m_pCancel;
};

}  // namespace gx
