/*
 * A counting semaphore that exists from Create to Destroy; outside that span Post returns false
 * and Wait returns -1 without blocking.
 */
#pragma once

// Temporary stand-in for the platform semaphore (same operations).
#include <atomic>
#include <semaphore>

class CSmSem {
 public:
  CSmSem() = default;
  CSmSem(const CSmSem&) = delete;
  CSmSem& operator=(const CSmSem&) = delete;
  virtual ~CSmSem() { Destroy(); }

  bool Create() {
    Destroy();
    // It starts with no permits, so Wait blocks until a Post.
    m_sem.store(new std::counting_semaphore<>(0));
    return true;
  }
  // Swapping in null first makes a repeated call harmless.
  void Destroy() { delete m_sem.exchange(nullptr); }
  bool Post() {
    auto* sem = m_sem.load();
    if (sem == nullptr) {
      return false;
    }
    sem->release();
    return true;
  }
  int Wait() {
    auto* sem = m_sem.load();
    if (sem == nullptr) {
      return -1;
    }
    sem->acquire();
    return 0;
  }
  bool IsBuild() const { return m_sem.load() != nullptr; }

 private:
  std::atomic<std::counting_semaphore<>*> m_sem{nullptr};
};
