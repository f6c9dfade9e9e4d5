#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

// One downloaded voice clip and the order in which it was stored.
struct SVoiceChatInfo {
  std::vector<uint8_t> m_Data;  // AMR-NB, as the server sent it
  int m_nIndex = 0;             // 0 for the first clip stored, then 1, 2, …
};

// The audio of the most recent voice messages, so that playing one again
// needs no new request. A process-wide singleton; main thread only.
class CVoiceChatCache {
 public:
  static constexpr size_t kMaxClips = 10;

  // Made on the first call; the same object until Release.
  static CVoiceChatCache* GetInstance();
  // Destroys the cache (when there is one); a later GetInstance makes a new, empty one.
  static void Release();

  bool IsHaveVoiceData(uint32_t voiceID) const;
  // False, changing nothing, when the id is stored already; otherwise stores
  // a copy and, past kMaxClips, drops the clip stored earliest.
  bool AddVoiceData(uint32_t voiceID, const std::vector<uint8_t>& data);
  // The stored bytes (valid until the clip is dropped) and their count; false,
  // leaving the outputs alone, for an id not stored.
  bool GetVoiceData(uint32_t voiceID, const uint8_t*& data, int& length) const;
  // Drops the clip with the smallest sequence number.
  void RemoveOldest();
  size_t GetCount() const { return m_VoiceMap.size(); }

 private:
  std::map<uint32_t, SVoiceChatInfo> m_VoiceMap;
  int m_nIndex = 0;
};
