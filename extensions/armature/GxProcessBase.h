#pragma once

#include "extensions/armature/GxArmatureTypes.h"
#include "gx/base/GxObject.h"

namespace gx::extension {

// Playback state shared by a bone's tween and an armature's animation: turns
// elapsed time into the progress of the current pass.
class GxProcessBase : public GxObject {
 public:
  GxProcessBase();

  // Advances the progress by dt seconds (a frame longer than 1 s is dropped),
  // then runs updateHandler.
  void update(float dt) override;

  virtual void pause();
  virtual void resume();
  virtual void stop();
  virtual void gotoFrame(int frameIndex);
  virtual int getCurrentFrameIndex();

  virtual float getProcessScale() const { return m_processScale; }
  virtual void setProcessScale(float scale) { m_processScale = scale; }
  virtual bool getIsPause() const { return m_isPause; }
  virtual void setIsPause(bool pause) { m_isPause = pause; }
  virtual bool getIsComplete() const { return m_isComplete; }
  virtual void setIsComplete(bool complete) { m_isComplete = complete; }
  virtual bool getIsPlaying() const { return m_isPlaying; }
  virtual void setIsPlaying(bool playing) { m_isPlaying = playing; }
  virtual float getCurrentPercent() const { return m_currentPercent; }
  virtual void setCurrentPercent(float percent) { m_currentPercent = percent; }
  virtual int getRawDuration() const { return m_rawDuration; }
  virtual void setRawDuration(int duration) { m_rawDuration = duration; }
  virtual int getLoopType() const { return m_loopType; }
  virtual void setLoopType(int loopType) { m_loopType = loopType; }
  virtual int getTweenEasing() const { return m_tweenEasing; }
  virtual void setTweenEasing(int tweenEasing) { m_tweenEasing = tweenEasing; }
  virtual float getAnimationInternal() const { return m_animationInternal; }
  virtual void setAnimationInternal(float interval) { m_animationInternal = interval; }

 protected:
  // Starts a pass: the first durationTo frames blend in.
  void play(int durationTo, int tweenEasing);
  virtual void updateHandler() {}

  float m_processScale = 1;
  bool m_isPause = true;
  bool m_isComplete = true;
  bool m_isPlaying = false;
  float m_currentPercent = 0;  // progress of the current pass, 0 to 1
  int m_rawDuration = 0;       // frames of the track or movement
  int m_loopType = kAnimationLoopBack;
  int m_tweenEasing = kTweenLinear;
  float m_animationInternal;  // seconds per animation frame
  int m_durationTween = 0;    // frames of one pass
  float m_currentFrame = 0;   // frame position within the current pass
  int m_curFrameIndex = 0;
  int m_nextFrameIndex = 0;   // frames of the current pass minus one
};

}  // namespace gx::extension
