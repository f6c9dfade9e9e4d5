#pragma once

#include <semaphore.h>

#include <atomic>
#include <string>

// A counting semaphore for the worker threads. Each object is private to this
// process (unnamed): no other process can post or drain it. The label
// "gxAsync_Net_<n>" (n = 101, 102, ... in construction order) only tells the
// objects apart. Post and Wait are safe from any thread; Create and Destroy
// belong to the owner, which destroys only after joining the waiting thread.
class CSmSem {
 public:
  CSmSem();
  virtual ~CSmSem();
  CSmSem(const CSmSem&) = delete;
  CSmSem& operator=(const CSmSem&) = delete;

  // Destroys any open semaphore, then opens a new one with count 0.
  bool Create();
  void Destroy();
  // False when none is open.
  bool Post();
  // -1 at once when none is open; otherwise blocks until the count is above 0,
  // takes one and returns 0 (-1 when interrupted by a signal).
  int Wait();
  bool IsBuild() const { return m_handle.load() != nullptr; }

  const std::string& GetName() const { return m_name; }

 private:
  std::atomic<sem_t*> m_handle{nullptr};
  std::string m_name;
};
