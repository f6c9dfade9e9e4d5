/*
 * Wrappers that run an inner interval action along a curve. The wrapper takes over the inner
 * action's duration and keeps time itself; on each update it passes its time through the virtual
 * ease() and hands the result to the inner action's update. Starting, stopping, copying and
 * reversing are passed on to the inner action too. The inner action is retained for as long as the
 * wrapper holds it.
 */
#include "gx/actions/GxActionEase.h"

#include <cmath>

namespace gx {

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 2.0f * 3.14159265f;

}  // namespace

// GxActionEase

GxActionEase* GxActionEase::create(GxActionInterval* action) {
  return createEase<GxActionEase>(action);
}

GxActionEase::~GxActionEase() {
  if (m_pInner) m_pInner->release();
}

bool GxActionEase::initWithAction(GxActionInterval* action) {
  if (!action) return false;
  initWithDuration(action->getDuration());
  // Retaining the new action before releasing the old one keeps it alive when both are the same
  // object.
  action->retain();
  if (m_pInner) m_pInner->release();
  m_pInner = action;
  return true;
}

GxObject* GxActionEase::copyWithZone(GxZone* zone) {
  GxActionEase* copy = copyTarget<GxActionEase>(zone);
  GxZone inner{copy};
  GxActionInterval::copyWithZone(&inner);
  auto* action = static_cast<GxActionInterval*>(m_pInner->copy());
  copy->initWithAction(action);
  // initWithAction took its own reference, so the one that came with copy() is given up here.
  action->release();
  return copy;
}

void GxActionEase::startWithTarget(GxNode* target) {
  GxActionInterval::startWithTarget(target);
  // The inner action needs its own start, because actions such as GxTintTo read their starting
  // values there.
  m_pInner->startWithTarget(target);
}

void GxActionEase::stop() {
  m_pInner->stop();
  GxActionInterval::stop();
}

void GxActionEase::update(float time) { m_pInner->update(ease(time)); }

GxFiniteTimeAction* GxActionEase::reverse() { return reverseEase<GxActionEase>(); }

float GxActionEase::ease(float time) const { return time; }

// Exponential

GxEaseExponentialIn* GxEaseExponentialIn::create(GxActionInterval* action) {
  return createEase<GxEaseExponentialIn>(action);
}

GxObject* GxEaseExponentialIn::copyWithZone(GxZone* zone) {
  return copyEase<GxEaseExponentialIn>(zone);
}

// In and Out swap on reversal because each is the other played backwards: one minus the In curve
// at 1 - t is the Out curve at t.
GxFiniteTimeAction* GxEaseExponentialIn::reverse() { return reverseEase<GxEaseExponentialOut>(); }

float GxEaseExponentialIn::ease(float time) const {
  // At time 0 the formula would give 2^-10 - 0.001, slightly below zero, so the start is set to
  // exactly 0.
  return time == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (time - 1.0f)) - 0.001f;
}

GxEaseExponentialOut* GxEaseExponentialOut::create(GxActionInterval* action) {
  return createEase<GxEaseExponentialOut>(action);
}

GxObject* GxEaseExponentialOut::copyWithZone(GxZone* zone) {
  return copyEase<GxEaseExponentialOut>(zone);
}

GxFiniteTimeAction* GxEaseExponentialOut::reverse() { return reverseEase<GxEaseExponentialIn>(); }

float GxEaseExponentialOut::ease(float time) const {
  // Without the special case the end would stop at 1 - 2^-10, about 0.999, short of the inner
  // action's final state.
  return time == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * time);
}

// Sine

GxEaseSineIn* GxEaseSineIn::create(GxActionInterval* action) {
  return createEase<GxEaseSineIn>(action);
}

GxObject* GxEaseSineIn::copyWithZone(GxZone* zone) { return copyEase<GxEaseSineIn>(zone); }

GxFiniteTimeAction* GxEaseSineIn::reverse() { return reverseEase<GxEaseSineOut>(); }

// A quarter of a cosine wave, slow at first: half the time gives 1 - cos(45 degrees), about 0.29.
float GxEaseSineIn::ease(float time) const { return 1.0f - std::cos(time * kHalfPi); }

GxEaseSineOut* GxEaseSineOut::create(GxActionInterval* action) {
  return createEase<GxEaseSineOut>(action);
}

GxObject* GxEaseSineOut::copyWithZone(GxZone* zone) { return copyEase<GxEaseSineOut>(zone); }

GxFiniteTimeAction* GxEaseSineOut::reverse() { return reverseEase<GxEaseSineIn>(); }

float GxEaseSineOut::ease(float time) const { return std::sin(time * kHalfPi); }

// Elastic

GxObject* GxEaseElastic::copyWithZone(GxZone* zone) {
  GxEaseElastic* copy = copyTarget<GxEaseElastic>(zone);
  GxZone inner{copy};
  GxActionEase::copyWithZone(&inner);
  // The base copy knows nothing of the period, so it is carried over here.
  copy->m_fPeriod = m_fPeriod;
  return copy;
}

GxEaseElasticIn* GxEaseElasticIn::create(GxActionInterval* action, float period) {
  return createElastic<GxEaseElasticIn>(action, period);
}

GxObject* GxEaseElasticIn::copyWithZone(GxZone* zone) {
  GxEaseElasticIn* copy = copyTarget<GxEaseElasticIn>(zone);
  GxZone inner{copy};
  return GxEaseElastic::copyWithZone(&inner);
}

GxFiniteTimeAction* GxEaseElasticIn::reverse() {
  // An inner action whose reverse is null or not an interval casts to null, and create then
  // returns null.
  return GxEaseElasticOut::create(dynamic_cast<GxActionInterval*>(m_pInner->reverse()),
                                  m_fPeriod);
}

float GxEaseElasticIn::ease(float time) const {
  // Both ends are returned exactly, so the swing never shifts the first or last position. In
  // between, the period is a divisor and must not be zero.
  if (time == 0.0f || time == 1.0f) return time;
  const float s = m_fPeriod / 4.0f;
  const float t = time - 1.0f;
  return -std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / m_fPeriod);
}

GxEaseElasticOut* GxEaseElasticOut::create(GxActionInterval* action, float period) {
  return createElastic<GxEaseElasticOut>(action, period);
}

GxObject* GxEaseElasticOut::copyWithZone(GxZone* zone) {
  GxEaseElasticOut* copy = copyTarget<GxEaseElasticOut>(zone);
  GxZone inner{copy};
  return GxEaseElastic::copyWithZone(&inner);
}

GxFiniteTimeAction* GxEaseElasticOut::reverse() {
  return GxEaseElasticIn::create(dynamic_cast<GxActionInterval*>(m_pInner->reverse()),
                                 m_fPeriod);
}

float GxEaseElasticOut::ease(float time) const {
  if (time == 0.0f || time == 1.0f) return time;
  const float s = m_fPeriod / 4.0f;
  // The quarter-period shift makes the sine -1 at time 0, so the curve sets out from 0. It then
  // swings around 1 with shrinking height: with period 0.3, time 0.15 gives 2^-1.5 + 1, about
  // 1.35, so the inner action must accept times beyond 1.
  return std::pow(2.0f, -10.0f * time) * std::sin((time - s) * kTwoPi / m_fPeriod) + 1.0f;
}

}  // namespace gx
