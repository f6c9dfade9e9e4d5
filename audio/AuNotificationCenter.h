#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace gxaudio {

// Names of the audio engine's notifications.
inline constexpr const char* kAuN_AudioManagerInitialised = "kAuN_AudioManagerInitialised";
inline constexpr const char* kAuN_BadAlContext = "kAuN_BadAlContext";
inline constexpr const char* kAuN_AsynchLoadComplete = "kAuN_AsynchLoadComplete";

// The audio engine's notification registry. Observers are called on the
// posting thread (a background load posts from its own thread).
class AuNotificationCenter {
 public:
  using Handler = std::function<void()>;

  static AuNotificationCenter& defaultCenter();

  // One observer per (owner, name); a second add replaces the handler.
  void addObserver(const void* owner, const std::string& name, Handler handler);
  // Removes every registration of the owner.
  void removeObserver(const void* owner);
  void post(const std::string& name);

 private:
  struct Entry {
    const void* owner;
    std::string name;
    Handler handler;
  };
  std::mutex m_mutex;
  std::vector<Entry> m_entries;
};

}  // namespace gxaudio
