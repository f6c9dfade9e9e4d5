/*
 * Builds frame animations and their frames, holding sprite frames, user info and frame arrays by
 * reference count. The static creators allocate an object, run its init method and autorelease it,
 * so a caller who wants to keep the result must retain it. An animation's init methods gather the
 * frames into a new array and set the total of delay units, from which the duration follows.
 */
#include "gx/sprites/GxAnimation.h"

#include "gx/base/GxArray.h"
#include "gx/base/GxDictionary.h"
#include "gx/sprites/GxSpriteFrame.h"

namespace gx {

namespace {

// Retains the new value before releasing the old one.
template <class T>
void assignRetained(T** field, T* value) {
  if (*field == value) return;
  // The old value may hold the last reference to the new one, so releasing first could destroy the
  // new value before it is stored.
  if (value) value->retain();
  if (*field) (*field)->release();
  *field = value;
}

}  // namespace

// GxAnimationFrame

GxAnimationFrame* GxAnimationFrame::create(GxSpriteFrame* spriteFrame, float delayUnits,
                                           GxDictionary* userInfo) {
  auto* frame = new GxAnimationFrame();
  frame->initWithSpriteFrame(spriteFrame, delayUnits, userInfo);
  frame->autorelease();
  return frame;
}

GxAnimationFrame::~GxAnimationFrame() {
  if (m_pSpriteFrame) m_pSpriteFrame->release();
  if (m_pUserInfo) m_pUserInfo->release();
}

bool GxAnimationFrame::initWithSpriteFrame(GxSpriteFrame* spriteFrame, float delayUnits,
                                           GxDictionary* userInfo) {
  setSpriteFrame(spriteFrame);
  m_fDelayUnits = delayUnits;
  setUserInfo(userInfo);
  return true;
}

void GxAnimationFrame::setSpriteFrame(GxSpriteFrame* spriteFrame) {
  assignRetained(&m_pSpriteFrame, spriteFrame);
}

void GxAnimationFrame::setUserInfo(GxDictionary* userInfo) {
  assignRetained(&m_pUserInfo, userInfo);
}

GxObject* GxAnimationFrame::copyWithZone(GxZone*) {
  auto* copy = new GxAnimationFrame();
  GxSpriteFrame* spriteFrame = nullptr;
  if (m_pSpriteFrame) {
    spriteFrame = static_cast<GxSpriteFrame*>(m_pSpriteFrame->copy());
    // The init below retains the copy, so the reference that copy() returned is left to the
    // autorelease pool.
    spriteFrame->autorelease();
  }
  GxDictionary* userInfo = nullptr;
  if (m_pUserInfo) {
    userInfo = static_cast<GxDictionary*>(m_pUserInfo->copy());
    userInfo->autorelease();
  }
  copy->initWithSpriteFrame(spriteFrame, m_fDelayUnits, userInfo);
  return copy;
}

// GxAnimation

GxAnimation* GxAnimation::createWithSpriteFrames(GxArray* spriteFrames, float delay) {
  auto* animation = new GxAnimation();
  animation->initWithSpriteFrames(spriteFrames, delay);
  animation->autorelease();
  return animation;
}

GxAnimation* GxAnimation::create(GxArray* animationFrames, float delayPerUnit, unsigned loops) {
  auto* animation = new GxAnimation();
  animation->initWithAnimationFrames(animationFrames, delayPerUnit, loops);
  animation->autorelease();
  return animation;
}

GxAnimation::~GxAnimation() {
  if (m_pFrames) m_pFrames->release();
}

bool GxAnimation::initWithSpriteFrames(GxArray* spriteFrames, float delay) {
  m_uLoops = 1;
  m_fDelayPerUnit = delay;
  auto* frames = GxArray::create();
  if (spriteFrames) {
    for (GxObject* spriteFrame : *spriteFrames) {
      // With one unit per frame, delay is the time of a single frame: 4 sprite frames at 0.25 give
      // 4 units and a duration of 1 second.
      frames->addObject(
          GxAnimationFrame::create(static_cast<GxSpriteFrame*>(spriteFrame), 1.0f, nullptr));
    }
  }
  setFrames(frames);
  m_fTotalDelayUnits = static_cast<float>(frames->count());
  return true;
}

bool GxAnimation::initWithAnimationFrames(GxArray* animationFrames, float delayPerUnit,
                                          unsigned loops) {
  m_fDelayPerUnit = delayPerUnit;
  m_uLoops = loops;
  // A fresh array keeps this list apart from the caller's: later additions to animationFrames
  // don't reach it, though the frame objects are shared.
  auto* frames = GxArray::create();
  m_fTotalDelayUnits = 0.0f;
  if (animationFrames) {
    for (GxObject* frame : *animationFrames) {
      frames->addObject(frame);
      // Units of 1, 2 and 1 add up to 4; at 0.5 per unit one loop lasts 2 seconds.
      m_fTotalDelayUnits += static_cast<GxAnimationFrame*>(frame)->getDelayUnits();
    }
  }
  setFrames(frames);
  return true;
}

void GxAnimation::setFrames(GxArray* frames) { assignRetained(&m_pFrames, frames); }

GxObject* GxAnimation::copyWithZone(GxZone*) {
  auto* copy = new GxAnimation();
  copy->initWithAnimationFrames(m_pFrames, m_fDelayPerUnit, m_uLoops);
  // The init method doesn't take this flag, so it is carried over separately.
  copy->setRestoreOriginalFrame(m_bRestoreOriginalFrame);
  return copy;
}

}  // namespace gx
