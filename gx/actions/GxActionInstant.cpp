/*
 * Actions that do their work in a single step. Such an action always reports itself done, and step
 * calls update once with time 1, where GxPlace moves its target and GxCallFunc runs execute. The
 * callback actions retain the object they call, which is separate from the node the action runs
 * on.
 */
#include "gx/actions/GxActionInstant.h"

#include <typeinfo>

#include "gx/scene/GxNode.h"

namespace gx {

// GxActionInstant

GxObject* GxActionInstant::copyWithZone(GxZone* zone) {
  GxActionInstant* copy = copyTarget<GxActionInstant>(zone);
  GxZone inner{copy};
  return GxFiniteTimeAction::copyWithZone(&inner);
}

bool GxActionInstant::isDone() const { return true; }

// The elapsed time is ignored, as there is no duration to measure it against.
void GxActionInstant::step(float) { update(1.0f); }

void GxActionInstant::update(float) {}

GxFiniteTimeAction* GxActionInstant::reverse() {
  // The reverse is a plain copy with the same effect, so a reversed GxPlace sets the same
  // position. copy() hands over a reference, which autoreleased passes on to the pool.
  return autoreleased(static_cast<GxFiniteTimeAction*>(copy()));
}

// GxPlace

GxPlace* GxPlace::create(const GxPoint& position) {
  auto* place = new GxPlace();
  place->initWithPosition(position);
  return autoreleased(place);
}

bool GxPlace::initWithPosition(const GxPoint& position) {
  m_tPosition = position;
  return true;
}

GxObject* GxPlace::copyWithZone(GxZone* zone) {
  GxPlace* copy = copyTarget<GxPlace>(zone);
  GxZone inner{copy};
  GxActionInstant::copyWithZone(&inner);
  copy->initWithPosition(m_tPosition);
  return copy;
}

void GxPlace::update(float) {
  if (m_pTarget) m_pTarget->setPosition(m_tPosition);
}

// GxCallFunc

GxCallFunc* GxCallFunc::create(GxObject* selectorTarget, SEL_CALLFUNC selector) {
  auto* call = new GxCallFunc();
  call->initWithTarget(selectorTarget);
  call->m_pCallFunc = selector;
  return autoreleased(call);
}

GxCallFunc::~GxCallFunc() {
  if (m_pSelectorTarget) m_pSelectorTarget->release();
}

bool GxCallFunc::initWithTarget(GxObject* selectorTarget) {
  // Retain comes before release so that setting the same object again cannot destroy it. Null is
  // accepted and leaves nothing to call.
  if (selectorTarget) selectorTarget->retain();
  if (m_pSelectorTarget) m_pSelectorTarget->release();
  m_pSelectorTarget = selectorTarget;
  return true;
}

void GxCallFunc::execute() {
  // A missing selector or object makes this a silent no-op.
  if (m_pCallFunc && m_pSelectorTarget) (m_pSelectorTarget->*m_pCallFunc)();
}

GxObject* GxCallFunc::copyWithZone(GxZone* zone) {
  GxCallFunc* copy = copyTarget<GxCallFunc>(zone);
  GxZone inner{copy};
  GxActionInstant::copyWithZone(&inner);
  // The copy takes its own reference to the object, matching the release in its destructor.
  copy->initWithTarget(m_pSelectorTarget);
  copy->m_pCallFunc = m_pCallFunc;
  return copy;
}

void GxCallFunc::update(float) { execute(); }

// GxCallFuncN

GxCallFuncN* GxCallFuncN::create(GxObject* selectorTarget, SEL_NODEFUNC selector) {
  auto* call = new GxCallFuncN();
  call->initWithTarget(selectorTarget, selector);
  return autoreleased(call);
}

long GxCallFuncN::getClassTypeInfo() {
  static const long id = gxTypeNameHash(typeid(GxCallFunc).name());
  return id;
}

bool GxCallFuncN::initWithTarget(GxObject* selectorTarget, SEL_NODEFUNC selector) {
  GxCallFunc::initWithTarget(selectorTarget);
  m_pCallFuncN = selector;
  return true;
}

void GxCallFuncN::execute() {
  // The selector is called on the retained object and receives the action's node as its argument.
  // That node is not checked here, so the callback may be given null.
  if (m_pCallFuncN && m_pSelectorTarget) {
    GxObject& target = *m_pSelectorTarget;
    (target.*m_pCallFuncN)(m_pTarget);
  }
}

GxObject* GxCallFuncN::copyWithZone(GxZone* zone) {
  GxCallFuncN* copy = copyTarget<GxCallFuncN>(zone);
  GxZone inner{copy};
  // The base call has already copied and retained the object, leaving just the node selector to
  // carry over.
  GxCallFunc::copyWithZone(&inner);
  copy->m_pCallFuncN = m_pCallFuncN;
  return copy;
}

}  // namespace gx
