#pragma once

#include <vector>

#include "gx/base/GxObject.h"
#include "gx/input/EGLTouchDelegate.h"

namespace gx {

class GxArray;
class GxTouchDelegate;
class GxTouchHandler;

enum { kGxTouchBegan = 0, kGxTouchMoved, kGxTouchEnded, kGxTouchCancelled };

// Hands the GL view's touches to the registered delegates: targeted delegates
// one touch at a time in priority order (lower first; later registrations
// before earlier ones of equal priority), with claiming, swallowing and the
// delegate's father; then standard delegates get the touches left, as a set.
// Registrations changed during a dispatch take effect after it.
class GxTouchDispatcher : public GxObject, public EGLTouchDelegate {
 public:
  ~GxTouchDispatcher() override;
  bool init();

  bool isDispatchEvents() const { return m_bDispatchEvents; }
  // A touch is being handed to the handlers now.
  bool isDispatching() const { return m_bLocked; }
  // Off: every touch is ignored.
  void setDispatchEvents(bool dispatchEvents) { m_bDispatchEvents = dispatchEvents; }

  void addStandardDelegate(GxTouchDelegate* delegate, int priority);
  void addTargetedDelegate(GxTouchDelegate* delegate, int priority, bool swallowsTouches);
  void removeDelegate(GxTouchDelegate* delegate);
  void removeAllDelegates();
  // Re-sorts both lists when the delegate's priority changes.
  void setPriority(int priority, GxTouchDelegate* delegate);
  // The delegate's handler, targeted first; null when not registered.
  GxTouchHandler* findHandler(GxTouchDelegate* delegate);

  void touches(GxSet* touches, GxEvent* event, unsigned int index);
  void touchesBegan(GxSet* touches, GxEvent* event) override;
  void touchesMoved(GxSet* touches, GxEvent* event) override;
  void touchesEnded(GxSet* touches, GxEvent* event) override;
  void touchesCancelled(GxSet* touches, GxEvent* event) override;

 private:
  // Adds at once, or after the dispatch under way.
  void addHandler(GxTouchDelegate* delegate, GxTouchHandler* handler, GxArray* array);
  void forceAddHandler(GxTouchHandler* handler, GxArray* array);
  void forceRemoveDelegate(GxTouchDelegate* delegate);
  void forceRemoveAllDelegates();
  void dispatchTargeted(GxSet* touches, GxSet* mutableTouches, GxEvent* event, unsigned index);

  GxArray* m_pTargetedHandlers = nullptr;
  GxArray* m_pStandardHandlers = nullptr;
  bool m_bLocked = false;
  bool m_bToAdd = false;
  bool m_bToRemove = false;
  GxArray* m_pHandlersToAdd = nullptr;
  std::vector<GxTouchDelegate*> m_handlersToRemove;
  bool m_bToQuit = false;
  bool m_bDispatchEvents = true;
};

}  // namespace gx
