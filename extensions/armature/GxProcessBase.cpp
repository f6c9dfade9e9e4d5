/*
 * Turns elapsed time into the progress of a pass. play arms the pass, update converts dt into
 * animation frames and divides by the pass length, and updateHandler lets the subclass react to
 * the new percent.
 */
#include "extensions/armature/GxProcessBase.h"

#include <cmath>

#include "extensions/armature/GxIntCast.h"
#include "gx/scene/GxDirector.h"

namespace gx::extension {

GxProcessBase::GxProcessBase()
    : m_animationInternal(static_cast<float>(GxDirector::sharedDirector()->getAnimationInterval())) {}

void GxProcessBase::play(int durationTo, int tweenEasing) {
  m_isComplete = false;
  m_isPause = false;
  m_isPlaying = true;
  m_currentFrame = 0;
  // A durationTo of 0 gives -1, so the next update goes straight to percent 1.
  m_nextFrameIndex = gxTruncToInt(durationTo - 1.0);
  m_tweenEasing = tweenEasing;
}

void GxProcessBase::pause() {
  m_isPause = true;
  m_isPlaying = false;
}

void GxProcessBase::resume() {
  m_isPause = false;
  m_isPlaying = true;
}

void GxProcessBase::stop() {
  m_isComplete = true;
  m_isPlaying = false;
  m_currentFrame = 0;
  m_currentPercent = 0;
}

void GxProcessBase::gotoFrame(int frameIndex) {
  m_curFrameIndex = frameIndex;
  pause();
}

int GxProcessBase::getCurrentFrameIndex() {
  m_curFrameIndex = gxTruncToInt((m_rawDuration - 1.0) * m_currentPercent);
  return m_curFrameIndex;
}

void GxProcessBase::update(float dt) {
  if (m_isComplete || m_isPause || m_rawDuration < 1 || dt > 1) return;
  if (m_nextFrameIndex > 0) {
    m_currentFrame += m_processScale * (dt / m_animationInternal);
    m_currentPercent = m_currentFrame / m_nextFrameIndex;
    // Wrapped only after the percent is taken, so the handler can see an overshoot: frame 10 of 9
    // gives about 1.11, while m_currentFrame becomes 1.
    m_currentFrame = std::fmod(m_currentFrame, static_cast<float>(m_nextFrameIndex));
  } else {
    m_currentPercent = 1;
    m_currentFrame = 0;
  }
  updateHandler();
}

}  // namespace gx::extension
