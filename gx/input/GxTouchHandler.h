#pragma once

#include "gx/base/GxObject.h"

namespace gx {

class GxSet;
class GxTouchDelegate;

// A touch delegate's registration with the touch dispatcher. The handler keeps
// its delegate alive (retains it as an object) while it exists.
class GxTouchHandler : public GxObject {
 public:
  ~GxTouchHandler() override;

  virtual bool initWithDelegate(GxTouchDelegate* delegate, int priority);

  GxTouchDelegate* getDelegate() const { return m_pDelegate; }
  int getPriority() const { return m_nPriority; }
  void setPriority(int priority) { m_nPriority = priority; }

 private:
  GxTouchDelegate* m_pDelegate = nullptr;
  int m_nPriority = 0;
};

// Receives the touches left over by the targeted handlers, as a set.
class GxStandardTouchHandler : public GxTouchHandler {
 public:
  static GxStandardTouchHandler* create(GxTouchDelegate* delegate, int priority);
};

// Receives one touch at a time; may claim it and swallow it.
class GxTargetedTouchHandler : public GxTouchHandler {
 public:
  static GxTargetedTouchHandler* create(GxTouchDelegate* delegate, int priority,
                                                     bool swallowsTouches);
  ~GxTargetedTouchHandler() override;

  bool initWithDelegate(GxTouchDelegate* delegate, int priority, bool swallowsTouches);
  bool isSwallowsTouches() const { return m_bSwallowsTouches; }
  void setSwallowsTouches(bool swallows) { m_bSwallowsTouches = swallows; }
  GxSet* getClaimedTouches() const { return m_pClaimedTouches; }

 private:
  using GxTouchHandler::initWithDelegate;
  bool m_bSwallowsTouches = false;
  GxSet* m_pClaimedTouches = nullptr;
};

}  // namespace gx
