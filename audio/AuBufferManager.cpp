/*
 * Maps paths to buffer ids and reuses the ids of released or failed loads before counting on to
 * new ones.
 */
#include "audio/AuBufferManager.h"

#include "audio/AuSoundEngine.h"

namespace gxaudio {

AuBufferManager::AuBufferManager(AuSoundEngine* engine) : m_soundEngine(engine) { m_loadedBuffers.reserve(64); }

int32_t AuBufferManager::bufferForFile(const std::string& path, bool create) {
  if (auto it = m_loadedBuffers.find(path); it != m_loadedBuffers.end()) return it->second;
  if (!create) return -1;
  int32_t id;
  if (!m_freedBuffers.empty()) {
    id = m_freedBuffers.back();
    m_freedBuffers.pop_back();
  } else {
    id = m_nextBufferId++;
  }
  if (!m_soundEngine->loadBuffer(id, path)) {
    // The path has not entered the map yet, so the next call with create tries the file again.
    m_freedBuffers.push_back(id);
    return -1;
  }
  m_loadedBuffers.emplace(path, id);
  return id;
}

void AuBufferManager::releaseBufferForFile(const std::string& path) {
  const int32_t id = bufferForFile(path, false);
  if (id == -1) return;
  m_soundEngine->unloadBuffer(id);
  m_loadedBuffers.erase(path);
  // If a file with id 0 is released while 1 is in use, the next new file gets 0.
  m_freedBuffers.push_back(id);
}

}  // namespace gxaudio
