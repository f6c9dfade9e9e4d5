/*
 * Starts a named movement on an armature, advances it frame by frame and reports its progress to
 * one registered receiver. A play looks the movement up in the animation data, settles the
 * durations and loop type, then starts the tween of each bone that has a track and collects those
 * tweens in a list. Updates, pauses and stops then work through that list, while updateHandler
 * moves the loop type from blend-in to pass or loop and raises the events. init has to come first,
 * since the list and the armature are used without checks.
 */
#include "extensions/armature/GxArmatureAnimation.h"

#include <cmath>

#include "extensions/armature/GxArmature.h"
#include "extensions/armature/GxBone.h"
#include "extensions/armature/GxIntCast.h"
#include "extensions/armature/GxMovementData.h"
#include "extensions/armature/GxTween.h"
#include "gx/base/GxArray.h"
#include "gx/base/GxDictionary.h"

namespace gx::extension {

// Releases just what this object created or retained; the armature and the current movement are
// plain pointers and must outlive their use here.
GxArmatureAnimation::~GxArmatureAnimation() {
  if (m_pTweenList) m_pTweenList->release();
  if (m_pAnimationData) m_pAnimationData->release();
  if (m_pMovementTarget) m_pMovementTarget->release();
  if (m_pFrameTarget) m_pFrameTarget->release();
}

bool GxArmatureAnimation::init(GxArmature* armature) {
  m_pArmature = armature;
  if (m_pTweenList) m_pTweenList->release();
  m_pTweenList = new GxArray();
  return true;
}

// Retaining the new data before releasing the old keeps it alive if the old data held its last
// reference.
void GxArmatureAnimation::setAnimationData(GxAnimationData* data) {
  if (data == m_pAnimationData) return;
  if (data) data->retain();
  if (m_pAnimationData) m_pAnimationData->release();
  m_pAnimationData = data;
}

void GxArmatureAnimation::play(const std::string& name, int durationTo, int durationTween,
                               int loop, int tweenEasing) {
  // The lookup precedes every assignment, so an unknown name leaves the running movement
  // untouched.
  GxMovementData* movement = m_pAnimationData ? m_pAnimationData->getMovement(name) : nullptr;
  if (!movement) return;
  m_pMovementData = movement;
  m_rawDuration = movement->duration;
  m_strMovementID = name;
  m_processScale = m_speedScale;

  if (durationTo == -1) durationTo = movement->durationTo;
  if (durationTween == -1) durationTween = movement->durationTween;
  if (durationTween == 0) durationTween = movement->duration;
  if (tweenEasing == kTweenNone) tweenEasing = movement->tweenEasing;
  if (loop < 0) loop = movement->loop ? 1 : 0;

  GxProcessBase::play(durationTo, tweenEasing);
  // A movement of duration 0 has no pass to run: it completes as soon as the blend-in reaches 1,
  // and m_durationTween is not needed for that.
  if (m_rawDuration == 0) {
    m_loopType = kAnimationSingleFrame;
  } else {
    if (loop) {
      m_loopType = kAnimationToLoopFront;
    } else {
      m_loopType = kAnimationNoLoop;
      // Frames count from 0, so a single pass over 20 frames ends at 19.
      m_rawDuration = gxTruncToInt(m_rawDuration - 1.0);
    }
    m_durationTween = durationTween;
  }

  m_pTweenList->removeAllObjects();
  for (const GxDictElement& element : *m_pArmature->getBoneDic()) {
    auto* bone = static_cast<GxBone*>(element.getObject());
    GxTween* tween = bone->getTween();
    GxMovementBoneData* track = movement->getMovementBoneData(bone->getName());
    if (track && track->frames.count() > 0) {
      m_pTweenList->addObject(tween);
      // Written into the shared track before the tween starts, so that it spans the whole
      // movement.
      track->duration = static_cast<float>(movement->duration);
      tween->play(track, durationTo, durationTween, loop, tweenEasing);
      tween->setProcessScale(m_processScale);
      tween->setAnimationInternal(m_animationInternal);
      if (GxArmature* child = bone->getChildArmature()) {
        child->getAnimation()->setProcessScale(m_processScale);
        child->getAnimation()->setAnimationInternal(m_animationInternal);
      }
    } else if (!bone->getIgnoreMovementBoneData()) {
      // A bone without key frames in this movement goes to display index -1 and its tween stays
      // out of the list, so update does not advance it. Bones that ignore movement data keep their
      // display.
      bone->changeDisplayWithIndex(-1, false);
      tween->stop();
    }
  }
}

void GxArmatureAnimation::pause() {
  for (unsigned i = 0; i < m_pTweenList->count(); ++i)
    static_cast<GxTween*>(m_pTweenList->objectAtIndex(i))->pause();
  GxProcessBase::pause();
}

void GxArmatureAnimation::resume() {
  for (unsigned i = 0; i < m_pTweenList->count(); ++i)
    static_cast<GxTween*>(m_pTweenList->objectAtIndex(i))->resume();
  GxProcessBase::resume();
}

void GxArmatureAnimation::stop() {
  for (unsigned i = 0; i < m_pTweenList->count(); ++i)
    static_cast<GxTween*>(m_pTweenList->objectAtIndex(i))->stop();
  // Emptied only after every tween was stopped; a later resume or update then reaches no tween
  // until the next play fills the list.
  m_pTweenList->removeAllObjects();
  GxProcessBase::stop();
}

void GxArmatureAnimation::update(float dt) {
  GxProcessBase::update(dt);
  // By index: an event receiver may start another movement meanwhile.
  for (unsigned i = 0; i < m_pTweenList->count(); ++i)
    static_cast<GxTween*>(m_pTweenList->objectAtIndex(i))->update(dt);
}

// Acts only once the current phase has reached its end, that is at a percentage of 1 or more.
void GxArmatureAnimation::updateHandler() {
  if (m_currentPercent < 1) return;
  switch (m_loopType) {
    case kAnimationLoopEnd:
    case kAnimationSingleFrame:
      m_currentPercent = 1;
      m_isComplete = true;
      m_isPlaying = false;
      movementEvent(kMovementComplete);
      break;
    case kAnimationNoLoop:
      // The blend-in has ended: one pass follows.
      m_loopType = kAnimationLoopEnd;
      // Carries the overshoot of the blend-in into the pass: with 10 blend-in frames and a
      // percentage of 1.2, frame 2 is reached, which is 0.1 of a 20-frame pass.
      m_currentFrame = (m_currentPercent - 1) * m_nextFrameIndex;
      m_currentPercent = m_durationTween == 0 ? 1 : m_currentFrame / m_durationTween;
      // The overshoot already covers the whole pass, so no start event is raised; the loop type is
      // now kAnimationLoopEnd, whose branch completes the movement on a later call.
      if (m_currentPercent >= 1) break;
      m_nextFrameIndex = gxTruncToInt(m_durationTween - 1.0);
      movementEvent(kMovementStart);
      break;
    case kAnimationToLoopFront:
      m_loopType = kAnimationLoopFront;
      m_currentPercent = std::fmod(m_currentPercent, 1.0f);
      // Keeps the overshoot as above, frame 12 of 10 becoming 2; the zero test is needed because
      // fmod by 0 gives NaN.
      m_currentFrame = m_nextFrameIndex == 0
                           ? 0
                           : std::fmod(m_currentFrame, static_cast<float>(m_nextFrameIndex));
      // At least 1, so the wrap in the default branch never divides by zero once looping has
      // begun.
      m_nextFrameIndex = m_durationTween < 2 ? 1 : m_durationTween - 1;
      movementEvent(kMovementStart);
      break;
    default:
      // Wraps instead of resetting to 0, so no time is lost between rounds: 20.5 in a loop of 19
      // goes on at 1.5.
      m_currentFrame = std::fmod(m_currentFrame, static_cast<float>(m_nextFrameIndex));
      movementEvent(kMovementLoopComplete);
      break;
  }
}

void GxArmatureAnimation::setSpeedScale(float speedScale) {
  if (speedScale == m_speedScale) return;
  m_speedScale = speedScale;
  // The movement's own scale multiplies the requested speed, so 2 on a movement scaled 0.5 runs at
  // 1. Nested armatures receive this product as their process scale; their own speed scale stays
  // as it was.
  m_processScale = m_pMovementData ? speedScale * m_pMovementData->scale : speedScale;
  for (const GxDictElement& element : *m_pArmature->getBoneDic()) {
    auto* bone = static_cast<GxBone*>(element.getObject());
    bone->getTween()->setProcessScale(m_processScale);
    if (GxArmature* child = bone->getChildArmature())
      child->getAnimation()->setProcessScale(m_processScale);
  }
}

void GxArmatureAnimation::setAnimationInternal(float interval) {
  if (interval == m_animationInternal) return;
  m_animationInternal = interval;
  for (const GxDictElement& element : *m_pArmature->getBoneDic()) {
    auto* bone = static_cast<GxBone*>(element.getObject());
    bone->getTween()->setAnimationInternal(interval);
    if (GxArmature* child = bone->getChildArmature())
      child->getAnimation()->setAnimationInternal(interval);
  }
}

void GxArmatureAnimation::setMovementEventReceiver(GxObject* target, SEL_MovementEvent callback) {
  // Retain first: registering the same object again must not destroy it in between.
  if (target) target->retain();
  if (m_pMovementTarget) m_pMovementTarget->release();
  m_pMovementTarget = target;
  m_pfnMovementEvent = target ? callback : nullptr;
}

void GxArmatureAnimation::setFrameEventReceiver(GxObject* target, SEL_FrameEvent callback) {
  if (target) target->retain();
  if (m_pFrameTarget) m_pFrameTarget->release();
  m_pFrameTarget = target;
  m_pfnFrameEvent = target ? callback : nullptr;
}

void GxArmatureAnimation::movementEvent(GxMovementEventType type) {
  if (m_pMovementTarget && m_pfnMovementEvent)
    (m_pMovementTarget->*m_pfnMovementEvent)(m_pArmature, type, m_strMovementID.c_str());
}

void GxArmatureAnimation::frameEvent(GxBone* bone, const char* eventName, int keyFrameIndex,
                                     int currentFrameIndex) {
  if (m_pFrameTarget && m_pfnFrameEvent)
    (m_pFrameTarget->*m_pfnFrameEvent)(bone, eventName, keyFrameIndex, currentFrameIndex);
}

}  // namespace gx::extension
