/*
 * Binds a target, a member function and a control event into one autoreleased object that can be
 * called later.
 */
#include "extensions/gui/GxInvocation.h"

namespace gx::extension {

GxInvocation* GxInvocation::create(GxObject* target, SEL_ControlHandler action,
                                   unsigned int controlEvent) {
  auto* invocation = new GxInvocation();
  invocation->m_pTarget = target;
  invocation->m_pAction = action;
  invocation->m_uControlEvent = controlEvent;
  invocation->autorelease();
  return invocation;
}

void GxInvocation::invoke(GxObject* sender) {
  // Passes the event given at registration; the caller supplies only the sender.
  if (m_pTarget && m_pAction) (m_pTarget->*m_pAction)(sender, m_uControlEvent);
}

}  // namespace gx::extension
