// The client program: runs the engine's scheduler for a number of frames and
// prints what its timers did.
//
//   orlyx [ticks]    ticks: frames to run, 1 to 100000 (default 12)
#include <cstdio>
#include <cstdlib>

#include "gx/GxAutoreleasePool.h"
#include "gx/GxScheduler.h"

namespace {

constexpr float kFrameTime = 1.0f / 30;
constexpr long kMaxTicks = 100000;

// The timers and the per-frame update that the program drives.
class CClock : public gx::GxObject {
 public:
  explicit CClock(gx::GxScheduler* scheduler) {
    scheduler->scheduleUpdateForTarget(this, 0, false);
    scheduler->scheduleSelector(gx::gxSelector(&CClock::Heartbeat), this, 0.1f, false);
    // Three firings 0.05 s apart, the first after 0.2 s.
    scheduler->scheduleSelector(gx::gxSelector(&CClock::Countdown), this, 0.05f, 2, 0.2f, false);
  }

  void update(float) override { ++m_nFrames; }

  void Heartbeat(float elapsed) {
    ++m_nHeartbeats;
    std::printf("frame %d: heartbeat after %.3f s\n", m_nFrames, elapsed);
  }

  void Countdown(float elapsed) {
    ++m_nCountdowns;
    std::printf("frame %d: countdown %d after %.3f s\n", m_nFrames, 4 - m_nCountdowns, elapsed);
  }

  int m_nFrames = 0;
  int m_nHeartbeats = 0;
  int m_nCountdowns = 0;
};

bool ParseTicks(int argc, char** argv, long* ticks) {
  if (argc > 2) {
    return false;
  }
  if (argc == 1) {
    *ticks = 12;
    return true;
  }
  char* end = nullptr;
  *ticks = std::strtol(argv[1], &end, 10);
  return end != argv[1] && *end == '\0' && *ticks >= 1 && *ticks <= kMaxTicks;
}

}  // namespace

int main(int argc, char** argv) {
  long ticks = 0;
  if (!ParseTicks(argc, argv, &ticks)) {
    std::fprintf(stderr, "usage: orlyx [ticks]  (ticks: 1 to %ld, default 12)\n", kMaxTicks);
    return 2;
  }
  gx::GxPoolManager* pools = gx::GxPoolManager::sharedPoolManager();
  pools->push();
  auto* scheduler = new gx::GxScheduler();
  auto* clock = new CClock(scheduler);
  for (long i = 0; i < ticks; ++i) {
    scheduler->update(kFrameTime);
    pools->pop();
  }
  std::printf("%ld frames of %.4f s; fired: heartbeat %d, countdown %d, update %d\n", ticks,
              kFrameTime, clock->m_nHeartbeats, clock->m_nCountdowns, clock->m_nFrames);
  scheduler->release();  // lets the clock go
  clock->release();
  gx::GxPoolManager::purgePoolManager();
  return 0;
}
