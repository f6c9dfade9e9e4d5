#include "gx/platform/linux/GxMainRunLoop.h"

#include <deque>
#include <mutex>
#include <utility>

namespace gx {
namespace {

struct PendingWork {
  std::mutex mutex;
  std::deque<std::function<void()>> work;
};

// Never destroyed: a service's thread may still post while statics go at exit.
PendingWork& pending() {
  static PendingWork* queue = new PendingWork;
  return *queue;
}

}  // namespace

void GxMainRunLoop::post(std::function<void()> work) {
  PendingWork& queue = pending();
  std::lock_guard lock(queue.mutex);
  queue.work.push_back(std::move(work));
}

std::size_t GxMainRunLoop::runPending() {
  std::deque<std::function<void()>> due;
  {
    PendingWork& queue = pending();
    std::lock_guard lock(queue.mutex);
    due.swap(queue.work);
  }
  for (std::function<void()>& work : due) work();
  return due.size();
}

}  // namespace gx
