/*
 * Moves one bone along a movement track by writing interpolated poses into the bone's tween data.
 * play prepares a blend towards the track; each update then reaches updateHandler, which finishes
 * that blend-in and afterwards lets updateFrameData find the key frame segment for the elapsed
 * share. setBetween stores a segment as a start pose in m_from and a difference in m_between, and
 * tweenNodeTo adds the scaled difference to the start. init must come before play, and play before
 * the updates.
 */
#include "extensions/armature/GxTween.h"

#include <cmath>

#include "extensions/armature/GxArmature.h"
#include "extensions/armature/GxArmatureAnimation.h"
#include "extensions/armature/GxBaseData.h"
#include "extensions/armature/GxBone.h"
#include "extensions/armature/GxIntCast.h"
#include "extensions/armature/GxMovementData.h"
#include "extensions/armature/GxTweenScaleFunction.h"
#include "extensions/armature/display/GxDisplayManager.h"

namespace gx::extension {

GxTween::~GxTween() {
  if (m_from) m_from->release();
  if (m_between) m_between->release();
}

bool GxTween::init(GxBone* bone) {
  m_from = new GxFrameData();
  m_between = new GxFrameData();
  m_bone = bone;
  // Borrowed from the bone: the destructor releases only m_from and m_between, which are created
  // here.
  m_tweenData = bone->getTweenData();
  m_tweenData->displayIndex = -1;
  if (GxArmature* armature = bone->getArmature()) m_animation = armature->getAnimation();
  return true;
}

void GxTween::play(GxMovementBoneData* track, int durationTo, int durationTween, int loop,
                   int tweenEasing) {
  GxProcessBase::play(durationTo, tweenEasing);
  m_lastPlayed = -1;
  m_loopType = loop ? kAnimationToLoopBack : kAnimationNoLoop;
  // Zero start and length make the cached segment empty, so the next updateFrameData searches
  // again from the first key frame.
  m_totalDuration = m_betweenDuration = m_toIndex = m_fromIndex = 0;

  const bool trackChanged = track != m_movementBoneData;
  m_movementBoneData = track;
  m_rawDuration = gxTruncToInt(track->duration);

  GxFrameData* next = track->getFrameData(0);
  m_tweenData->displayIndex = next->displayIndex;

  if (m_rawDuration == 0) {
    m_loopType = kAnimationSingleFrame;
    if (durationTo == 0)
      setBetween(next, next, true);
    else
      setBetween(m_tweenData, next, true);
    // A kTweenNone left by an earlier track would stop updateHandler from moving the bone towards
    // this single frame.
    m_frameTweenEasing = kTweenLinear;
  } else {
    m_durationTween = gxTruncToInt(static_cast<double>(durationTween) * track->scale);
    if (loop && track->delay != 0 && track->frames.count() > 1) {
      // The loop will enter at a shifted point, so the blend aims at the pose there instead of the
      // first key frame. updateFrameData gives the share within the segment, and tweenNodeTo
      // builds the target pose in m_between, which setBetween then replaces with the difference.
      setBetween(m_tweenData, tweenNodeTo(updateFrameData(1 - track->delay), m_between), true);
    } else if (trackChanged && durationTo != 0) {
      setBetween(m_tweenData, next, true);
    } else {
      // A track of one key frame holds it.
      setBetween(next, next, true);
    }
  }
  tweenNodeTo(0);
}

void GxTween::updateHandler() {
  if (m_currentPercent >= 1) {
    switch (m_loopType) {
      case kAnimationSingleFrame:
      case kAnimationLoopEnd:
        m_currentPercent = 1;
        m_isComplete = true;
        m_isPlaying = false;
        break;
      case kAnimationNoLoop:
        m_loopType = kAnimationLoopEnd;
        // The overshoot of the blend-in is carried into the pass. With m_nextFrameIndex 9, a
        // percent of 12/9 and m_durationTween 30, that is 3 frames of 30, or 0.1.
        m_currentPercent = m_durationTween <= 0
                               ? 1
                               : (m_currentPercent - 1) * m_nextFrameIndex / m_durationTween;
        if (m_currentPercent >= 1) {
          m_currentPercent = 1;
          m_isComplete = true;
          m_isPlaying = false;
          break;
        }
        m_nextFrameIndex = gxTruncToInt(m_durationTween - 1.0);
        m_currentFrame = m_currentPercent * m_nextFrameIndex;
        m_totalDuration = m_betweenDuration = m_toIndex = m_fromIndex = 0;
        break;
      case kAnimationToLoopBack: {
        m_loopType = kAnimationLoopBack;
        // Kept at 1 or more, because the delay branch divides by it and the default case uses it
        // as the divisor of fmod.
        m_nextFrameIndex = m_durationTween < 2 ? 1 : m_durationTween - 1;
        float delay = m_movementBoneData->delay;
        if (delay != 0) {
          m_currentFrame = (1 - delay) * m_nextFrameIndex;
          m_currentPercent = m_currentFrame / m_nextFrameIndex;
        } else {
          m_currentFrame = 0;
          m_currentPercent = 0;
        }
        m_totalDuration = m_betweenDuration = m_toIndex = m_fromIndex = 0;
        break;
      }
      default:
        m_currentFrame = std::fmod(m_currentFrame, static_cast<float>(m_nextFrameIndex));
        m_totalDuration = m_betweenDuration = m_toIndex = m_fromIndex = 0;
        break;
    }
  }

  // The blend-in eases out over a quarter sine.
  if (m_currentPercent < 1 && m_loopType <= kAnimationToLoopBack)
    m_currentPercent = static_cast<float>(std::sin(m_currentPercent * 1.5707963267948966));

  float percent = m_currentPercent;
  if (m_loopType >= kAnimationLoopFront) percent = updateFrameData(percent);
  // Without interpolation the pose is held; here only the copy in setBetween can change it at a
  // key frame.
  if (m_frameTweenEasing != kTweenNone) tweenNodeTo(percent);
}

float GxTween::updateFrameData(float percent) {
  if (percent > 1 && m_movementBoneData->delay != 0) percent = std::fmod(percent, 1.0f);
  // Frame positions count from 0, so a track of 11 frames at 0.5 is at 5.
  float played = (m_rawDuration - 1.0f) * percent;
  // Playing backwards in time means a new pass has begun.
  if (played < m_lastPlayed) m_lastPlayed = -1;
  const float passedSince = m_lastPlayed;
  m_lastPlayed = played;
  // A key frame's event is raised once per pass, when its start is passed.
  auto raiseEvent = [&](const GxFrameData* frame) {
    if (!frame->event.empty() && m_animation && frame->frameIndex > passedSince &&
        frame->frameIndex <= played)
      m_animation->frameEvent(m_bone, frame->event.c_str(), frame->frameIndex, gxTruncToInt(played));
  };

  // While played stays inside the cached segment, the search, the display change and the events
  // are skipped. The end is summed in double so that it cannot overflow int.
  if (!(played >= m_totalDuration && played < static_cast<double>(m_totalDuration) + m_betweenDuration)) {
    const int count = static_cast<int>(m_movementBoneData->frames.count());
    if (count == 0) return percent;
    GxFrameData* first = m_movementBoneData->getFrameData(0);
    GxFrameData* last = m_movementBoneData->getFrameData(count - 1);
    // Before the first or after the last key frame that frame is held; the
    // segment's easing stays, so after a segment that is not interpolated
    // the bone keeps its values.
    if (played < first->frameIndex || played >= last->frameIndex) {
      GxFrameData* held = played < first->frameIndex ? first : last;
      setBetween(held, held, true);
      // A long frame may pass several key frames on its way to the last.
      for (int i = 0; i < count; ++i) raiseEvent(m_movementBoneData->getFrameData(i));
      return percent;
    }
    // Walk the key frames (cyclically) to the segment that holds `played`;
    // the first frame is at or before it and the last after it, so one
    // round at most.
    GxFrameData* from = nullptr;
    GxFrameData* to = nullptr;
    if (m_fromIndex >= count) m_fromIndex = 0;
    do {
      from = m_movementBoneData->getFrameData(m_fromIndex);
      m_totalDuration = from->frameIndex;
      if (++m_toIndex >= count) m_toIndex = 0;
      m_fromIndex = m_toIndex;
      to = m_movementBoneData->getFrameData(m_toIndex);
      raiseEvent(from);
      // An exact hit ends the walk even when the next key frame has the same index, which the loop
      // condition would step over.
      if (played == from->frameIndex) break;
    } while (played < from->frameIndex || played >= to->frameIndex);

    m_betweenDuration = gxTruncToInt(static_cast<double>(to->frameIndex) - from->frameIndex);
    m_frameTweenEasing = from->tweenEasing;
    setBetween(from, to, false);
  }
  // Key frames at 5 and 15 with played at 8 give 0.3. A segment of no length gives 0 instead of a
  // division by zero.
  return m_betweenDuration == 0 ? 0 : (played - m_totalDuration) / m_betweenDuration;
}

void GxTween::setBetween(GxFrameData* from, GxFrameData* to, bool limit) {
  // When only one of the two frames has a display, its pose is used, and subtracting a frame from
  // itself leaves no motion. The bone then stands still instead of sliding to or from the pose of
  // a frame that shows nothing.
  if (from->displayIndex < 0 && to->displayIndex >= 0) {
    m_from->copy(to);
    m_between->subtract(to, to, limit);
  } else if (to->displayIndex < 0 && from->displayIndex >= 0) {
    m_from->copy(from);
    m_between->subtract(to, to, limit);
  } else {
    m_from->copy(from);
    m_between->subtract(from, to, limit);
  }
  if (!from->tweenFrame) {
    m_tweenData->copy(from);
    m_tweenData->tweenFrame = true;
  }
  arriveKeyFrame(from);
}

void GxTween::arriveKeyFrame(GxFrameData* keyFrame) {
  if (!keyFrame) return;
  GxDisplayManager* displayManager = m_bone->getDisplayManager();
  // While this flag is set, key frames leave the display alone; z order and blend type still
  // follow them.
  if (!displayManager->getForceChangeDisplay())
    displayManager->changeDisplayWithIndex(keyFrame->displayIndex, false);
  // updateZOrder takes no argument, so the new value has to be in the tween data first.
  m_tweenData->zOrder = keyFrame->zOrder;
  m_bone->updateZOrder();
  m_bone->setBlendType(keyFrame->blendType);
  GxArmature* child = m_bone->getChildArmature();
  if (child && !keyFrame->movement.empty())
    child->getAnimation()->play(keyFrame->movement, -1, -1, -1, kTweenNone);
}

GxFrameData* GxTween::tweenNodeTo(float percent, GxFrameData* node) {
  if (!node) node = m_tweenData;
  GxTweenScale pulse;
  if (m_from->tweenEasing != kTweenLinear && m_from->tweenEasing != kTweenNone)
    pulse = GxTweenScaleFunction::tweenTo(percent, m_from->tweenEasing);
  // node may be m_between itself, as in play. That works because each field is computed from its
  // own old value before it is overwritten; keep it so when adding fields. The pulse affects the
  // scales only.
  node->x = m_from->x + percent * m_between->x;
  node->y = m_from->y + percent * m_between->y;
  node->scaleX = (m_from->scaleX + percent * m_between->scaleX) * pulse.x;
  node->scaleY = (m_from->scaleY + percent * m_between->scaleY) * pulse.y;
  node->skewX = m_from->skewX + percent * m_between->skewX;
  node->skewY = m_from->skewY + percent * m_between->skewY;
  m_bone->setTransformDirty(true);
  if (m_between->useColor) tweenColorTo(percent, node);
  return node;
}

void GxTween::tweenColorTo(float percent, GxFrameData* node) {
  node->a = m_from->a;  // alpha is held over a segment
  node->r = gxTruncToInt(m_from->r + percent * m_between->r);
  node->g = gxTruncToInt(m_from->g + percent * m_between->g);
  node->b = gxTruncToInt(m_from->b + percent * m_between->b);
  m_bone->updateColor();
}

}  // namespace gx::extension
