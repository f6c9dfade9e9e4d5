#pragma once

namespace gx {

// Lives on a worker thread's stack for the thread's whole run and gives it an
// autorelease pool for platform objects. This platform creates no such objects
// (worker threads never touch engine objects), so there is nothing to pool; the
// calls keep the worker threads' start the same on every platform.
class GxThread {
 public:
  GxThread() = default;
  ~GxThread() = default;
  GxThread(const GxThread&) = delete;
  GxThread& operator=(const GxThread&) = delete;

  void createAutoreleasePool() {}
};

}  // namespace gx
