/*
 * Drives a real scheduler update by update with logging targets and compares the calls it makes,
 * their order and their times with expected values. The fixture creates the targets, a test
 * schedules their callbacks, and run() or tickUpdates() advances the scheduler and hands back what
 * was logged. Hooks let a test schedule or unschedule in the middle of an update. Timers scheduled
 * by selector spend one update starting their clock, so many tests run one update before
 * comparing; per-frame updates fire from the first. At the end the fixture unschedules everything
 * and checks that its targets are back to one reference.
 */
#include "gx/scene/GxScheduler.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gx {
namespace {

// One logged callback: the target's name and the callback's, such as "a tick", with the time it
// was given.
struct Call {
  std::string what;
  float arg;
};
using Calls = std::vector<Call>;

// Drops the times, so a test can compare which callbacks ran, and in what order, without comparing
// floats.
std::vector<std::string> whats(const Calls& calls) {
  std::vector<std::string> result;
  for (const Call& call : calls) {
    result.push_back(call.what);
  }
  return result;
}

// A scheduling target that logs every call; hooks let a test act from inside
// a callback.
class Target : public GxObject {
 public:
  Target(Calls* log, std::string name) : m_pLog(log), m_sName(std::move(name)) {}

  void update(float dt) override { record("update", dt, m_onUpdate); }
  void tick(float dt) { record("tick", dt, m_onTick); }
  void tock(float dt) { record("tock", dt, m_onTock); }

  std::function<void()> m_onUpdate, m_onTick, m_onTock;

 private:
  void record(const char* what, float dt, const std::function<void()>& hook) {
    // Logged before the hook runs, so the call is on record even when the hook unschedules its own
    // target.
    m_pLog->push_back({m_sName + " " + what, dt});
    if (hook) {
      hook();
    }
  }

  // Not owned: the log is the fixture's and must outlive the calls made to this target.
  Calls* m_pLog;
  std::string m_sName;
};

// A timer is identified by selector and target together, so tests must unschedule with the same
// constant they scheduled.
const SEL_SCHEDULE kTick = gxSelector(&Target::tick);
const SEL_SCHEDULE kTock = gxSelector(&Target::tock);

class GxSchedulerTest : public testing::Test {
 protected:
  ~GxSchedulerTest() override {
    // Unscheduling comes first so that the scheduler gives up its references; the one left from
    // new is then released here.
    m_scheduler.unscheduleAll();
    for (Target* target : m_targets) {
      EXPECT_EQ(target->retainCount(), 1u) << "the scheduler kept a reference";
      target->release();
    }
  }

  Target* target(const std::string& name) {
    // The first reference stays with the fixture. Tests must not release the target themselves, or
    // the destructor would release it a second time.
    m_targets.push_back(new Target(&m_log, name));
    return m_targets.back();
  }
  // Runs n updates of dt each and returns the calls they made.
  Calls run(int n, float dt) {
    // Calls from earlier updates are dropped, so a warm-up run does not show in the next result.
    // The caller gets a copy that later runs leave alone.
    m_log.clear();
    for (int i = 0; i < n; ++i) {
      m_scheduler.update(dt);
    }
    return m_log;
  }
  // The 1-based numbers of the updates in which the target's tick fired.
  std::vector<int> tickUpdates(int n, float dt) {
    std::vector<int> fired;
    for (int i = 1; i <= n; ++i) {
      // Clearing before each update ties a logged call to that update. Whatever is logged counts,
      // so nothing but the timer under test may be scheduled. Afterwards m_log holds just the last
      // update's calls.
      m_log.clear();
      m_scheduler.update(dt);
      if (!m_log.empty()) {
        fired.push_back(i);
      }
    }
    return fired;
  }

  GxScheduler m_scheduler;
  Calls m_log;
  std::vector<Target*> m_targets;
};

TEST_F(GxSchedulerTest, AnIntervalOfZeroFiresFromTheSecondUpdateWithTheFrameTime) {
  m_scheduler.scheduleSelector(kTick, target("a"), 0, false);
  EXPECT_TRUE(run(1, 0.1f).empty());  // the first update only starts the clock
  const Calls calls = run(2, 0.25f);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FLOAT_EQ(calls[0].arg, 0.25f);
  EXPECT_FLOAT_EQ(calls[1].arg, 0.25f);
}

TEST_F(GxSchedulerTest, ATimerGetsTheTimeSinceItsLastFiringAndDropsTheRest) {
  m_scheduler.scheduleSelector(kTick, target("a"), 1.0f, false);
  m_log.clear();
  // Update 1 starts the clock, then 0.4, 0.8 and 1.2 pass the interval at update 4. The extra 0.2
  // is dropped, so three more updates are needed; carrying it over would bring the next firing
  // forward to update 6.
  EXPECT_EQ(tickUpdates(7, 0.4f), (std::vector<int>{4, 7}));
  // Only the calls of update 7 are left in the log.
  ASSERT_EQ(m_log.size(), 1u);
  EXPECT_NEAR(m_log[0].arg, 1.2f, 1e-5);
}

TEST_F(GxSchedulerTest, RepeatsAndDelays) {
  const struct {
    float interval;
    unsigned int repeat;
    float delay;
    std::vector<int> fired;  // numbers of the updates (0.5 s each) that fire
  } cases[] = {
      {0.5f, 2, 0, {2, 3, 4}},                 // repeat n fires n + 1 times
      {0.5f, 0, 1.0f, {3}},                    // the delay's firing counts
      {1.0f, 1, 0.5f, {2, 4}},                 // then the interval applies
      {0.5f, kGxRepeatForever, 1.0f, {3, 4, 5, 6, 7, 8}},
  };
  for (const auto& c : cases) {
    Target* a = target("a");
    // For interval 1.0, repeat 1, delay 0.5: update 1 starts the clock, update 2 reaches the
    // delay, and update 4 completes the interval. Steps of 0.5 add up exactly in binary, so no
    // firing slips by rounding.
    m_scheduler.scheduleSelector(kTick, a, c.interval, c.repeat, c.delay, false);
    EXPECT_EQ(tickUpdates(8, 0.5f), c.fired) << "repeat " << c.repeat << " delay " << c.delay;
    if (c.repeat != kGxRepeatForever) {
      EXPECT_EQ(a->retainCount(), 1u) << "a finished timer lets its target go";
    }
    // The timer that repeats forever has to be ended here; a leftover one would add firings to a
    // following case.
    m_scheduler.unscheduleAllForTarget(a);
  }
}

TEST_F(GxSchedulerTest, SchedulingASelectorAgainOnlyChangesItsInterval) {
  Target* a = target("a");
  m_scheduler.scheduleSelector(kTick, a, 10.0f, false);
  m_scheduler.scheduleSelector(kTick, a, 0, 0, 5.0f, false);  // repeat and delay ignored
  // The old interval of 10 s or a delay of 5 s would give no firing within 0.4 s, and a repeat of
  // 0 would give just one. Three firings show that only the interval changed.
  EXPECT_EQ(tickUpdates(4, 0.1f), (std::vector<int>{2, 3, 4}));
}

TEST_F(GxSchedulerTest, ATimerUnschedulingItselfLetsTheNextTimerRun) {
  Target* a = target("a");
  Target* b = target("b");
  a->m_onTick = [&] { m_scheduler.unscheduleSelector(kTick, a); };
  m_scheduler.scheduleSelector(kTick, a, 0, false);
  m_scheduler.scheduleSelector(kTock, a, 0, false);
  m_scheduler.scheduleSelector(kTick, b, 0, false);
  run(1, 0.1f);
  // Removing the running timer must not make the scheduler skip its neighbour: tock, next in the
  // same target, still fires in this update.
  EXPECT_EQ(whats(run(1, 0.1f)), (std::vector<std::string>{"a tick", "a tock", "b tick"}));
  EXPECT_EQ(whats(run(1, 0.1f)), (std::vector<std::string>{"a tock", "b tick"}));
}

TEST_F(GxSchedulerTest, UnschedulingAllOfTheRunningTargetStopsItsOtherTimers) {
  Target* a = target("a");
  Target* b = target("b");
  a->m_onTick = [&] { m_scheduler.unscheduleAllForTarget(a); };
  m_scheduler.scheduleSelector(kTick, a, 0, false);
  m_scheduler.scheduleSelector(kTock, a, 0, false);
  m_scheduler.scheduleUpdateForTarget(a, 0, false);
  m_scheduler.scheduleSelector(kTick, b, 0, false);
  run(1, 0.1f);
  // Updates run before timers, so a's update is already logged when its tick unschedules
  // everything. Its tock is dropped within the same update, while b is unaffected.
  EXPECT_EQ(whats(run(1, 0.1f)), (std::vector<std::string>{"a update", "a tick", "b tick"}));
  EXPECT_EQ(a->retainCount(), 1u);
  EXPECT_EQ(whats(run(1, 0.1f)), std::vector<std::string>{"b tick"});
}

TEST_F(GxSchedulerTest, AnUpdateUnschedulingItselfIsReleasedAtTheEndOfTheUpdate) {
  Target* a = target("a");
  unsigned int countInside = 0;
  a->m_onUpdate = [&] {
    m_scheduler.unscheduleUpdateForTarget(a);
    countInside = a->retainCount();
  };
  m_scheduler.scheduleUpdateForTarget(a, 0, false);
  // Two updates, one call: the first already calls the target, unlike a timer, and the second
  // finds it unscheduled.
  EXPECT_EQ(run(2, 0.1f).size(), 1u);
  // One reference is the fixture's and one the scheduler's, which keeps the target alive until the
  // update is over.
  EXPECT_EQ(countInside, 2u);
  EXPECT_EQ(a->retainCount(), 1u);
}

// The records of an ended schedule serve the next one: a target scheduled
// again, however its last schedule ended, starts as a new one (the first
// update only starts its clock, its repeats count from zero, its timers come
// after those of targets scheduled before it, its update goes by its new
// priority).
TEST_F(GxSchedulerTest, ATargetScheduledAgainStartsAsANewOne) {
  enum End { kSelectorInside, kAllInside, kAllOutside };
  // The three endings are: each schedule removed singly inside a callback, all removed at once
  // inside a callback, and all removed between updates.
  for (End end : {kSelectorInside, kAllInside, kAllOutside}) {
    Target* a = target("a");
    Target* b = target("b");
    m_scheduler.scheduleSelector(kTick, a, 0, false);
    m_scheduler.scheduleUpdateForTarget(a, 5, false);
    m_scheduler.scheduleSelector(kTick, b, 0, false);
    m_scheduler.scheduleUpdateForTarget(b, 0, false);
    // Leaves a's timer with a running clock and one firing behind it, state that must not leak
    // into its next schedule.
    run(2, 0.1f);
    if (end == kAllOutside) {
      m_scheduler.unscheduleAllForTarget(a);
    } else {
      a->m_onTick = [&, end] {
        if (end == kSelectorInside) {
          m_scheduler.unscheduleSelector(kTick, a);
          m_scheduler.unscheduleUpdateForTarget(a);
        } else {
          m_scheduler.unscheduleAllForTarget(a);
        }
      };
      run(1, 0.1f);
      // Without this the hook would unschedule a again at its next tick and spoil the checks
      // below.
      a->m_onTick = nullptr;
    }
    EXPECT_EQ(a->retainCount(), 1u) << end;
    m_scheduler.scheduleSelector(kTick, a, 0, 0, 0, false);  // fires once
    m_scheduler.scheduleUpdateForTarget(a, -1, false);
    // Priority -1 now puts a's update ahead of b's; its old priority 5 would put it behind. a's
    // tick is absent because this update starts its clock.
    EXPECT_EQ(whats(run(1, 0.25f)), (std::vector<std::string>{"a update", "b update", "b tick"})) << end;
    const Calls second = run(1, 0.25f);
    // a was scheduled before b at first, but its timer now comes after b's.
    EXPECT_EQ(whats(second), (std::vector<std::string>{"a update", "b update", "b tick", "a tick"})) << end;
    EXPECT_FLOAT_EQ(second.back().arg, 0.25f);
    EXPECT_EQ(whats(run(1, 0.25f)), (std::vector<std::string>{"a update", "b update", "b tick"})) << end;
    // Ends b's schedules as well, so they do not log in the next round.
    m_scheduler.unscheduleAll();
  }
}

TEST_F(GxSchedulerTest, UpdatesRunByPriorityThenInOrderOfScheduling) {
  const std::pair<const char*, int> scheduled[] = {{"3", 3},   {"0a", 0}, {"-1", -1}, {"2a", 2},
                                                   {"-5", -5}, {"0b", 0}, {"2b", 2}};
  for (const auto& [name, priority] : scheduled) {
    m_scheduler.scheduleUpdateForTarget(target(name), priority, false);
  }
  // Lower numbers run first, and equal ones keep the order of scheduling: 0a before 0b, 2a before
  // 2b.
  EXPECT_EQ(whats(run(1, 0.1f)), (std::vector<std::string>{"-5 update", "-1 update", "0a update",
                                                           "0b update", "2a update", "2b update",
                                                           "3 update"}));
}

TEST_F(GxSchedulerTest, RescheduledInTheSameFrameAnUpdateKeepsItsFirstPriority) {
  Target* first = target("first");
  Target* late = target("late");
  // first has priority -1, so late, at 5, has not run yet when it is removed and added again.
  first->m_onUpdate = [&] {
    m_scheduler.unscheduleUpdateForTarget(late);
    m_scheduler.scheduleUpdateForTarget(late, -10, false);
  };
  m_scheduler.scheduleUpdateForTarget(first, -1, false);
  m_scheduler.scheduleUpdateForTarget(late, 5, false);
  EXPECT_EQ(whats(run(1, 0.1f)), (std::vector<std::string>{"first update", "late update"}));
  first->m_onUpdate = nullptr;
  // With priority -10 late would now come before first; it still runs after it. The hook is
  // cleared so that this update reschedules nothing.
  EXPECT_EQ(whats(run(1, 0.1f)), (std::vector<std::string>{"first update", "late update"}));
}

TEST_F(GxSchedulerTest, PausedTargetsSkipTheirUpdatesAndTimers) {
  Target* a = target("a");
  Target* b = target("b");
  m_scheduler.scheduleSelector(kTick, a, 0, false);
  m_scheduler.scheduleUpdateForTarget(a, 0, false);
  m_scheduler.scheduleSelector(kTick, b, 0, true);
  // The pause belongs to the target, so passing false for a second timer does not resume it.
  m_scheduler.scheduleSelector(kTock, b, 0, false);  // b stays paused
  run(1, 0.1f);
  EXPECT_EQ(whats(run(1, 0.1f)), (std::vector<std::string>{"a update", "a tick"}));
  m_scheduler.pauseTarget(a);
  m_scheduler.resumeTarget(b);
  EXPECT_TRUE(run(1, 0.1f).empty());  // b's timers start their clocks now
  EXPECT_EQ(whats(run(1, 0.1f)), (std::vector<std::string>{"b tick", "b tock"}));
}

TEST_F(GxSchedulerTest, UnscheduleAllWithMinPriorityKeepsLowerUpdates) {
  for (int p : {-3, -1, 0, 2}) {
    m_scheduler.scheduleUpdateForTarget(target(std::to_string(p)), p, false);
  }
  m_scheduler.scheduleSelector(kTick, target("timer"), 0, false);
  m_scheduler.unscheduleAllWithMinPriority(-1);
  // The limit itself is included: -1, 0 and 2 go and -3 stays. Two updates are run because the
  // timer, had it survived, could fire only in the second.
  EXPECT_EQ(whats(run(2, 0.1f)), (std::vector<std::string>{"-3 update", "-3 update"}));
  m_scheduler.unscheduleAll();
  EXPECT_TRUE(run(1, 0.1f).empty());
}

TEST_F(GxSchedulerTest, ANullSelectorIsScheduledAndItsTimerCallsNothing) {
  Target* a = target("a");
  m_scheduler.scheduleSelector(nullptr, a, 0, 0, 0, false);
  m_scheduler.scheduleSelector(nullptr, a, 0, false);  // the same selector: one timer
  m_scheduler.scheduleSelector(kTick, a, 0, false);
  // The scheduler holds one reference per target, however many timers the target has.
  EXPECT_EQ(a->retainCount(), 2u);
  EXPECT_EQ(whats(run(3, 0.1f)), (std::vector<std::string>{"a tick", "a tick"}));
  // Its last firing unscheduled nothing (a null selector is never
  // unscheduled): the target keeps that timer.
  m_scheduler.unscheduleSelector(kTick, a);
  EXPECT_EQ(a->retainCount(), 2u);
  m_scheduler.unscheduleAllForTarget(a);
  EXPECT_EQ(a->retainCount(), 1u);
}

TEST_F(GxSchedulerTest, NullSelectorsAndTargetsAreIgnored) {
  Target* a = target("a");
  m_scheduler.scheduleSelector(kTick, nullptr, 0, false);
  m_scheduler.scheduleUpdateForTarget(nullptr, 0, false);
  m_scheduler.unscheduleSelector(kTick, nullptr);
  m_scheduler.unscheduleSelector(nullptr, a);
  // A target the scheduler doesn't know is left alone, and its count stays at 1.
  m_scheduler.unscheduleSelector(kTick, a);  // never scheduled
  m_scheduler.unscheduleUpdateForTarget(nullptr);
  m_scheduler.unscheduleAllForTarget(nullptr);
  EXPECT_EQ(a->retainCount(), 1u);
  EXPECT_TRUE(run(2, 0.1f).empty());
}

TEST_F(GxSchedulerTest, TimeScaleStretchesTheFrameTime) {
  m_scheduler.setTimeScale(0.5f);
  m_scheduler.scheduleSelector(kTick, target("a"), 0, false);
  m_scheduler.scheduleUpdateForTarget(m_targets.back(), 0, false);
  const Calls calls = run(2, 0.2f);
  // Two update calls plus one tick, which misses the first update. Each gets 0.2 × 0.5 = 0.1.
  ASSERT_EQ(calls.size(), 3u);
  for (const Call& call : calls) {
    EXPECT_FLOAT_EQ(call.arg, 0.1f) << call.what;
  }
}

// Two targets at addresses that share their low four bytes: hashing only
// those bytes would take them for one target.
TEST_F(GxSchedulerTest, TargetsAreKnownByTheirWholeAddress) {
  const uintptr_t addresses[] = {0x500000000000, 0x510000000000};
  void* pages[2] = {};
  for (int i = 0; i < 2; ++i) {
    // MAP_FIXED_NOREPLACE refuses an occupied range instead of replacing what is mapped there.
    void* page = mmap(reinterpret_cast<void*>(addresses[i]), 4096, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    // Kernels that don't know the flag may treat the address as a hint and map elsewhere, so the
    // result is compared with the address and not just with MAP_FAILED.
    if (page != reinterpret_cast<void*>(addresses[i])) {
      if (page != MAP_FAILED) {
        munmap(page, 4096);
      }
      // Skipping leaves the test at once, so pages mapped in earlier rounds are given back first.
      for (int j = 0; j < i; ++j) {
        munmap(pages[j], 4096);
      }
      GTEST_SKIP() << "cannot map a page at " << std::hex << addresses[i];
    }
    pages[i] = page;
  }
  // Built in place and kept out of m_targets: the fixture must not release objects that did not
  // come from new's own memory.
  Target* a = new (pages[0]) Target(&m_log, "a");
  Target* b = new (pages[1]) Target(&m_log, "b");
  for (Target* t : {a, b}) {
    m_scheduler.scheduleUpdateForTarget(t, 0, false);
    m_scheduler.scheduleSelector(kTick, t, 0, false);
  }
  run(1, 0.1f);
  EXPECT_EQ(whats(run(1, 0.1f)),
            (std::vector<std::string>{"a update", "b update", "a tick", "b tick"}));
  m_scheduler.unscheduleAllForTarget(a);
  // Unscheduling a must leave b's entry in place, which fails if both share one.
  EXPECT_EQ(whats(run(1, 0.1f)), (std::vector<std::string>{"b update", "b tick"}));
  m_scheduler.unscheduleAllForTarget(b);
  for (int i = 0; i < 2; ++i) {
    Target* t = i == 0 ? a : b;
    EXPECT_EQ(t->retainCount(), 1u);
    // Placement new needs an explicit destructor call, made before the page under the object is
    // unmapped and after the scheduler has dropped it.
    t->~Target();
    munmap(pages[i], 4096);
  }
}

}  // namespace
}  // namespace gx
