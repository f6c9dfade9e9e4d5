#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ArchiveNet.h"

// The audio of voice messages, asked for and received one clip at a time.
constexpr uint16_t NMSG_C_GS_CHAT_GetVoiceChatData = 32250;
constexpr uint16_t NMSG_GS_C_CHAT_GetVoiceChatData = 37170;

// Longest voice clip a message may carry (the largest message that arrives).
constexpr uint32_t kMaxVoiceClipLength = 1024 * 1024;

// Reading: true when a clip of `length` bytes may follow, that is at most the
// cap and no more than the bytes left; otherwise the read fails. Nothing is
// allocated before this check. Writing: true.
bool CheckVoiceClipLength(CSerializer& ar, long long length);
// The clip's bytes as one block when it is not empty; reading sizes `clip` to
// `length` (already checked) first.
void SerializeVoiceClip(CSerializer& ar, std::vector<uint8_t>& clip, uint32_t length);

struct S_C_GS_GetVoiceChatData {
  void Clear() { *this = S_C_GS_GetVoiceChatData(); }
  void Serialize(CSerializer& ar);
  uint32_t m_VoiceID = 0;
  std::string m_strText;  // left empty
};

// One voice clip (AMR-NB); its length travels as an `int`.
struct S_GS_C_GetVoiceChatData {
  void Clear() { *this = S_GS_C_GetVoiceChatData(); }
  void Serialize(CSerializer& ar);
  uint32_t m_VoiceID = 0xFFFFFFFF;
  int m_Value = 0;
  std::vector<uint8_t> m_Voice;
};
