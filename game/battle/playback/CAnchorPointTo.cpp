/*
 * An interval action that does its whole work on starting and then only fills its duration, so
 * that it can hold a place in a sequence.
 */
#include "game/battle/playback/CAnchorPointTo.h"

#include "gx/scene/GxNode.h"

CAnchorPointTo* CAnchorPointTo::create(float duration, const gx::GxPoint& anchor) {
  return createInterval<CAnchorPointTo>(duration, anchor);
}

bool CAnchorPointTo::initWithDuration(float duration, const gx::GxPoint& anchor) {
  m_tAnchor = anchor;
  return GxActionInterval::initWithDuration(duration);
}

gx::GxObject* CAnchorPointTo::copyWithZone(gx::GxZone* zone) {
  CAnchorPointTo* copy = copyTarget<CAnchorPointTo>(zone);
  copy->m_tAnchor = m_tAnchor;
  // Hands the copy down so that the base class completes this same object.
  gx::GxZone inner{copy};
  return GxActionInterval::copyWithZone(&inner);
}

void CAnchorPointTo::startWithTarget(gx::GxNode* target) {
  GxActionInterval::startWithTarget(target);
  target->setAnchorPoint(m_tAnchor);
}

// Empty because the anchor was already set in startWithTarget.
void CAnchorPointTo::update(float) {}
