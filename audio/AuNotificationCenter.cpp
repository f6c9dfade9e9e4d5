#include "audio/AuNotificationCenter.h"

#include <algorithm>

namespace gxaudio {

AuNotificationCenter& AuNotificationCenter::defaultCenter() {
  // Never destroyed: the audio objects of other statics use it at exit.
  static AuNotificationCenter* center = new AuNotificationCenter;
  return *center;
}

void AuNotificationCenter::addObserver(const void* owner, const std::string& name, Handler handler) {
  std::lock_guard lock(m_mutex);
  for (Entry& e : m_entries) {
    if (e.owner == owner && e.name == name) {
      e.handler = std::move(handler);
      return;
    }
  }
  m_entries.push_back({owner, name, std::move(handler)});
}

void AuNotificationCenter::removeObserver(const void* owner) {
  std::lock_guard lock(m_mutex);
  std::erase_if(m_entries, [owner](const Entry& e) { return e.owner == owner; });
}

void AuNotificationCenter::post(const std::string& name) {
  std::vector<Handler> handlers;
  {
    std::lock_guard lock(m_mutex);
    for (const Entry& e : m_entries) {
      if (e.name == name) handlers.push_back(e.handler);
    }
  }
  // Called outside the lock so that a handler may add or remove observers.
  for (const Handler& h : handlers) h();
}

}  // namespace gxaudio
