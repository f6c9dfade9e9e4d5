#pragma once

#include "gx/base/GxObject.h"

namespace gx {

class GxNode;

// Something done to a node over time. The action manager starts an action on
// its target, steps it once per frame and stops it once it is done.
class GxAction : public GxObject {
 public:
  GxAction() = default;
  // Actions are copied with copy(), which keeps reference counts right.
  GxAction(const GxAction&) = delete;
  GxAction& operator=(const GxAction&) = delete;

  // Copies the tag only: a copy has no target.
  GxObject* copyWithZone(GxZone* zone) override;

  // Applies the state at the normalised time (0 the start, 1 the end).
  void update(float time) override;
  virtual bool isDone() const;
  // Subclasses call their base first, then capture their start values.
  virtual void startWithTarget(GxNode* target);
  // Clears the target; actions holding inner actions stop them first.
  virtual void stop();
  // Advances the action by dt seconds of frame time.
  virtual void step(float dt);

  GxNode* getTarget() const { return m_pTarget; }
  // Changes only the running target.
  void setTarget(GxNode* target) { m_pTarget = target; }
  // The node of the last start; still set after stop.
  GxNode* getStartTarget() const { return m_pStartTarget; }
  int getTag() const { return m_nTag; }
  void setTag(int tag) { m_nTag = tag; }

 protected:
  // The object a copyWithZone writes into: the zone's own, or a new T.
  template <class T>
  static T* copyTarget(GxZone* zone) {
    if (zone && zone->m_pCopyObject) return static_cast<T*>(zone->m_pCopyObject);
    return new T();
  }
  template <class T>
  static T* autoreleased(T* object) {
    object->autorelease();
    return object;
  }

  GxNode* m_pStartTarget = nullptr;
  GxNode* m_pTarget = nullptr;
  int m_nTag = -1;
};

// An action with a duration in seconds.
class GxFiniteTimeAction : public GxAction {
 public:
  GxObject* copyWithZone(GxZone* zone) override;

  float getDuration() const { return m_fDuration; }
  void setDuration(float duration) { m_fDuration = duration; }
  // A new autoreleased action doing the opposite change, or null when there
  // is none.
  virtual GxFiniteTimeAction* reverse();

 protected:
  float m_fDuration = 0.0f;
};

}  // namespace gx
