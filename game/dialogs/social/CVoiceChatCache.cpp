/*
 * Voice clips are held in a map by voice id, each stamped with a rising sequence number that
 * decides which one is dropped when the limit is passed. Reading a clip does not renew its stamp,
 * so a clip replayed often still leaves in storage order.
 */
#include "game/dialogs/social/CVoiceChatCache.h"

#include <algorithm>

namespace {

CVoiceChatCache* g_pVoiceChatCache = nullptr;

}  // namespace

CVoiceChatCache* CVoiceChatCache::GetInstance() {
  if (g_pVoiceChatCache == nullptr) g_pVoiceChatCache = new CVoiceChatCache();
  return g_pVoiceChatCache;
}

void CVoiceChatCache::Release() {
  delete g_pVoiceChatCache;
  g_pVoiceChatCache = nullptr;
}

bool CVoiceChatCache::IsHaveVoiceData(uint32_t voiceID) const { return m_VoiceMap.count(voiceID) != 0; }

bool CVoiceChatCache::AddVoiceData(uint32_t voiceID, const std::vector<uint8_t>& data) {
  if (IsHaveVoiceData(voiceID)) return false;
  m_VoiceMap.emplace(voiceID, SVoiceChatInfo{data, m_nIndex});
  ++m_nIndex;
  // The new clip carries the highest number and so survives: with clips 0 to 9 stored, adding
  // number 10 drops clip 0.
  if (m_VoiceMap.size() > kMaxClips) RemoveOldest();
  return true;
}

bool CVoiceChatCache::GetVoiceData(uint32_t voiceID, const uint8_t*& data, int& length) const {
  const auto it = m_VoiceMap.find(voiceID);
  if (it == m_VoiceMap.end()) return false;
  // Points into the map's own vector, which storing or dropping other clips does not move.
  data = it->second.m_Data.data();
  length = static_cast<int>(it->second.m_Data.size());
  return true;
}

void CVoiceChatCache::RemoveOldest() {
  const auto oldest = std::min_element(m_VoiceMap.begin(), m_VoiceMap.end(), [](const auto& a, const auto& b) {
    return a.second.m_nIndex < b.second.m_nIndex;
  });
  if (oldest != m_VoiceMap.end()) m_VoiceMap.erase(oldest);
}
