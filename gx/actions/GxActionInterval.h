#pragma once

#include "gx/scene/GxAction.h"

#include <cstddef>

namespace gx {

// An action that runs over its duration: each step turns the elapsed time
// into a normalised time in [0, 1] and calls update with it. A duration of 0
// is kept as the float step at 1 (2^-23), so a zero-length action updates
// with 0 on its first step and with 1 on its second.
class GxActionInterval : public GxFiniteTimeAction {
 public:
  // An action that changes nothing: a pause.
  static GxActionInterval* create(float duration);

  bool initWithDuration(float duration);
  // Seconds since the start; the first step after a start counts as 0.
  float getElapsed() const { return m_fElapsed; }

  GxObject* copyWithZone(GxZone* zone) override;
  bool isDone() const override;
  void startWithTarget(GxNode* target) override;
  void step(float dt) override;
  GxFiniteTimeAction* reverse() override;

 protected:
  // A new T initialised with initWithDuration(arguments...), autoreleased.
  template <class T, class... Arguments>
  static T* createInterval(Arguments... arguments) {
    auto* action = new T();
    action->initWithDuration(arguments...);
    return autoreleased(action);
  }

  float m_fElapsed = 0.0f;
  bool m_bFirstTick = true;
};

// Two actions one after the other.
class GxSequence : public GxActionInterval {
 public:
  // The actions one after the other, chained from the left: ((a, b), c)...
  // The list ends at its first null. Null when the first action is null; a
  // single action is returned itself.
  template <class... More>
  static GxFiniteTimeAction* create(GxFiniteTimeAction* first, More... more) {
    GxFiniteTimeAction* const list[] = {first, more...};
    return createFromList(list, sizeof list / sizeof list[0]);
  }
  // The same for `count` actions of an array.
  static GxFiniteTimeAction* createFromList(GxFiniteTimeAction* const* list, std::size_t count);
  // Null when either action is null.
  static GxSequence* createWithTwoActions(GxFiniteTimeAction* first,
                                          GxFiniteTimeAction* second);

  GxSequence() = default;
  ~GxSequence() override;

  bool initWithTwoActions(GxFiniteTimeAction* first, GxFiniteTimeAction* second);

  GxObject* copyWithZone(GxZone* zone) override;
  void startWithTarget(GxNode* target) override;
  void stop() override;
  void update(float time) override;
  GxFiniteTimeAction* reverse() override;

 private:
  GxFiniteTimeAction* m_pActions[2] = {nullptr, nullptr};
  float m_fSplit = 0.0f;
  int m_nLast = -1;
};

// An action repeated a number of times. An instant action repeated n times
// runs n - 1 times, all when the repeat reaches its end.
class GxRepeat : public GxActionInterval {
 public:
  // Null for a null action.
  static GxRepeat* create(GxFiniteTimeAction* action, unsigned int times);

  GxRepeat() = default;
  ~GxRepeat() override;

  bool initWithAction(GxFiniteTimeAction* action, unsigned int times);
  GxFiniteTimeAction* getInnerAction() const { return m_pInnerAction; }

  GxObject* copyWithZone(GxZone* zone) override;
  bool isDone() const override;
  void startWithTarget(GxNode* target) override;
  void stop() override;
  void update(float time) override;
  GxFiniteTimeAction* reverse() override;

 private:
  // The count a copy or reverse is made with.
  unsigned int requestedTimes() const { return m_bActionInstant ? m_uTimes + 1 : m_uTimes; }

  unsigned int m_uTimes = 0;
  unsigned int m_uTotal = 0;
  float m_fNextDt = 0.0f;
  bool m_bActionInstant = false;
  GxFiniteTimeAction* m_pInnerAction = nullptr;
};

// Repeats an interval action without end, carrying the time that overshot
// one pass into the next. Stopping it does not stop the inner action.
class GxRepeatForever : public GxActionInterval {
 public:
  // Null for a null action.
  static GxRepeatForever* create(GxActionInterval* action);

  GxRepeatForever() = default;
  ~GxRepeatForever() override;

  bool initWithAction(GxActionInterval* action);
  GxActionInterval* getInnerAction() const { return m_pInnerAction; }

  GxObject* copyWithZone(GxZone* zone) override;
  bool isDone() const override;
  void startWithTarget(GxNode* target) override;
  void step(float dt) override;
  GxFiniteTimeAction* reverse() override;

 protected:
  // Restarts the inner action after a finished pass, carrying the time it
  // ran past its end into the new pass.
  void startNextPass();

  GxActionInterval* m_pInnerAction = nullptr;
};

// Waits for its duration.
class GxDelayTime : public GxActionInterval {
 public:
  static GxDelayTime* create(float duration);

  GxObject* copyWithZone(GxZone* zone) override;
  GxFiniteTimeAction* reverse() override;
};

}  // namespace gx
