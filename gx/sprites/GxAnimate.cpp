/*
 * Turns an animation's frame delays into start times within one loop, then walks through them as
 * the action's time advances. Initialising computes those times, starting resets the position and
 * saves the sprite's frame if it is to be restored, each update shows at most the next due frame,
 * and stopping puts the saved frame back. The animation and the saved frame are both held by
 * reference.
 */
#include "gx/sprites/GxAnimate.h"

#include <cmath>

#include "gx/base/GxArray.h"
#include "gx/sprites/GxAnimation.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrame.h"

namespace gx {

GxAnimate* GxAnimate::create(GxAnimation* animation) {
  if (!animation) return nullptr;
  auto* animate = new GxAnimate();
  animate->initWithAnimation(animation);
  return autoreleased(animate);
}

GxAnimate::~GxAnimate() {
  if (m_pAnimation) m_pAnimation->release();
  if (m_pOrigFrame) m_pOrigFrame->release();
}

bool GxAnimate::initWithAnimation(GxAnimation* animation) {
  const float single = animation->getDuration();
  initWithDuration(single * static_cast<float>(animation->getLoops()));
  m_nNextFrame = 0;
  setAnimation(animation);
  if (m_pOrigFrame) m_pOrigFrame->release();
  m_pOrigFrame = nullptr;
  m_uExecutedLoops = 0;

  m_vSplitTimes.clear();
  const float totalUnits = animation->getTotalDelayUnits();
  float accumulatedUnits = 0.0f;
  for (GxObject* object : *animation->getFrames()) {
    // Frames without delay units (a total of 0) all start the loop.
    m_vSplitTimes.push_back(totalUnits > 0.0f ? accumulatedUnits / totalUnits : 0.0f);
    // Delays of 1, 2 and 1 units give start times 0, 0.25 and 0.75.
    accumulatedUnits += static_cast<GxAnimationFrame*>(object)->getDelayUnits();
  }
  return true;
}

void GxAnimate::setAnimation(GxAnimation* animation) {
  if (animation == m_pAnimation) return;
  if (animation) animation->retain();
  if (m_pAnimation) m_pAnimation->release();
  m_pAnimation = animation;
}

GxSprite* GxAnimate::sprite() const { return dynamic_cast<GxSprite*>(m_pTarget); }

GxObject* GxAnimate::copyWithZone(GxZone* zone) {
  GxAnimate* copy = copyTarget<GxAnimate>(zone);
  GxZone inner{copy};
  GxActionInterval::copyWithZone(&inner);
  auto* animation = static_cast<GxAnimation*>(m_pAnimation->copy());
  // setAnimation() takes its own reference, so the one from copy() is given up here.
  animation->autorelease();
  copy->initWithAnimation(animation);
  return copy;
}

void GxAnimate::startWithTarget(GxNode* target) {
  // Comes first because sprite() reads m_pTarget.
  GxActionInterval::startWithTarget(target);
  if (m_pOrigFrame) m_pOrigFrame->release();
  m_pOrigFrame = nullptr;
  GxSprite* shown = sprite();
  if (shown && m_pAnimation->getRestoreOriginalFrame()) {
    m_pOrigFrame = shown->displayFrame();
    m_pOrigFrame->retain();
  }
  m_nNextFrame = 0;
  m_uExecutedLoops = 0;
}

void GxAnimate::stop() {
  GxSprite* shown = sprite();
  if (shown && m_pOrigFrame && m_pAnimation->getRestoreOriginalFrame()) {
    shown->setDisplayFrame(m_pOrigFrame);
  }
  GxActionInterval::stop();
}

void GxAnimate::update(float time) {
  // A time of 1 is left as it is: scaled and wrapped it would become 0, and the last frames would
  // never be due.
  if (time < 1.0f) {
    time *= static_cast<float>(m_pAnimation->getLoops());
    // A new loop begins: start again from the first frame.
    if (static_cast<unsigned>(time) > m_uExecutedLoops) {
      m_nNextFrame = 0;
      ++m_uExecutedLoops;
    }
    time = std::fmod(time, 1.0f);
  }
  // Once the loop's last frame is shown, nothing is left until a new loop resets the index.
  if (m_nNextFrame >= static_cast<int>(m_vSplitTimes.size())) return;
  if (m_vSplitTimes[m_nNextFrame] > time) return;
  auto* frame =
      static_cast<GxAnimationFrame*>(m_pAnimation->getFrames()->objectAtIndex(m_nNextFrame));
  if (GxSprite* shown = sprite()) shown->setDisplayFrame(frame->getSpriteFrame());
  ++m_nNextFrame;
}

GxFiniteTimeAction* GxAnimate::reverse() {
  GxArray* frames = m_pAnimation->getFrames();
  auto* reversed = GxArray::createWithCapacity(frames->count());
  // Testing before decrementing stops the unsigned index at 0 and skips an empty array.
  for (unsigned i = frames->count(); i-- > 0;) {
    GxObject* copy = frames->objectAtIndex(i)->copy();
    reversed->addObject(copy);
    // The array keeps its own reference to the copy.
    copy->release();
  }
  GxAnimation* animation =
      GxAnimation::create(reversed, m_pAnimation->getDelayPerUnit(), m_pAnimation->getLoops());
  animation->setRestoreOriginalFrame(m_pAnimation->getRestoreOriginalFrame());
  return create(animation);
}

}  // namespace gx
