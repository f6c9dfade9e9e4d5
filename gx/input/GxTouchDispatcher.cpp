/*
 * Passes a touch event first to the targeted handlers, touch by touch, then to the standard
 * handlers as one set of whatever was not swallowed. The touch callbacks go through touches(),
 * which locks the lists while handlers are served; additions and removals made meanwhile are
 * queued and worked off afterwards. A targeted handler's claimed set links the phases: filled on
 * began, consulted on moved, reduced on ended or cancelled. init() must run before registration or
 * dispatch, because it creates the lists they use unchecked.
 */
#include "gx/input/GxTouchDispatcher.h"

#include <algorithm>

#include "gx/base/GxArray.h"
#include "gx/base/GxSet.h"
#include "gx/input/GxTouch.h"
#include "gx/input/GxTouchDelegate.h"
#include "gx/input/GxTouchHandler.h"

namespace gx {

namespace {

GxTouchHandler* handlerAt(GxArray* array, unsigned int index) {
  return static_cast<GxTouchHandler*>(array->objectAtIndex(index));
}

// The first handler of the delegate in the array, or null.
GxTouchHandler* handlerOf(GxArray* array, GxTouchDelegate* delegate) {
  for (GxObject* object : *array) {
    auto* handler = static_cast<GxTouchHandler*>(object);
    if (handler && handler->getDelegate() == delegate) {
      return handler;
    }
  }
  return nullptr;
}

// Stable, so handlers of equal priority keep their current order: changing a from 0 to 1 in [a 0,
// b 1] leaves a in front of b, whereas a new registration goes in front of its equals.
void sortByPriority(GxArray* array) {
  std::stable_sort(array->begin(), array->end(), [](GxObject* a, GxObject* b) {
    return static_cast<GxTouchHandler*>(a)->getPriority() <
           static_cast<GxTouchHandler*>(b)->getPriority();
  });
}

}  // namespace

GxTouchDispatcher::~GxTouchDispatcher() {
  if (m_pTargetedHandlers) {
    m_pTargetedHandlers->release();
  }
  if (m_pStandardHandlers) {
    m_pStandardHandlers->release();
  }
  if (m_pHandlersToAdd) {
    m_pHandlersToAdd->release();
  }
}

bool GxTouchDispatcher::init() {
  m_pTargetedHandlers = new GxArray();
  m_pTargetedHandlers->initWithCapacity(8);
  m_pStandardHandlers = new GxArray();
  m_pStandardHandlers->initWithCapacity(4);
  m_pHandlersToAdd = new GxArray();
  m_pHandlersToAdd->initWithCapacity(8);
  m_handlersToRemove.reserve(8);
  m_bDispatchEvents = true;
  m_bLocked = false;
  m_bToAdd = false;
  m_bToRemove = false;
  m_bToQuit = false;
  return true;
}

// index counts the handlers of strictly lower priority, which is the insertion point because the
// list is kept sorted. Adding 0 to [-5, 0, 3] counts only -5 and inserts at 1, before the older 0.
// The walk continues past that point to find a registration of the same delegate further back.
void GxTouchDispatcher::forceAddHandler(GxTouchHandler* handler, GxArray* array) {
  unsigned int index = 0;
  for (GxObject* object : *array) {
    auto* existing = static_cast<GxTouchHandler*>(object);
    if (!existing) {
      break;
    }
    if (existing->getDelegate() == handler->getDelegate()) {
      return;  // the first registration stays
    }
    if (existing->getPriority() < handler->getPriority()) {
      ++index;
    }
  }
  array->insertObject(handler, index);
}

void GxTouchDispatcher::addHandler(GxTouchDelegate* delegate, GxTouchHandler* handler,
                                   GxArray* array) {
  if (!m_bLocked) {
    forceAddHandler(handler, array);
    return;
  }
  // A removal queued in this dispatch is cancelled and the new, autoreleased handler is dropped,
  // so the old priority and swallow setting stay in force.
  auto pending = std::find(m_handlersToRemove.begin(), m_handlersToRemove.end(), delegate);
  if (pending != m_handlersToRemove.end()) {
    m_handlersToRemove.erase(pending);  // keeps its registration
    return;
  }
  m_pHandlersToAdd->addObject(handler);
  m_bToAdd = true;
}

void GxTouchDispatcher::addStandardDelegate(GxTouchDelegate* delegate, int priority) {
  addHandler(delegate, GxStandardTouchHandler::create(delegate, priority), m_pStandardHandlers);
}

void GxTouchDispatcher::addTargetedDelegate(GxTouchDelegate* delegate, int priority,
                                            bool swallowsTouches) {
  addHandler(delegate, GxTargetedTouchHandler::create(delegate, priority, swallowsTouches),
             m_pTargetedHandlers);
}

// Duplicates are checked per list, so a delegate can be in both and both are searched.
void GxTouchDispatcher::forceRemoveDelegate(GxTouchDelegate* delegate) {
  if (GxTouchHandler* handler = handlerOf(m_pStandardHandlers, delegate)) {
    m_pStandardHandlers->removeObject(handler);
  }
  if (GxTouchHandler* handler = handlerOf(m_pTargetedHandlers, delegate)) {
    m_pTargetedHandlers->removeObject(handler);
  }
}

void GxTouchDispatcher::removeDelegate(GxTouchDelegate* delegate) {
  if (!delegate) {
    return;
  }
  if (!m_bLocked) {
    forceRemoveDelegate(delegate);
    return;
  }
  if (GxTouchHandler* queued = handlerOf(m_pHandlersToAdd, delegate)) {
    m_pHandlersToAdd->removeObject(queued);
    return;
  }
  // The handler stays in its list until the dispatch ends, so it and the delegate it retains
  // remain valid for the loops now running.
  m_handlersToRemove.push_back(delegate);
  m_bToRemove = true;
}

void GxTouchDispatcher::forceRemoveAllDelegates() {
  m_pStandardHandlers->removeAllObjects();
  m_pTargetedHandlers->removeAllObjects();
}

void GxTouchDispatcher::removeAllDelegates() {
  if (!m_bLocked) {
    forceRemoveAllDelegates();
  } else {
    // Clearing waits for the end of touches(); handlers not yet reached still get the current
    // event.
    m_bToQuit = true;
  }
}

// The queue of additions is not searched, so a delegate first added during a dispatch is found
// only once that dispatch has ended.
GxTouchHandler* GxTouchDispatcher::findHandler(GxTouchDelegate* delegate) {
  if (GxTouchHandler* handler = handlerOf(m_pTargetedHandlers, delegate)) {
    return handler;
  }
  return handlerOf(m_pStandardHandlers, delegate);
}

void GxTouchDispatcher::setPriority(int priority, GxTouchDelegate* delegate) {
  GxTouchHandler* handler = findHandler(delegate);
  if (!handler || handler->getPriority() == priority) {
    return;
  }
  handler->setPriority(priority);
  sortByPriority(m_pTargetedHandlers);
  sortByPriority(m_pStandardHandlers);
}

// Offers each touch to the handlers in priority order until one handles and swallows it. The walk
// is over the original set, so taking touches out of the copy does not disturb it.
void GxTouchDispatcher::dispatchTargeted(GxSet* touches, GxSet* mutableTouches, GxEvent* event,
                                         unsigned index) {
  for (GxObject* object : *touches) {
    auto* touch = static_cast<GxTouch*>(object);
    for (unsigned int i = 0; i < m_pTargetedHandlers->count(); ++i) {
      auto* handler = static_cast<GxTargetedTouchHandler*>(handlerAt(m_pTargetedHandlers, i));
      if (!handler) {
        break;
      }
      GxTouchDelegate* delegate = handler->getDelegate();
      GxSet* claimed = handler->getClaimedTouches();
      bool handled = false;
      if (index == kGxTouchBegan) {
        handled = delegate->gxTouchBegan(touch, event);
        // The father is asked after the delegate answered: a delegate may
        // name its father while it takes the touch.
        if (delegate->IsHaveFather()) {
          delegate->GetFather()->gxTouchBegan(touch, event);  // its answer claims nothing
        }
        if (handled) {
          claimed->addObject(touch);
        }
      } else if (claimed->containsObject(touch)) {
        // Reached only if this handler claimed the touch on began. A claimant that does not
        // swallow lets the loop go on, so several handlers can hold the same touch.
        handled = true;
        switch (index) {
          case kGxTouchMoved:
            if (delegate->IsHaveFather()) {
              delegate->GetFather()->gxTouchMoved(touch, event);
            }
            delegate->gxTouchMoved(touch, event);
            break;
          case kGxTouchEnded:
            if (delegate->IsHaveFather()) {
              delegate->GetFather()->gxTouchEnded(touch, event);
            }
            delegate->gxTouchEnded(touch, event);
            // A delegate that unregisters itself in the callback only queues its removal, so the
            // handler and this set still exist here.
            claimed->removeObject(touch);
            break;
          case kGxTouchCancelled:
            delegate->gxTouchCancelled(touch, event);
            claimed->removeObject(touch);
            break;
          default:
            break;
        }
      }
      if (handled && handler->isSwallowsTouches()) {
        // Null when there are no standard handlers to hide the touch from; swallowing then only
        // stops later targeted handlers.
        if (mutableTouches) {
          mutableTouches->removeObject(touch);
        }
        break;
      }
    }
  }
}

void GxTouchDispatcher::touches(GxSet* touches, GxEvent* event, unsigned int index) {
  m_bLocked = true;
  const unsigned int targetedCount = m_pTargetedHandlers->count();
  const unsigned int standardCount = m_pStandardHandlers->count();
  // With both kinds registered, swallowed touches are taken out of a copy
  // before the standard handlers see it.
  GxSet* mutableTouches = (targetedCount && standardCount) ? touches->mutableCopy() : nullptr;
  GxSet* remaining = mutableTouches ? mutableTouches : touches;

  if (targetedCount) {
    dispatchTargeted(touches, mutableTouches, event, index);
  }
  // If every touch was swallowed, the standard handlers get no call rather than an empty set.
  if (standardCount && remaining->count() > 0) {
    for (unsigned int i = 0; i < m_pStandardHandlers->count(); ++i) {
      GxTouchHandler* handler = handlerAt(m_pStandardHandlers, i);
      if (!handler) {
        break;
      }
      GxTouchDelegate* delegate = handler->getDelegate();
      switch (index) {
        case kGxTouchBegan:
          delegate->gxTouchesBegan(remaining, event);
          break;
        case kGxTouchMoved:
          delegate->gxTouchesMoved(remaining, event);
          break;
        case kGxTouchEnded:
          delegate->gxTouchesEnded(remaining, event);
          break;
        case kGxTouchCancelled:
          delegate->gxTouchesCancelled(remaining, event);
          break;
        default:
          break;
      }
    }
  }
  if (mutableTouches) {
    mutableTouches->release();
  }
  // Unlocked before the queues are worked off, so a registration call made from here on acts at
  // once instead of changing a queue that is being walked.
  m_bLocked = false;

  if (m_bToRemove) {
    m_bToRemove = false;
    for (GxTouchDelegate* delegate : m_handlersToRemove) {
      forceRemoveDelegate(delegate);
    }
    m_handlersToRemove.clear();
  }
  if (m_bToAdd) {
    m_bToAdd = false;
    for (GxObject* object : *m_pHandlersToAdd) {
      auto* handler = static_cast<GxTouchHandler*>(object);
      // The queue does not record the intended list, so the handler's type decides.
      if (dynamic_cast<GxTargetedTouchHandler*>(handler)) {
        forceAddHandler(handler, m_pTargetedHandlers);
      } else {
        forceAddHandler(handler, m_pStandardHandlers);
      }
    }
    m_pHandlersToAdd->removeAllObjects();
  }
  // Runs last, so registrations queued in the same dispatch are cleared too.
  if (m_bToQuit) {
    m_bToQuit = false;
    forceRemoveAllDelegates();
  }
}

// The on/off switch is tested only in these four callbacks; a direct call to touches() dispatches
// regardless. The parameter hides the method of the same name, hence this->.
void GxTouchDispatcher::touchesBegan(GxSet* touches, GxEvent* event) {
  if (m_bDispatchEvents) {
    this->touches(touches, event, kGxTouchBegan);
  }
}

void GxTouchDispatcher::touchesMoved(GxSet* touches, GxEvent* event) {
  if (m_bDispatchEvents) {
    this->touches(touches, event, kGxTouchMoved);
  }
}

void GxTouchDispatcher::touchesEnded(GxSet* touches, GxEvent* event) {
  if (m_bDispatchEvents) {
    this->touches(touches, event, kGxTouchEnded);
  }
}

void GxTouchDispatcher::touchesCancelled(GxSet* touches, GxEvent* event) {
  if (m_bDispatchEvents) {
    this->touches(touches, event, kGxTouchCancelled);
  }
}

}  // namespace gx

