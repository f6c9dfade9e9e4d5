#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace gxaudio {

class AuSoundEngine;

// Turns an effect's file path (the text exactly as given) into a loaded
// buffer of the sound engine and keeps it for reuse.
class AuBufferManager {
 public:
  explicit AuBufferManager(AuSoundEngine* engine);

  // The path's buffer id; with create, loads it into a fresh id first. −1
  // when not loaded (or the file cannot be read; the id is then recycled).
  int32_t bufferForFile(const std::string& path, bool create);
  // Unloads the path's buffer and recycles its id.
  void releaseBufferForFile(const std::string& path);

 private:
  std::unordered_map<std::string, int32_t> m_loadedBuffers;
  std::vector<int32_t> m_freedBuffers;  // a stack: last freed, first reused
  AuSoundEngine* m_soundEngine;
  int32_t m_nextBufferId = 0;
};

}  // namespace gxaudio
