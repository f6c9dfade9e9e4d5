#pragma once

#include "gx/base/GxObject.h"

namespace gx::extension {

// A control's event handler: a member function of the target taking the
// sender and the control event. Build one with gxSelector(&MyLayer::onPress).
using SEL_ControlHandler = void (GxObject::*)(GxObject* sender, unsigned int controlEvent);

// One registered handler of a control event: target (not retained), action
// and the event it was registered for.
class GxInvocation : public GxObject {
 public:
  // Autoreleased.
  static GxInvocation* create(GxObject* target, SEL_ControlHandler action,
                              unsigned int controlEvent);

  // Calls the action on the target with the sender and the event; nothing
  // when either is missing.
  void invoke(GxObject* sender);

  virtual SEL_ControlHandler getAction() const { return m_pAction; }
  virtual GxObject* getTarget() const { return m_pTarget; }
  virtual unsigned int getControlEvent() const { return m_uControlEvent; }

 private:
  SEL_ControlHandler m_pAction = nullptr;
  GxObject* m_pTarget = nullptr;
  unsigned int m_uControlEvent = 0;
};

}  // namespace gx::extension
