#pragma once

#include <string>

#include "extensions/armature/GxProcessBase.h"

namespace gx {
class GxArray;
}

namespace gx::extension {

class GxAnimationData;
class GxArmature;
class GxBone;
class GxMovementData;

enum GxMovementEventType : int {
  kMovementStart = 0,
  kMovementComplete = 1,
  kMovementLoopComplete = 2,
};

class GxArmatureAnimation;

// Receivers of the animation's events: (armature, event type, movement name)
// and (bone, event name, key frame index, current frame index).
using SEL_MovementEvent = void (GxObject::*)(GxArmature*, GxMovementEventType, const char*);
using SEL_FrameEvent = void (GxObject::*)(GxBone*, const char*, int, int);

// Plays the named movements of one armature: starts each bone's tween on its
// track, advances its own progress and raises movement events.
class GxArmatureAnimation : public GxProcessBase {
 public:
  ~GxArmatureAnimation() override;

  virtual bool init(GxArmature* armature);

  // -1 for durationTo, durationTween or loop (any negative loop) and
  // kTweenNone for tweenEasing take the movement's own value. An unknown
  // name changes nothing.
  void play(const std::string& name, int durationTo = -1, int durationTween = -1, int loop = -1,
            int tweenEasing = kTweenNone);

  void pause() override;
  void resume() override;
  void stop() override;
  // Own progress and movement event first, then the tweens in order.
  void update(float dt) override;

  virtual void setSpeedScale(float speedScale);
  virtual float getSpeedScale() const { return m_speedScale; }
  virtual void setAnimationScale(float scale) { setSpeedScale(scale); }
  virtual float getAnimationScale() const { return getSpeedScale(); }
  // Spreads to every bone's tween and to nested armatures.
  void setAnimationInternal(float interval) override;

  virtual GxAnimationData* getAnimationData() const { return m_pAnimationData; }
  virtual void setAnimationData(GxAnimationData* data);
  GxMovementData* getMovementData() const { return m_pMovementData; }
  const std::string& getCurrentMovementID() const { return m_strMovementID; }

  // The receiver object is retained while registered; null clears.
  void setMovementEventReceiver(GxObject* target, SEL_MovementEvent callback);
  void setFrameEventReceiver(GxObject* target, SEL_FrameEvent callback);
  // Raised by the tweens when a key frame with an event is passed.
  void frameEvent(GxBone* bone, const char* eventName, int keyFrameIndex, int currentFrameIndex);

 protected:
  void updateHandler() override;

 private:
  void movementEvent(GxMovementEventType type);

  GxAnimationData* m_pAnimationData = nullptr;  // retained
  float m_speedScale = 1;
  GxMovementData* m_pMovementData = nullptr;
  GxArmature* m_pArmature = nullptr;
  std::string m_strMovementID;
  GxArray* m_pTweenList = nullptr;  // tweens started by the current play
  GxObject* m_pMovementTarget = nullptr;
  SEL_MovementEvent m_pfnMovementEvent = nullptr;
  GxObject* m_pFrameTarget = nullptr;
  SEL_FrameEvent m_pfnFrameEvent = nullptr;
};

}  // namespace gx::extension
