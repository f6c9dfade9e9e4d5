// One scheduler tick with 1,000 timers and 1,000 per-frame update targets,
// beside the same calls made directly (the floor of any scheduler).
#include <benchmark/benchmark.h>

#include <vector>

#include "gx/scene/GxScheduler.h"

namespace {

constexpr int kTargets = 1000;

class Counter : public gx::GxObject {
 public:
  void update(float dt) override { m_fSum += dt; }
  void tick(float dt) { m_fSum += dt; }
  float m_fSum = 0;
};

struct Targets {
  Targets() {
    for (int i = 0; i < 2 * kTargets; ++i) {
      all.push_back(new Counter());
    }
  }
  ~Targets() {
    for (Counter* counter : all) {
      counter->release();
    }
  }
  std::vector<Counter*> all;  // the first half updates, the second has timers
};

void BM_SchedulerTick(benchmark::State& state) {
  const float interval = static_cast<float>(state.range(0)) / 1000;
  Targets targets;
  auto* scheduler = new gx::GxScheduler();
  for (int i = 0; i < kTargets; ++i) {
    scheduler->scheduleUpdateForTarget(targets.all[i], i % 7 - 3, false);
    scheduler->scheduleSelector(gx::gxSelector(&Counter::tick), targets.all[kTargets + i],
                                interval, false);
  }
  scheduler->update(1.0f / 60);  // starts the timers' clocks
  for (auto _ : state) {
    scheduler->update(1.0f / 60);
  }
  scheduler->release();
}
// Timers firing every frame (interval 0) and mostly waiting (interval 1 s).
BENCHMARK(BM_SchedulerTick)->Arg(0)->Arg(1000);

void BM_DirectCalls(benchmark::State& state) {
  Targets targets;
  // Called the way the scheduler calls them: a virtual update and a member
  // callback, through base-class pointers.
  std::vector<gx::GxObject*> objects(targets.all.begin(), targets.all.end());
  const gx::SEL_SCHEDULE tick = gx::gxSelector(&Counter::tick);
  for (auto _ : state) {
    benchmark::DoNotOptimize(objects.data());
    for (int i = 0; i < kTargets; ++i) {
      objects[i]->update(1.0f / 60);
    }
    for (int i = 0; i < kTargets; ++i) {
      (objects[kTargets + i]->*tick)(1.0f / 60);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DirectCalls);

}  // namespace
