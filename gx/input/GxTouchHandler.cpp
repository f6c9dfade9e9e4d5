/*
 * Ties a delegate to its priority and, for targeted handlers, to a swallow flag and the set of
 * touches claimed so far. Both create() functions return an autoreleased handler, so whoever wants
 * to keep it must retain it.
 */
#include "gx/input/GxTouchHandler.h"

#include "gx/base/GxSet.h"
#include "gx/input/GxTouchDelegate.h"

namespace gx {

namespace {

// Delegates are objects as well (layers, menus, controls).
GxObject* asObject(GxTouchDelegate* delegate) { return dynamic_cast<GxObject*>(delegate); }

}  // namespace

GxTouchHandler::~GxTouchHandler() {
  if (GxObject* object = asObject(m_pDelegate)) {
    object->release();
  }
}

bool GxTouchHandler::initWithDelegate(GxTouchDelegate* delegate, int priority) {
  // A delegate that is not a GxObject gives null here and is not kept alive by the handler.
  if (GxObject* object = asObject(delegate)) {
    object->retain();
  }
  // Released only after the new delegate was retained, so passing the same delegate again cannot
  // destroy it in between. On the first call the old pointer is null and nothing is released.
  if (GxObject* old = asObject(m_pDelegate)) {
    old->release();
  }
  m_pDelegate = delegate;
  m_nPriority = priority;
  return true;
}

GxStandardTouchHandler* GxStandardTouchHandler::create(GxTouchDelegate* delegate,
                                                                    int priority) {
  auto* handler = new GxStandardTouchHandler();
  handler->initWithDelegate(delegate, priority);
  handler->autorelease();
  return handler;
}

GxTargetedTouchHandler* GxTargetedTouchHandler::create(GxTouchDelegate* delegate,
                                                                    int priority,
                                                                    bool swallowsTouches) {
  auto* handler = new GxTargetedTouchHandler();
  handler->initWithDelegate(delegate, priority, swallowsTouches);
  handler->autorelease();
  return handler;
}

GxTargetedTouchHandler::~GxTargetedTouchHandler() {
  if (m_pClaimedTouches) {
    m_pClaimedTouches->release();
  }
}

bool GxTargetedTouchHandler::initWithDelegate(GxTouchDelegate* delegate, int priority,
                                              bool swallowsTouches) {
  GxTouchHandler::initWithDelegate(delegate, priority);
  if (!m_pClaimedTouches) {
    m_pClaimedTouches = new GxSet();
  }
  m_bSwallowsTouches = swallowsTouches;
  return true;
}

}  // namespace gx
