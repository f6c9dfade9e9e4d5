/*
 * Drives per-frame updates and timers from one update call and recycles the records they use.
 * Updates sit in three sorted lists, split by the sign of their priority, with a hash table
 * leading from target to list entry; timers sit in one array per target, found through a second
 * table. While update runs, unscheduled updates are only marked and are purged at its end, and a
 * running timer and its target's element are kept until the loop is done with them. Ended records
 * go to spare vectors, from which new schedules are served first.
 */
#include "gx/scene/GxScheduler.h"

#include <uthash.h>
#include <utlist.h>
// The tables of this file start with room for a busy scene's targets (a
// fight's figures, effects and numbers), so that its peaks do not grow them
// in their frame; uthash's own sizes come back at the end of the file.
#pragma push_macro("HASH_INITIAL_NUM_BUCKETS")
#pragma push_macro("HASH_INITIAL_NUM_BUCKETS_LOG2")
#undef HASH_INITIAL_NUM_BUCKETS
#undef HASH_INITIAL_NUM_BUCKETS_LOG2
// The second value must stay the base-2 logarithm of the first (2^9 = 512), as uthash uses both to
// size a new table.
#define HASH_INITIAL_NUM_BUCKETS 512U
#define HASH_INITIAL_NUM_BUCKETS_LOG2 9U

#include <algorithm>
#include <cstddef>

#include "gx/base/GxRawArray.h"

namespace gx {

// One target's per-frame update, in the list of its priority's sign.
struct GxScheduler::UpdateEntry {
  // Links for utlist, in which the head's prev points to the tail.
  UpdateEntry* prev;
  UpdateEntry* next;
  GxObject* target;
  int priority;
  bool paused;
  bool markedForDeletion;
};

// Keyed by the whole target pointer.
struct GxScheduler::UpdateHashEntry {
  // Address of the scheduler's head pointer, not of the first entry, so that removing the first
  // entry can move the head.
  UpdateEntry** list;
  UpdateEntry* entry;
  GxObject* target;  // retained
  UT_hash_handle hh;
};

// One target's timers, keyed by the whole target pointer.
struct GxScheduler::TimerElement {
  gxArray* timers;
  GxObject* target;  // retained
  unsigned int timerIndex;  // loop position while the timers run
  GxTimer* currentTimer;
  // Set once the running timer has been unscheduled and given an extra reference, which the loop
  // in update hands to retireTimer after the call.
  bool currentTimerSalvaged;
  bool paused;
  UT_hash_handle hh;
};

GxTimer::GxTimer(GxScheduler* scheduler, GxObject* target, SEL_SCHEDULE selector,
                 float interval, unsigned int repeat, float delay)
    : m_pScheduler(scheduler) {
  restart(target, selector, interval, repeat, delay);
}

void GxTimer::restart(GxObject* target, SEL_SCHEDULE selector, float interval,
                      unsigned int repeat, float delay) {
  m_pSelector = selector;
  m_fInterval = interval;
  m_pTarget = target;
  // Marks the clock as not started; the exact comparison in update works because this very value
  // is assigned.
  m_fElapsed = -1;
  m_bRunForever = repeat == kGxRepeatForever;
  m_bUseDelay = delay > 0;
  m_uTimesExecuted = 0;
  m_uRepeat = repeat;
  m_fDelay = delay;
}

void GxTimer::fire() {
  if (m_pTarget && m_pSelector) (m_pTarget->*m_pSelector)(m_fElapsed);
}

void GxTimer::update(float dt) {
  if (m_fElapsed == -1) {
    m_fElapsed = 0;
    m_uTimesExecuted = 0;
    return;
  }
  m_fElapsed += dt;
  // A forever timer with a delay takes the path below until the delay has fired, then this one,
  // where firings are not counted.
  if (m_bRunForever && !m_bUseDelay) {
    if (m_fElapsed >= m_fInterval) {
      fire();
      // Drops the overshoot: with an interval of 0.5 and a dt of 0.2 the timer fires at 0.6 and
      // starts again from 0, so on every third update.
      m_fElapsed = 0;
    }
    return;
  }
  if (m_bUseDelay) {
    if (m_fElapsed >= m_fDelay) {
      fire();
      // Carries the overshoot into the first interval: a delay of 1.0 reached at 1.2 leaves 0.2 on
      // the clock.
      m_fElapsed -= m_fDelay;
      ++m_uTimesExecuted;
      m_bUseDelay = false;
    }
  } else if (m_fElapsed >= m_fInterval) {
    fire();
    m_fElapsed = 0;
    ++m_uTimesExecuted;
  }
  // With a repeat of 2 the third firing makes the count 3 and ends the timer. It unschedules
  // itself from inside its own update, so it relies on the scheduler's extra reference to outlive
  // the call.
  if (m_uTimesExecuted > m_uRepeat) {
    m_pScheduler->unscheduleSelector(m_pSelector, m_pTarget);
  }
}

GxScheduler::~GxScheduler() {
  // Must come before the loops below, since it moves the records still in use to the spare vectors
  // that they free.
  unscheduleAll();
  for (TimerElement* element : m_SpareTimerElements) {
    gxArrayFree(element->timers);
    delete element;
  }
  for (GxTimer* timer : m_SpareTimers) timer->release();
  for (UpdateEntry* entry : m_SpareUpdates) delete entry;
  for (UpdateHashEntry* entry : m_SpareUpdateHashes) delete entry;
}

void GxScheduler::retireTimer(GxTimer* timer) {
  // Only a timer that nobody else holds may be reused, because restart would change it under the
  // other holder.
  if (timer->retainCount() == 1) {
    m_SpareTimers.push_back(timer);
  } else {
    timer->release();
  }
}

void GxScheduler::makeSpareTimerElements() {
  // Doubles the total each time: successive calls make 1, 1, 2 and 4 elements, for totals of 1, 2,
  // 4 and 8.
  const size_t more = std::max<size_t>(m_uTimerElementsMade, 1);
  for (size_t i = 0; i < more; ++i) {
    auto* element = new TimerElement{};
    element->timers = gxArrayNew(10);
    m_SpareTimerElements.push_back(element);
  }
  m_uTimerElementsMade += more;
}

void GxScheduler::makeSpareTimers() {
  const size_t more = std::max<size_t>(m_uTimersMade, 1);
  for (size_t i = 0; i < more; ++i) m_SpareTimers.push_back(new GxTimer(this, nullptr, nullptr, 0, 0, 0));
  m_uTimersMade += more;
}

GxScheduler::TimerElement* GxScheduler::findTimerElement(const GxObject* target) const {
  TimerElement* element = nullptr;
  // The key is the pointer's own bytes, hence the address of the parameter; the target itself is
  // not read, so even a destroyed one can be looked up.
  HASH_FIND_PTR(m_pHashForTimers, &target, element);
  return element;
}

GxScheduler::UpdateHashEntry* GxScheduler::findUpdate(const GxObject* target) const {
  UpdateHashEntry* entry = nullptr;
  HASH_FIND_PTR(m_pHashForUpdates, &target, entry);
  return entry;
}

void GxScheduler::scheduleSelector(SEL_SCHEDULE selector, GxObject* target, float interval,
                                   bool paused) {
  scheduleSelector(selector, target, interval, kGxRepeatForever, 0, paused);
}

void GxScheduler::scheduleSelector(SEL_SCHEDULE selector, GxObject* target, float interval,
                                   unsigned int repeat, float delay, bool paused) {
  // A null target has nothing to retain or call; a null selector is kept as
  // given (its timer calls nothing).
  if (!target) {
    return;
  }
  TimerElement* element = findTimerElement(target);
  if (!element) {
    if (m_SpareTimerElements.empty()) makeSpareTimerElements();
    element = m_SpareTimerElements.back();
    m_SpareTimerElements.pop_back();
    // The reset below clears the whole element, so its array is carried across to be used again.
    gxArray* timers = element->timers;
    *element = TimerElement{};
    element->timers = timers;
    element->target = target;
    element->paused = paused;
    target->retain();
    // uthash keeps a pointer to the key inside the element, so target must be set before this and
    // stay unchanged until the element leaves the table.
    HASH_ADD_PTR(m_pHashForTimers, target, element);
  }
  for (unsigned int i = 0; i < element->timers->num; ++i) {
    auto* timer = static_cast<GxTimer*>(element->timers->arr[i]);
    if (timer->getSelector() == selector) {
      // The timer keeps its elapsed time, so a shorter interval can fire on the next update.
      timer->setInterval(interval);
      return;
    }
  }
  if (m_SpareTimers.empty()) makeSpareTimers();
  GxTimer* timer = m_SpareTimers.back();
  m_SpareTimers.pop_back();
  // The spare timer brings one reference, the array adds its own, and the release below leaves the
  // array as the owner.
  timer->restart(target, selector, interval, repeat, delay);
  gxArrayAppendObjectWithResize(element->timers, timer);
  timer->release();
}

void GxScheduler::unscheduleSelector(SEL_SCHEDULE selector, GxObject* target) {
  if (!selector || !target) {
    return;
  }
  TimerElement* element = findTimerElement(target);
  if (!element) {
    return;
  }
  for (unsigned int i = 0; i < element->timers->num; ++i) {
    auto* timer = static_cast<GxTimer*>(element->timers->arr[i]);
    if (timer->getSelector() != selector) {
      continue;
    }
    // A timer that unschedules itself stays alive until its call returns.
    if (timer == element->currentTimer && !element->currentTimerSalvaged) {
      timer->retain();
      element->currentTimerSalvaged = true;
    }
    gxArrayRemoveObjectAtIndex(element->timers, i, false);
    retireTimer(timer);
    // Keeps the running loop on the timer that followed the removed one
    // (wrapping below 0 is undone by the loop's increment).
    if (element->timerIndex >= i) {
      // With timers A, B, C and B running at index 1, removing B moves C to index 1; the index
      // drops to 0 and the loop's increment brings it back to 1, so C is not skipped.
      --element->timerIndex;
    }
    if (element->timers->num == 0) {
      // The loop in update still reads this element, so it is only flagged here and removed there
      // once its timers have run.
      if (m_pCurrentTarget == element) {
        m_bCurrentTargetSalvaged = true;
      } else {
        removeTimerElement(element);
      }
    }
    return;
  }
}

// The element's timers are gone already; it is kept, with its list.
void GxScheduler::removeTimerElement(TimerElement* element) {
  // Taken out of the table before the target is cleared, as that field is the key. The release
  // comes last because it may destroy the target, whose destructor may call the scheduler again.
  HASH_DEL(m_pHashForTimers, element);
  GxObject* target = element->target;
  element->target = nullptr;
  m_SpareTimerElements.push_back(element);
  target->release();
}

void GxScheduler::addUpdate(UpdateEntry** list, GxObject* target, int priority, bool paused) {
  UpdateEntry* entry;
  if (m_SpareUpdates.empty()) {
    entry = new UpdateEntry{};
  } else {
    entry = m_SpareUpdates.back();
    m_SpareUpdates.pop_back();
  }
  *entry = UpdateEntry{nullptr, nullptr, target, priority, paused, false};
  // Before the first entry of a greater priority: equal priorities keep the
  // order in which they were scheduled.
  UpdateEntry* before = *list;
  // Adding priority 3 to a list of 1, 3, 5 passes the 1 and the 3 and stops at the 5.
  while (before && before->priority <= priority) {
    before = before->next;
  }
  if (before) {
    DL_PREPEND_ELEM(*list, before, entry);
  } else {
    DL_APPEND(*list, entry);
  }
  UpdateHashEntry* hashEntry;
  if (m_SpareUpdateHashes.empty()) {
    hashEntry = new UpdateHashEntry{};
  } else {
    hashEntry = m_SpareUpdateHashes.back();
    m_SpareUpdateHashes.pop_back();
  }
  *hashEntry = UpdateHashEntry{list, entry, target, {}};
  target->retain();
  HASH_ADD_PTR(m_pHashForUpdates, target, hashEntry);
}

void GxScheduler::scheduleUpdateForTarget(GxObject* target, int priority, bool paused) {
  if (!target) {
    return;
  }
  if (UpdateHashEntry* existing = findUpdate(target)) {
    // Takes back an unschedule made earlier in the same frame, before the purge could remove the
    // entry.
    existing->entry->markedForDeletion = false;
    return;
  }
  // The lists run in the order negative, zero, positive, and each is sorted, which together gives
  // the order over all priorities.
  UpdateEntry** list = priority < 0   ? &m_pUpdatesNegList
                      : priority == 0 ? &m_pUpdates0List
                                      : &m_pUpdatesPosList;
  addUpdate(list, target, priority, paused);
}

void GxScheduler::removeUpdate(UpdateEntry* entry) {
  UpdateHashEntry* hashEntry = findUpdate(entry->target);
  // Goes through the stored head address, so the scheduler's own list pointer follows when the
  // first entry is removed.
  DL_DELETE(*hashEntry->list, entry);
  m_SpareUpdates.push_back(entry);
  HASH_DEL(m_pHashForUpdates, hashEntry);
  GxObject* target = hashEntry->target;
  m_SpareUpdateHashes.push_back(hashEntry);
  target->release();
}

void GxScheduler::unscheduleUpdateForTarget(const GxObject* target) {
  if (!target) {
    return;
  }
  UpdateHashEntry* hashEntry = findUpdate(target);
  if (!hashEntry) {
    return;
  }
  // Removing the entry now could recycle the one that a walk in update holds as its next, so it is
  // marked and left linked.
  if (m_bUpdateHashLocked) {
    hashEntry->entry->markedForDeletion = true;
    m_bUpdatesMarked = true;
  } else {
    removeUpdate(hashEntry->entry);
  }
}

void GxScheduler::unscheduleAllForTarget(GxObject* target) {
  if (!target) {
    return;
  }
  if (TimerElement* element = findTimerElement(target)) {
    // The loop below gives up the array's references; without this extra one, a timer whose
    // callback got here could be reused before its call returns.
    if (element->currentTimer && !element->currentTimerSalvaged &&
        gxArrayContainsObject(element->timers, element->currentTimer)) {
      element->currentTimer->retain();
      element->currentTimerSalvaged = true;
    }
    while (element->timers->num > 0) {
      retireTimer(static_cast<GxTimer*>(element->timers->arr[--element->timers->num]));
    }
    if (m_pCurrentTarget == element) {
      m_bCurrentTargetSalvaged = true;
    } else {
      removeTimerElement(element);
    }
  }
  // Only the pointer's value is used from here: the target may be gone.
  unscheduleUpdateForTarget(target);
}

void GxScheduler::unscheduleAll() { unscheduleAllWithMinPriority(kGxPriorityLowest); }

void GxScheduler::unscheduleUpdatesFrom(UpdateEntry* list, int minPriority) {
  UpdateEntry* entry;
  UpdateEntry* next;
  DL_FOREACH_SAFE(list, entry, next) {
    if (entry->priority >= minPriority) {
      unscheduleUpdateForTarget(entry->target);
    }
  }
}

void GxScheduler::unscheduleAllWithMinPriority(int minPriority) {
  for (TimerElement* element = m_pHashForTimers; element;) {
    auto* next = static_cast<TimerElement*>(element->hh.next);
    unscheduleAllForTarget(element->target);
    element = next;
  }
  // Only a negative bound can match entries of this list: -5 matches a priority of -3 but not one
  // of -10.
  if (minPriority < 0) {
    unscheduleUpdatesFrom(m_pUpdatesNegList, minPriority);
  }
  if (minPriority <= 0) {
    unscheduleUpdatesFrom(m_pUpdates0List, minPriority);
  }
  unscheduleUpdatesFrom(m_pUpdatesPosList, minPriority);
}

void GxScheduler::pauseTarget(GxObject* target) {
  if (TimerElement* element = findTimerElement(target)) {
    // The timer loop reads this flag once per target, so a pause made by one of the target's own
    // timers does not stop its remaining ones in that frame.
    element->paused = true;
  }
  if (UpdateHashEntry* hashEntry = findUpdate(target)) {
    hashEntry->entry->paused = true;
  }
}

void GxScheduler::resumeTarget(GxObject* target) {
  if (TimerElement* element = findTimerElement(target)) {
    element->paused = false;
  }
  if (UpdateHashEntry* hashEntry = findUpdate(target)) {
    hashEntry->entry->paused = false;
  }
}

void GxScheduler::runUpdates(UpdateEntry* list, float dt) {
  UpdateEntry* entry;
  UpdateEntry* next;
  // Entries are only marked while the scheduler runs, never freed, so the
  // next one stays valid whatever the call unschedules.
  DL_FOREACH_SAFE(list, entry, next) {
    if (!entry->paused && !entry->markedForDeletion) {
      entry->target->update(dt);
    }
  }
}

void GxScheduler::purgeMarkedUpdates(UpdateEntry*& list) {
  UpdateEntry* entry;
  UpdateEntry* next;
  // The lock is still set here, so a target that dies and unschedules others only marks them, and
  // the saved next entry stays linked.
  DL_FOREACH_SAFE(list, entry, next) {
    if (entry->markedForDeletion) {
      removeUpdate(entry);
    }
  }
}

void GxScheduler::update(float dt) {
  // Held until the purge is over, so that unscheduling an update in between marks its entry
  // instead of removing it.
  m_bUpdateHashLocked = true;
  if (m_fTimeScale != 1.0f) {
    dt *= m_fTimeScale;
  }
  runUpdates(m_pUpdatesNegList, dt);
  runUpdates(m_pUpdates0List, dt);
  runUpdates(m_pUpdatesPosList, dt);

  for (TimerElement* element = m_pHashForTimers; element;) {
    m_pCurrentTarget = element;
    m_bCurrentTargetSalvaged = false;
    if (!element->paused) {
      // The count is read again after every timer: callbacks add and remove.
      for (element->timerIndex = 0; element->timerIndex < element->timers->num;
           ++element->timerIndex) {
        element->currentTimer = static_cast<GxTimer*>(element->timers->arr[element->timerIndex]);
        element->currentTimerSalvaged = false;
        element->currentTimer->update(dt);
        if (element->currentTimerSalvaged) {
          retireTimer(element->currentTimer);
        }
        element->currentTimer = nullptr;
      }
    }
    // Read only after the timers have run, since their callbacks may add or remove other elements;
    // the current one is still in the table, so its link is up to date.
    auto* next = static_cast<TimerElement*>(element->hh.next);
    m_pCurrentTarget = nullptr;
    // The count is checked as well because a callback may unschedule everything and then schedule
    // a new timer, in which case the element stays in use.
    if (m_bCurrentTargetSalvaged && element->timers->num == 0) {
      removeTimerElement(element);
    }
    element = next;
  }

  // Marks made while purging (by a dying target) wait for the next frame.
  if (m_bUpdatesMarked) {
    m_bUpdatesMarked = false;
    purgeMarkedUpdates(m_pUpdatesNegList);
    purgeMarkedUpdates(m_pUpdates0List);
    purgeMarkedUpdates(m_pUpdatesPosList);
  }
  m_bUpdateHashLocked = false;
}

}  // namespace gx

#pragma pop_macro("HASH_INITIAL_NUM_BUCKETS_LOG2")
#pragma pop_macro("HASH_INITIAL_NUM_BUCKETS")
