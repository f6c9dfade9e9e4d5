/*
 * Moves, turns and scales a node over time. Each class stores its goal or offset at
 * initialisation, reads the node's state in startWithTarget, and in update sets a value worked out
 * from that state and a time from 0 to 1. Because update works from the start and not from the
 * last frame, frame count adds no drift, but changes made to the same property in between are
 * overwritten. Classes with absolute goals compute the change anew at each start. A start with a
 * non-null node has to come before the first update.
 */
#include "gx/actions/GxActionTransform.h"

#include "gx/scene/GxNode.h"

#include <cmath>

namespace gx {

namespace {

// One coordinate of the cubic curve that starts at 0.
float bezierAt(float b, float c, float d, float t) {
  // The term for the start point is missing because that point is 0. With b = 0, c = 8, d = 8 and
  // t = 0.5 the terms are 0, 3 and 1, which gives 4; at t = 1 just d is left.
  const float u = 1.0f - t;
  return 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}

}  // namespace

// GxRotateTo

GxRotateTo* GxRotateTo::create(float duration, float angle) {
  return createInterval<GxRotateTo>(duration, angle);
}

// Hides the one-argument form of the base class. createInterval calls the form of the class it is
// given, so the arguments passed by create have to match this list.
bool GxRotateTo::initWithDuration(float duration, float angle) {
  GxActionInterval::initWithDuration(duration);
  m_fDstAngle = angle;
  return true;
}

GxObject* GxRotateTo::copyWithZone(GxZone* zone) {
  GxRotateTo* copy = copyTarget<GxRotateTo>(zone);
  GxZone inner{copy};
  GxActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_fDstAngle);
  return copy;
}

void GxRotateTo::startWithTarget(GxNode* target) {
  GxActionInterval::startWithTarget(target);
  const float start = target->getRotation();
  // The result of fmod keeps the sign of the start, so 450 becomes 90 and -450 becomes -90.
  m_fStartAngle = start > 0.0f ? std::fmod(start, 360.0f) : std::fmod(start, -360.0f);
  m_fDiffAngle = m_fDstAngle - m_fStartAngle;
  // From 350 to 10 the difference is -340, which becomes 20, so the node ends at 370, the same
  // direction as 10. At most one turn is corrected, so this gives the shorter way for raw
  // differences within 540 either way, as with destinations from -180 to 180.
  if (m_fDiffAngle > 180.0f) m_fDiffAngle -= 360.0f;
  if (m_fDiffAngle < -180.0f) m_fDiffAngle += 360.0f;
}

void GxRotateTo::update(float time) {
  if (m_pTarget) m_pTarget->setRotation(m_fStartAngle + m_fDiffAngle * time);
}

// GxRotateBy

GxRotateBy* GxRotateBy::create(float duration, float angle) {
  return createInterval<GxRotateBy>(duration, angle);
}

bool GxRotateBy::initWithDuration(float duration, float angle) {
  GxActionInterval::initWithDuration(duration);
  m_fAngle = angle;
  return true;
}

GxObject* GxRotateBy::copyWithZone(GxZone* zone) {
  GxRotateBy* copy = copyTarget<GxRotateBy>(zone);
  GxZone inner{copy};
  GxActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_fAngle);
  return copy;
}

void GxRotateBy::startWithTarget(GxNode* target) {
  GxActionInterval::startWithTarget(target);
  m_fStartAngle = target->getRotation();
}

void GxRotateBy::update(float time) {
  // Unlike in GxRotateTo the angle is not wrapped, so 720 makes two full turns.
  if (m_pTarget) m_pTarget->setRotation(m_fStartAngle + m_fAngle * time);
}

GxFiniteTimeAction* GxRotateBy::reverse() { return create(m_fDuration, -m_fAngle); }

// GxMoveTo

GxMoveTo* GxMoveTo::create(float duration, const GxPoint& position) {
  return createInterval<GxMoveTo>(duration, position);
}

bool GxMoveTo::initWithDuration(float duration, const GxPoint& position) {
  GxActionInterval::initWithDuration(duration);
  m_endPosition = position;
  return true;
}

GxObject* GxMoveTo::copyWithZone(GxZone* zone) {
  GxMoveTo* copy = copyTarget<GxMoveTo>(zone);
  GxZone inner{copy};
  GxActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_endPosition);
  return copy;
}

void GxMoveTo::startWithTarget(GxNode* target) {
  GxActionInterval::startWithTarget(target);
  m_startPosition = target->getPosition();
  m_delta = m_endPosition - m_startPosition;
}

void GxMoveTo::update(float time) {
  if (m_pTarget) m_pTarget->setPosition(m_startPosition + m_delta * time);
}

// GxMoveBy

GxMoveBy* GxMoveBy::create(float duration, const GxPoint& offset) {
  return createInterval<GxMoveBy>(duration, offset);
}

bool GxMoveBy::initWithDuration(float duration, const GxPoint& offset) {
  GxActionInterval::initWithDuration(duration);
  m_delta = offset;
  return true;
}

GxObject* GxMoveBy::copyWithZone(GxZone* zone) {
  GxMoveBy* copy = copyTarget<GxMoveBy>(zone);
  GxZone inner{copy};
  GxMoveTo::copyWithZone(&inner);
  // The base copy carries the end position but not the offset, which is in m_delta and has to be
  // set here.
  copy->initWithDuration(m_fDuration, m_delta);
  return copy;
}

void GxMoveBy::startWithTarget(GxNode* target) {
  // GxMoveTo::startWithTarget replaces m_delta with the way to m_endPosition, which this class's
  // initWithDuration does not set. Putting the offset back keeps it for the inherited update: from
  // (5, 5) with offset (10, 0) the node ends at (15, 5).
  const GxPoint offset = m_delta;
  GxMoveTo::startWithTarget(target);
  m_delta = offset;
}

GxFiniteTimeAction* GxMoveBy::reverse() { return create(m_fDuration, m_delta * -1.0f); }

// GxJumpBy

GxJumpBy* GxJumpBy::create(float duration, const GxPoint& offset, float height,
                           unsigned int jumps) {
  return createInterval<GxJumpBy>(duration, offset, height, jumps);
}

bool GxJumpBy::initWithDuration(float duration, const GxPoint& offset, float height,
                                unsigned int jumps) {
  GxActionInterval::initWithDuration(duration);
  m_delta = offset;
  m_fHeight = height;
  m_uJumps = jumps;
  return true;
}

GxObject* GxJumpBy::copyWithZone(GxZone* zone) {
  GxJumpBy* copy = copyTarget<GxJumpBy>(zone);
  GxZone inner{copy};
  GxActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_delta, m_fHeight, m_uJumps);
  return copy;
}

void GxJumpBy::startWithTarget(GxNode* target) {
  GxActionInterval::startWithTarget(target);
  m_startPosition = target->getPosition();
}

void GxJumpBy::update(float time) {
  if (!m_pTarget) return;
  // The fraction within the current jump. With 2 jumps, time 0.25 gives 0.5, where 4 * 0.5 * 0.5
  // is 1 and the arc is at full height; time 1 gives 0, so the node lands on the offset. With 0
  // jumps it moves in a straight line.
  const float frac = std::fmod(time * static_cast<float>(m_uJumps), 1.0f);
  const float y = m_fHeight * 4.0f * frac * (1.0f - frac) + m_delta.y * time;
  const float x = m_delta.x * time;
  m_pTarget->setPosition(GxPoint(m_startPosition.x + x, m_startPosition.y + y));
}

GxFiniteTimeAction* GxJumpBy::reverse() {
  // The height keeps its sign, so the way back arcs to the same side.
  return create(m_fDuration, m_delta * -1.0f, m_fHeight, m_uJumps);
}

// GxJumpTo

GxJumpTo* GxJumpTo::create(float duration, const GxPoint& position, float height,
                           unsigned int jumps) {
  return createInterval<GxJumpTo>(duration, position, height, jumps);
}

bool GxJumpTo::initWithDuration(float duration, const GxPoint& position, float height,
                                unsigned int jumps) {
  GxJumpBy::initWithDuration(duration, position, height, jumps);
  m_destination = position;
  return true;
}

GxObject* GxJumpTo::copyWithZone(GxZone* zone) {
  GxJumpTo* copy = copyTarget<GxJumpTo>(zone);
  GxZone inner{copy};
  GxJumpBy::copyWithZone(&inner);
  // The destination is copied rather than m_delta, since a start turns m_delta into an offset.
  copy->initWithDuration(m_fDuration, m_destination, m_fHeight, m_uJumps);
  return copy;
}

void GxJumpTo::startWithTarget(GxNode* target) {
  GxJumpBy::startWithTarget(target);
  // Has to follow the base start, which reads m_startPosition. For a destination of (100, 0) and a
  // node at (30, 0) the offset is (70, 0).
  m_delta = m_destination - m_startPosition;
}

// GxBezierBy

GxBezierBy* GxBezierBy::create(float duration, const _gxBezierConfig& config) {
  return createInterval<GxBezierBy>(duration, config);
}

bool GxBezierBy::initWithDuration(float duration, const _gxBezierConfig& config) {
  GxActionInterval::initWithDuration(duration);
  m_sConfig = config;
  return true;
}

GxObject* GxBezierBy::copyWithZone(GxZone* zone) {
  GxBezierBy* copy = copyTarget<GxBezierBy>(zone);
  GxZone inner{copy};
  GxActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_sConfig);
  return copy;
}

void GxBezierBy::startWithTarget(GxNode* target) {
  GxActionInterval::startWithTarget(target);
  m_startPosition = target->getPosition();
}

void GxBezierBy::update(float time) {
  if (!m_pTarget) return;
  const _gxBezierConfig& c = m_sConfig;
  const float x = bezierAt(c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, time);
  const float y = bezierAt(c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, time);
  m_pTarget->setPosition(GxPoint(m_startPosition.x + x, m_startPosition.y + y));
}

// The way back starts at the old end, so the points are taken relative to it and the control
// points change places. End (100, 0) with controls (20, 50) and (80, 50) becomes end (-100, 0)
// with controls (-20, 50) and (-80, 50).
GxFiniteTimeAction* GxBezierBy::reverse() {
  _gxBezierConfig r;
  r.endPosition = m_sConfig.endPosition * -1.0f;
  r.controlPoint1 = m_sConfig.controlPoint2 - m_sConfig.endPosition;
  r.controlPoint2 = m_sConfig.controlPoint1 - m_sConfig.endPosition;
  return create(m_fDuration, r);
}

// GxBezierTo

GxBezierTo* GxBezierTo::create(float duration, const _gxBezierConfig& config) {
  return createInterval<GxBezierTo>(duration, config);
}

bool GxBezierTo::initWithDuration(float duration, const _gxBezierConfig& config) {
  GxBezierBy::initWithDuration(duration, config);
  // The absolute points are kept apart because each start overwrites m_sConfig with relative ones;
  // without them a second start would subtract a position twice.
  m_sToConfig = config;
  return true;
}

GxObject* GxBezierTo::copyWithZone(GxZone* zone) {
  GxBezierTo* copy = copyTarget<GxBezierTo>(zone);
  GxZone inner{copy};
  GxBezierBy::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_sToConfig);
  return copy;
}

void GxBezierTo::startWithTarget(GxNode* target) {
  GxBezierBy::startWithTarget(target);
  m_sConfig.endPosition = m_sToConfig.endPosition - m_startPosition;
  m_sConfig.controlPoint1 = m_sToConfig.controlPoint1 - m_startPosition;
  m_sConfig.controlPoint2 = m_sToConfig.controlPoint2 - m_startPosition;
}

// GxScaleTo

GxScaleTo* GxScaleTo::create(float duration, float scale) {
  return create(duration, scale, scale);
}

GxScaleTo* GxScaleTo::create(float duration, float scaleX, float scaleY) {
  return createInterval<GxScaleTo>(duration, scaleX, scaleY);
}

bool GxScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
  GxActionInterval::initWithDuration(duration);
  m_fEndScaleX = scaleX;
  m_fEndScaleY = scaleY;
  return true;
}

GxObject* GxScaleTo::copyWithZone(GxZone* zone) {
  GxScaleTo* copy = copyTarget<GxScaleTo>(zone);
  GxZone inner{copy};
  GxActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_fEndScaleX, m_fEndScaleY);
  return copy;
}

void GxScaleTo::startWithTarget(GxNode* target) {
  GxActionInterval::startWithTarget(target);
  // The axes are read and interpolated apart, so a node with unequal scales reaches both goals at
  // time 1: going to 3, an axis at 1 passes 2 at time 0.5, while one at 4 passes 3.5.
  m_fStartScaleX = target->getScaleX();
  m_fStartScaleY = target->getScaleY();
  m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
  m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
}

void GxScaleTo::update(float time) {
  if (!m_pTarget) return;
  m_pTarget->setScaleX(m_fStartScaleX + m_fDeltaX * time);
  m_pTarget->setScaleY(m_fStartScaleY + m_fDeltaY * time);
}

}  // namespace gx
