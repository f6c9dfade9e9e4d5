/*
 * Keeps a control's state and flags and routes its events to handlers. init makes the dispatch
 * table, which maps one event bit to a list of invocations, so it has to succeed before handlers
 * are added, removed or invoked. The methods that take a mask split it into bits and work on one
 * list per bit. Colour and opacity are stored here and passed to the children present at that
 * moment, while a change of a flag calls needsLayout, which subclasses override to redraw.
 */
#include "extensions/gui/GxControl.h"

#include <vector>

#include "gx/base/GxArray.h"
#include "gx/base/GxDictionary.h"
#include "gx/input/GxTouch.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/scene/GxDirector.h"

namespace gx::extension {

GxControl::GxControl() = default;

GxControl::~GxControl() {
  if (m_pDispatchTable) m_pDispatchTable->release();
}

bool GxControl::init() {
  if (!GxLayer::init()) return false;
  m_eState = kGxControlStateNormal;
  // These setters are virtual and call needsLayout, so overrides run here before the subclass has
  // finished its own initialisation.
  setEnabled(true);
  setSelected(false);
  setHighlighted(false);
  setDefaultTouchPriority(1);
  // A repeated init starts with an empty table, dropping the handlers registered before.
  if (m_pDispatchTable) m_pDispatchTable->release();
  m_pDispatchTable = new GxDictionary();
  return true;
}

void GxControl::registerWithTouchDispatcher() {
  GxDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(
      this, getDefaultTouchPriority(), true);
}

template <class Operation>
void GxControl::forEachColouredChild(Operation operation) {
  GxArray* children = getChildren();
  if (!children) return;
  for (GxObject* child : *children) {
    if (auto* coloured = dynamic_cast<GxRGBAProtocol*>(child)) operation(coloured);
  }
}

void GxControl::setOpacity(unsigned char opacity) {
  m_cOpacity = opacity;
  forEachColouredChild([opacity](GxRGBAProtocol* child) { child->setOpacity(opacity); });
}

void GxControl::setColor(const _gxColor3B& color) {
  m_tColor = color;
  forEachColouredChild([&color](GxRGBAProtocol* child) { child->setColor(color); });
}

void GxControl::setOpacityModifyRGB(bool value) {
  m_bIsOpacityModifyRGB = value;
  forEachColouredChild([value](GxRGBAProtocol* child) { child->setOpacityModifyRGB(value); });
}

void GxControl::setEnabled(bool enabled) {
  m_bEnabled = enabled;
  // Enabling gives the normal state even if the control was highlighted; the selected and
  // highlighted flags stay as they were.
  m_eState = enabled ? kGxControlStateNormal : kGxControlStateDisabled;
  needsLayout();
}

void GxControl::setSelected(bool selected) {
  m_bSelected = selected;
  needsLayout();
}

void GxControl::setHighlighted(bool highlighted) {
  m_bHighlighted = highlighted;
  needsLayout();
}

// The key has to be a single event bit: a list stored under a combined mask would not be found by
// sendActionsForControlEvents, which looks up one bit at a time.
GxArray* GxControl::dispatchListForControlEvent(unsigned int controlEvent) {
  auto* list = static_cast<GxArray*>(m_pDispatchTable->objectForKey(controlEvent));
  if (!list) {
    list = GxArray::createWithCapacity(1);
    m_pDispatchTable->setObject(list, controlEvent);
  }
  return list;
}

void GxControl::sendActionsForControlEvents(unsigned int events) {
  // A handler may remove handlers or release this control: work on a copy
  // of each list and keep everything alive until the end.
  retain();
  for (unsigned int i = 0; i < kGxControlEventTotalNumber; ++i) {
    const unsigned int event = 1u << i;
    if ((events & event) == 0) continue;
    // For events 33, bits 0 and 5, this fetches the list of event 1 and then that of event 32.
    // Each is copied only when its turn comes, so a handler that a handler of event 1 adds for
    // event 32 still runs.
    GxArray* list = dispatchListForControlEvent(event);
    std::vector<GxInvocation*> invocations;
    invocations.reserve(list->count());
    for (GxObject* object : *list) {
      object->retain();
      invocations.push_back(static_cast<GxInvocation*>(object));
    }
    for (GxInvocation* invocation : invocations) {
      invocation->invoke(this);
      invocation->release();
    }
  }
  release();
}

void GxControl::addTargetWithActionForControlEvents(GxObject* target, SEL_ControlHandler action,
                                                    unsigned int events) {
  for (unsigned int i = 0; i < kGxControlEventTotalNumber; ++i) {
    const unsigned int event = 1u << i;
    if (events & event) addTargetWithActionForControlEvent(target, action, event);
  }
}

void GxControl::addTargetWithActionForControlEvent(GxObject* target, SEL_ControlHandler action,
                                                   unsigned int controlEvent) {
  dispatchListForControlEvent(controlEvent)
      ->addObject(GxInvocation::create(target, action, controlEvent));
}

void GxControl::removeTargetWithActionForControlEvents(GxObject* target,
                                                       SEL_ControlHandler action,
                                                       unsigned int events) {
  for (unsigned int i = 0; i < kGxControlEventTotalNumber; ++i) {
    const unsigned int event = 1u << i;
    if (events & event) removeTargetWithActionForControlEvent(target, action, event);
  }
}

void GxControl::removeTargetWithActionForControlEvent(GxObject* target,
                                                      SEL_ControlHandler action,
                                                      unsigned int controlEvent) {
  GxArray* list = dispatchListForControlEvent(controlEvent);
  if (!target && !action) {
    list->removeAllObjects();
    return;
  }
  // Going backwards keeps the indexes still to be visited valid after a removal, and testing
  // before the decrement ends the unsigned loop at 0.
  for (unsigned int j = list->count(); j-- > 0;) {
    auto* invocation = static_cast<GxInvocation*>(list->objectAtIndex(j));
    if ((!target || invocation->getTarget() == target) &&
        (!action || invocation->getAction() == action)) {
      list->removeObjectAtIndex(j);
    }
  }
}

GxPoint GxControl::getTouchLocation(GxTouch* touch) {
  return convertToNodeSpace(touch->getLocation());
}

bool GxControl::isTouchInside(GxTouch* touch) {
  GxPoint location = touch->getLocation();
  // The bounding box is in the parent's space, so the touch is converted there and not to this
  // control's own space as in getTouchLocation.
  if (GxNode* parent = getParent()) location = parent->convertToNodeSpace(location);
  return boundingBox().containsPoint(location);
}

}  // namespace gx::extension
