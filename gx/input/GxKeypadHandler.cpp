/*
 * Ties a delegate's lifetime to its registration by retaining it on init and releasing it on
 * destruction.
 */
#include "gx/input/GxKeypadHandler.h"

#include "gx/input/GxKeypadDelegate.h"

namespace gx {

GxKeypadHandler* GxKeypadHandler::create(GxKeypadDelegate* delegate) {
  auto* handler = new GxKeypadHandler();
  if (!handler->initWithDelegate(delegate)) {
    delete handler;
    return nullptr;
  }
  handler->autorelease();
  return handler;
}

GxKeypadHandler::~GxKeypadHandler() {
  // The delegate interface isn't itself a GxObject, so the cast looks for one in the full object;
  // a delegate without it is neither retained nor released.
  if (auto* object = dynamic_cast<GxObject*>(m_pDelegate)) {
    object->release();
  }
}

bool GxKeypadHandler::initWithDelegate(GxKeypadDelegate* delegate) {
  if (!delegate) {
    return false;
  }
  m_pDelegate = delegate;
  if (auto* object = dynamic_cast<GxObject*>(delegate)) {
    object->retain();
  }
  return true;
}

}  // namespace gx
