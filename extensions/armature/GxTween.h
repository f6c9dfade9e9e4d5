#pragma once

#include "extensions/armature/GxProcessBase.h"

namespace gx::extension {

class GxArmatureAnimation;
class GxBone;
class GxFrameData;
class GxMovementBoneData;

// Plays one bone's track of the current movement: finds the key frames on
// either side of the current time and writes the interpolated pose into the
// bone's tween data.
class GxTween : public GxProcessBase {
 public:
  ~GxTween() override;

  virtual bool init(GxBone* bone);
  // Starts the track; loop non-zero repeats it after a blend-in of
  // durationTo frames from the bone's current pose.
  virtual void play(GxMovementBoneData* track, int durationTo, int durationTween, int loop,
                    int tweenEasing);

  virtual GxMovementBoneData* getMovementBoneData() const { return m_movementBoneData; }
  // The track play works on; not retained.
  virtual void setMovementBoneData(GxMovementBoneData* track) { m_movementBoneData = track; }
  void setAnimation(GxArmatureAnimation* animation) { m_animation = animation; }

 protected:
  void updateHandler() override;
  // Locates the segment holding `percent` of the track (raising the events of
  // the key frames passed) and returns the progress within it.
  virtual float updateFrameData(float percent);
  virtual void setBetween(GxFrameData* from, GxFrameData* to, bool limit);
  // Writes from + percent * between into node (the tween data when null).
  virtual GxFrameData* tweenNodeTo(float percent, GxFrameData* node = nullptr);
  virtual void tweenColorTo(float percent, GxFrameData* node);
  virtual void arriveKeyFrame(GxFrameData* keyFrame);

 private:
  GxMovementBoneData* m_movementBoneData = nullptr;  // not retained
  GxFrameData* m_tweenData = nullptr;                // the bone's
  GxFrameData* m_from = nullptr;                     // start of the current segment
  GxFrameData* m_between = nullptr;                  // differences over it
  GxBone* m_bone = nullptr;
  int m_frameTweenEasing = kTweenLinear;
  int m_betweenDuration = 0;  // frames of the current segment
  int m_totalDuration = 0;    // frame at which it starts
  int m_fromIndex = 0;
  int m_toIndex = 0;
  float m_lastPlayed = -1;  // frame position reached in the current pass
  GxArmatureAnimation* m_animation = nullptr;  // receives frame events
};

}  // namespace gx::extension
