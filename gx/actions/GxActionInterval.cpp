/*
 * Turns frame times into a normalised time and feeds it to actions that can be nested.
 * GxActionInterval::step adds up the frame times and calls update with the elapsed share of the
 * duration. GxSequence and GxRepeat take that share in update and map it onto their inner actions,
 * which they drive with startWithTarget, update and stop but not with step. GxRepeatForever steps
 * its inner action directly instead. The containers retain their inner actions, and a start has to
 * come before updates because it sets the split and counters they read.
 */
#include "gx/actions/GxActionInterval.h"

#include "gx/actions/GxActionInstant.h"

#include <algorithm>
#include <cmath>

namespace gx {

namespace {

// The smallest float step at 1: stands in for a zero duration.
constexpr float kMinDuration = 1.1920929e-7f;

}  // namespace

// GxActionInterval

GxActionInterval* GxActionInterval::create(float duration) {
  return createInterval<GxActionInterval>(duration);
}

bool GxActionInterval::initWithDuration(float duration) {
  // Only an exact 0 is replaced, which keeps m_fDuration usable as a divisor in GxSequence and
  // GxRepeat.
  m_fDuration = duration == 0.0f ? kMinDuration : duration;
  m_fElapsed = 0.0f;
  m_bFirstTick = true;
  return true;
}

GxObject* GxActionInterval::copyWithZone(GxZone* zone) {
  GxActionInterval* copy = copyTarget<GxActionInterval>(zone);
  GxZone inner{copy};
  GxFiniteTimeAction::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration);
  return copy;
}

bool GxActionInterval::isDone() const { return m_fElapsed >= m_fDuration; }

void GxActionInterval::startWithTarget(GxNode* target) {
  GxFiniteTimeAction::startWithTarget(target);
  m_fElapsed = 0.0f;
  m_bFirstTick = true;
}

// The dt of the first tick is dropped, so a 2 second action stepped by 0.5 updates with 0, 0.25,
// 0.5, 0.75 and 1. Past the end only the value given to update is clamped; m_fElapsed keeps the
// excess, which GxRepeatForever carries over.
void GxActionInterval::step(float dt) {
  if (m_bFirstTick) {
    m_bFirstTick = false;
    m_fElapsed = 0.0f;
  } else {
    m_fElapsed += dt;
  }
  const float t = m_fElapsed / std::max(m_fDuration, kMinDuration);
  update(std::clamp(t, 0.0f, 1.0f));
}

GxFiniteTimeAction* GxActionInterval::reverse() { return nullptr; }

// GxSequence

GxFiniteTimeAction* GxSequence::createFromList(GxFiniteTimeAction* const* list,
                                                std::size_t count) {
  // The first entry is read before count is looked at, so the array needs at least one.
  GxFiniteTimeAction* chain = list[0];
  for (std::size_t i = 1; chain && i < count && list[i]; ++i) {
    chain = createWithTwoActions(chain, list[i]);
  }
  return chain;
}

GxSequence* GxSequence::createWithTwoActions(GxFiniteTimeAction* first,
                                             GxFiniteTimeAction* second) {
  if (!first || !second) return nullptr;
  auto* sequence = new GxSequence();
  sequence->initWithTwoActions(first, second);
  return autoreleased(sequence);
}

GxSequence::~GxSequence() {
  for (GxFiniteTimeAction* action : m_pActions) {
    if (action) action->release();
  }
}

bool GxSequence::initWithTwoActions(GxFiniteTimeAction* first, GxFiniteTimeAction* second) {
  initWithDuration(first->getDuration() + second->getDuration());
  // Retaining comes before releasing the old pair, so an action that is in both pairs survives.
  first->retain();
  second->retain();
  for (GxFiniteTimeAction* old : m_pActions) {
    if (old) old->release();
  }
  m_pActions[0] = first;
  m_pActions[1] = second;
  return true;
}

GxObject* GxSequence::copyWithZone(GxZone* zone) {
  GxSequence* copy = copyTarget<GxSequence>(zone);
  GxZone inner{copy};
  GxActionInterval::copyWithZone(&inner);
  auto* first = static_cast<GxFiniteTimeAction*>(m_pActions[0]->copy());
  auto* second = static_cast<GxFiniteTimeAction*>(m_pActions[1]->copy());
  copy->initWithTwoActions(first, second);
  first->release();
  second->release();
  return copy;
}

void GxSequence::startWithTarget(GxNode* target) {
  GxActionInterval::startWithTarget(target);
  // The first action's share of the whole: 1 second followed by 3 gives 0.25. An m_nLast of -1
  // means neither part has started.
  m_fSplit = m_pActions[0]->getDuration() / m_fDuration;
  m_nLast = -1;
}

void GxSequence::stop() {
  if (m_nLast != -1) m_pActions[m_nLast]->stop();
  GxActionInterval::stop();
}

void GxSequence::update(float time) {
  int found;
  float localTime;
  if (time < m_fSplit) {
    found = 0;
    localTime = m_fSplit != 0.0f ? time / m_fSplit : 1.0f;
  } else {
    found = 1;
    localTime = m_fSplit == 1.0f ? 1.0f : (time - m_fSplit) / (1.0f - m_fSplit);
  }

  if (found == 1) {
    // Finish the first action before the second one starts, even when a long
    // frame skipped its end (or it never ran at all).
    if (m_nLast == -1) {
      m_pActions[0]->startWithTarget(m_pTarget);
      m_pActions[0]->update(1.0f);
      m_pActions[0]->stop();
    } else if (m_nLast == 0) {
      m_pActions[0]->update(1.0f);
      m_pActions[0]->stop();
    }
  }

  // Parts are not stepped, so a plain interval with a positive duration keeps an elapsed time of 0
  // and is not done here. A GxRepeat counts its passes, so this test spares it updates after its
  // last one.
  if (found == m_nLast && m_pActions[found]->isDone()) return;
  if (found != m_nLast) m_pActions[found]->startWithTarget(m_pTarget);
  m_pActions[found]->update(localTime);
  m_nLast = found;
}

GxFiniteTimeAction* GxSequence::reverse() {
  return createWithTwoActions(m_pActions[1]->reverse(), m_pActions[0]->reverse());
}

// GxRepeat

GxRepeat* GxRepeat::create(GxFiniteTimeAction* action, unsigned int times) {
  if (!action) return nullptr;
  auto* repeat = new GxRepeat();
  repeat->initWithAction(action, times);
  return autoreleased(repeat);
}

GxRepeat::~GxRepeat() {
  if (m_pInnerAction) m_pInnerAction->release();
}

bool GxRepeat::initWithAction(GxFiniteTimeAction* action, unsigned int times) {
  initWithDuration(action->getDuration() * static_cast<float>(times));
  m_uTimes = times;
  action->retain();
  if (m_pInnerAction) m_pInnerAction->release();
  m_pInnerAction = action;
  m_bActionInstant = dynamic_cast<GxActionInstant*>(action) != nullptr;
  // An instant action runs once more than counted at the end; a request of
  // 0 stays 0 rather than wrapping round.
  if (m_bActionInstant && m_uTimes > 0) --m_uTimes;
  m_uTotal = 0;
  return true;
}

GxObject* GxRepeat::copyWithZone(GxZone* zone) {
  GxRepeat* copy = copyTarget<GxRepeat>(zone);
  GxZone inner{copy};
  GxActionInterval::copyWithZone(&inner);
  auto* action = static_cast<GxFiniteTimeAction*>(m_pInnerAction->copy());
  // Passing m_uTimes would take one off an instant action's count a second time: 3 is stored as 2,
  // and requestedTimes gives 3 again.
  copy->initWithAction(action, requestedTimes());
  action->release();
  return copy;
}

// Decided by finished passes rather than elapsed time, so a count of 0 is done before the first
// step.
bool GxRepeat::isDone() const { return m_uTotal == m_uTimes; }

void GxRepeat::startWithTarget(GxNode* target) {
  m_uTotal = 0;
  m_fNextDt = m_pInnerAction->getDuration() / m_fDuration;
  GxActionInterval::startWithTarget(target);
  m_pInnerAction->startWithTarget(target);
}

void GxRepeat::stop() {
  m_pInnerAction->stop();
  GxActionInterval::stop();
}

// Take a 1 second action repeated 3 times, with m_fNextDt at 1/3. Time 0.5 ends the first pass
// with update(1), restarts the action, moves m_fNextDt to 2/3 and then updates the new pass with
// (0.5 - 1/3) / (1/3) = 0.5.
void GxRepeat::update(float time) {
  const float share = m_pInnerAction->getDuration() / m_fDuration;
  // The end (t = 1) always finishes: the pass ends may add up to a hair
  // above 1.
  if (time < m_fNextDt && time < 1.0f) {
    m_pInnerAction->update(std::fmod(time * static_cast<float>(m_uTimes), 1.0f));
    return;
  }
  // A long frame may cross several pass ends, and each is completed in turn. Below 1, a time equal
  // to m_fNextDt does not count the pass yet; the next larger time does.
  while (time > m_fNextDt && m_uTotal < m_uTimes) {
    m_pInnerAction->update(1.0f);
    ++m_uTotal;
    m_pInnerAction->stop();
    m_pInnerAction->startWithTarget(m_pTarget);
    m_fNextDt += share;
  }
  // The count reaches its end exactly at the last update.
  if (time >= 1.0f && m_uTotal < m_uTimes) ++m_uTotal;
  // An instant action has no duration to set back or update.
  if (m_bActionInstant) return;
  if (m_uTotal == m_uTimes) {
    m_pInnerAction->update(1.0f);
    m_pInnerAction->stop();
  } else {
    // Time into the current repetition, in the inner action's own scale.
    m_pInnerAction->update((time - (m_fNextDt - share)) / share);
  }
}

GxFiniteTimeAction* GxRepeat::reverse() {
  return create(m_pInnerAction->reverse(), requestedTimes());
}

// GxRepeatForever

GxRepeatForever* GxRepeatForever::create(GxActionInterval* action) {
  if (!action) return nullptr;
  auto* repeat = new GxRepeatForever();
  repeat->initWithAction(action);
  return autoreleased(repeat);
}

GxRepeatForever::~GxRepeatForever() {
  if (m_pInnerAction) m_pInnerAction->release();
}

// No duration is set, since the inner action times each pass through step. This class does not
// override update, so update alone does not move the inner action.
bool GxRepeatForever::initWithAction(GxActionInterval* action) {
  action->retain();
  if (m_pInnerAction) m_pInnerAction->release();
  m_pInnerAction = action;
  return true;
}

GxObject* GxRepeatForever::copyWithZone(GxZone* zone) {
  GxRepeatForever* copy = copyTarget<GxRepeatForever>(zone);
  GxZone inner{copy};
  GxActionInterval::copyWithZone(&inner);
  auto* action = static_cast<GxActionInterval*>(m_pInnerAction->copy());
  copy->initWithAction(action);
  action->release();
  return copy;
}

bool GxRepeatForever::isDone() const { return false; }

void GxRepeatForever::startWithTarget(GxNode* target) {
  GxActionInterval::startWithTarget(target);
  m_pInnerAction->startWithTarget(target);
}

void GxRepeatForever::step(float dt) {
  m_pInnerAction->step(dt);
  if (m_pInnerAction->isDone()) startNextPass();
}

void GxRepeatForever::startNextPass() {
  // Read first, because the restart sets the elapsed time back to 0. A 1 second action at 1.02
  // leaves 0.02, and the new pass begins there. An excess longer than a pass is worked off one
  // pass per step.
  const float overshoot = m_pInnerAction->getElapsed() - m_pInnerAction->getDuration();
  m_pInnerAction->startWithTarget(m_pTarget);
  m_pInnerAction->step(0.0f);  // the first tick after a start
  m_pInnerAction->step(overshoot);
}

GxFiniteTimeAction* GxRepeatForever::reverse() {
  // The cast gives null for a reverse that is missing or not an interval action, and create then
  // returns null.
  return create(dynamic_cast<GxActionInterval*>(m_pInnerAction->reverse()));
}

// GxDelayTime

GxDelayTime* GxDelayTime::create(float duration) {
  return createInterval<GxDelayTime>(duration);
}

GxObject* GxDelayTime::copyWithZone(GxZone* zone) {
  GxDelayTime* copy = copyTarget<GxDelayTime>(zone);
  GxZone inner{copy};
  return GxActionInterval::copyWithZone(&inner);
}

GxFiniteTimeAction* GxDelayTime::reverse() { return create(m_fDuration); }

}  // namespace gx
