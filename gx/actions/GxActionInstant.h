#pragma once

#include "gx/base/GxGeometry.h"
#include "gx/base/GxTypeInfo.h"
#include "gx/scene/GxAction.h"

namespace gx {

// An action that does its work at once: on its first step it updates with 1
// and is done, so the action manager removes it in that same step.
class GxActionInstant : public GxFiniteTimeAction {
 public:
  GxObject* copyWithZone(GxZone* zone) override;
  bool isDone() const override;
  void step(float dt) override;
  void update(float time) override;
  // An autoreleased copy.
  GxFiniteTimeAction* reverse() override;
};

// Puts the target at a position.
class GxPlace : public GxActionInstant {
 public:
  static GxPlace* create(const GxPoint& position);

  bool initWithPosition(const GxPoint& position);

  GxObject* copyWithZone(GxZone* zone) override;
  void update(float time) override;

 private:
  GxPoint m_tPosition;
};

// Calls a member function without argument on a selector target, which the
// action keeps alive.
class GxCallFunc : public GxActionInstant {
 public:
  static GxCallFunc* create(GxObject* selectorTarget, SEL_CALLFUNC selector);

  ~GxCallFunc() override;

  // Retains the new selector target before releasing the old one.
  virtual bool initWithTarget(GxObject* selectorTarget);
  // Calls the member function when one is set.
  virtual void execute();

  GxObject* getSelectorTarget() const { return m_pSelectorTarget; }

  GxObject* copyWithZone(GxZone* zone) override;
  void update(float time) override;

 protected:
  GxObject* m_pSelectorTarget = nullptr;

 private:
  SEL_CALLFUNC m_pCallFunc = nullptr;
};

// Calls a member function with the action's target node as its argument.
// A callback that gets the action's target node. Its type id is the hash of
// its base class's type name (every node callback reports the same id).
class GxCallFuncN : public GxCallFunc, public TypeInfo {
 public:
  static GxCallFuncN* create(GxObject* selectorTarget, SEL_NODEFUNC selector);

  long getClassTypeInfo() override;

  using GxCallFunc::initWithTarget;
  virtual bool initWithTarget(GxObject* selectorTarget, SEL_NODEFUNC selector);
  void execute() override;

  GxObject* copyWithZone(GxZone* zone) override;

 private:
  SEL_NODEFUNC m_pCallFuncN = nullptr;
};

}  // namespace gx
