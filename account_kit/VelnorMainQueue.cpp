#include "account_kit/VelnorMainQueue.h"

VelnorMainQueue& VelnorMainQueue::shared() {
  static VelnorMainQueue* queue = new VelnorMainQueue;
  return *queue;
}

void VelnorMainQueue::post(std::function<void()> work) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_work.push_back(std::move(work));
}

size_t VelnorMainQueue::pump() {
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    ready.swap(m_work);
  }
  for (auto& work : ready) work();
  return ready.size();
}
