#pragma once

#include <climits>
#include <cstddef>
#include <vector>

#include "gx/base/GxObject.h"

namespace gx {

class GxScheduler;

// Repeat count of a timer that fires until it is unscheduled.
inline constexpr unsigned int kGxRepeatForever = 0xFFFFFFFE;
// The lowest update priority: the action manager's, and the bound with which
// unscheduleAll removes everything.
inline constexpr int kGxPriorityLowest = INT_MIN;

// A member callback fired on a target at an interval. Made and owned by a
// scheduler, which it asks to unschedule it once its repeats are done.
class GxTimer : public GxObject {
 public:
  GxTimer(GxScheduler* scheduler, GxObject* target, SEL_SCHEDULE selector, float interval,
          unsigned int repeat, float delay);
  // Starts the timer over as if it had just been made (the scheduler's
  // reuse of a timer whose use ended).
  void restart(GxObject* target, SEL_SCHEDULE selector, float interval, unsigned int repeat,
               float delay);

  SEL_SCHEDULE getSelector() const { return m_pSelector; }
  float getInterval() const { return m_fInterval; }
  void setInterval(float interval) { m_fInterval = interval; }

  // The first update after scheduling only starts the clock. After that the
  // callback fires at most once per update, with the time since its last
  // firing (or since the start), once that reaches the delay or interval.
  void update(float dt) override;

 private:
  void fire();

  GxScheduler* m_pScheduler;
  SEL_SCHEDULE m_pSelector = nullptr;
  float m_fInterval = 0;
  GxObject* m_pTarget = nullptr;  // not retained: the scheduler keeps it
  float m_fElapsed = -1;
  bool m_bRunForever = false;
  bool m_bUseDelay = false;
  unsigned int m_uTimesExecuted = 0;
  unsigned int m_uRepeat = 0;  // fires repeat + 1 times
  float m_fDelay = 0;
};

// Runs everything that happens over time: once per frame, update(dt) calls the
// per-frame update of every scheduled target (by priority, lowest first, equal
// priorities in the order of scheduling), then every timer, target by target
// in the order in which targets first got a timer. Scheduled targets are
// retained. Anything may be unscheduled from inside a callback. The records
// of ended schedules are kept for later ones, so that a target scheduled
// and unscheduled every frame costs no allocation. Main thread only.
class GxScheduler : public GxObject {
 public:
  GxScheduler() = default;
  ~GxScheduler() override;

  float getTimeScale() const { return m_fTimeScale; }
  // Scales the dt given to update (1 = real time).
  void setTimeScale(float scale) { m_fTimeScale = scale; }

  // Fires the selector every interval seconds (0 = every update), repeat + 1
  // times, the first time after delay seconds when delay > 0. A selector
  // already scheduled on the target only gets the new interval. A target's
  // first timer takes the paused flag; later ones keep the target's state.
  void scheduleSelector(SEL_SCHEDULE selector, GxObject* target, float interval,
                        unsigned int repeat, float delay, bool paused);
  void scheduleSelector(SEL_SCHEDULE selector, GxObject* target, float interval, bool paused);
  void unscheduleSelector(SEL_SCHEDULE selector, GxObject* target);

  // Calls the target's update(dt) every frame. A target already scheduled
  // keeps its priority and paused state.
  void scheduleUpdateForTarget(GxObject* target, int priority, bool paused);
  void unscheduleUpdateForTarget(const GxObject* target);

  void unscheduleAllForTarget(GxObject* target);
  void unscheduleAll();
  // Every timer, and the updates with a priority of at least minPriority.
  void unscheduleAllWithMinPriority(int minPriority);

  void pauseTarget(GxObject* target);
  void resumeTarget(GxObject* target);

  void update(float dt) override;

 private:
  struct UpdateEntry;
  struct UpdateHashEntry;
  struct TimerElement;

  // Takes over a reference to a timer no longer in any list: kept for reuse
  // when it is the last one, released otherwise.
  void retireTimer(GxTimer* timer);
  // With none spare: as many new records as were made before (at least one),
  // so that more schedules at once than ever before find records ahead.
  void makeSpareTimerElements();
  void makeSpareTimers();
  void addUpdate(UpdateEntry** list, GxObject* target, int priority, bool paused);
  void removeUpdate(UpdateEntry* entry);
  void removeTimerElement(TimerElement* element);
  TimerElement* findTimerElement(const GxObject* target) const;
  UpdateHashEntry* findUpdate(const GxObject* target) const;
  void runUpdates(UpdateEntry* list, float dt);
  void purgeMarkedUpdates(UpdateEntry*& list);
  void unscheduleUpdatesFrom(UpdateEntry* list, int minPriority);

  float m_fTimeScale = 1.0f;
  UpdateEntry* m_pUpdatesNegList = nullptr;
  UpdateEntry* m_pUpdates0List = nullptr;
  UpdateEntry* m_pUpdatesPosList = nullptr;
  UpdateHashEntry* m_pHashForUpdates = nullptr;
  TimerElement* m_pHashForTimers = nullptr;
  TimerElement* m_pCurrentTarget = nullptr;
  bool m_bCurrentTargetSalvaged = false;
  bool m_bUpdateHashLocked = false;
  bool m_bUpdatesMarked = false;  // some update entry waits for removal
  // Records of ended schedules, ready for reuse (each timer with one reference).
  std::vector<TimerElement*> m_SpareTimerElements;
  std::vector<GxTimer*> m_SpareTimers;
  std::vector<UpdateEntry*> m_SpareUpdates;
  std::vector<UpdateHashEntry*> m_SpareUpdateHashes;
  size_t m_uTimerElementsMade = 0;
  size_t m_uTimersMade = 0;
};

}  // namespace gx
