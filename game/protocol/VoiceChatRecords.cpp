/*
 * Transfers voice clips as a length followed by raw bytes. When reading, CheckVoiceClipLength must
 * accept the length before SerializeVoiceClip sizes the buffer from it.
 */
#include "game/protocol/VoiceChatRecords.h"

#include "game/protocol/WireFields.h"

bool CheckVoiceClipLength(CSerializer& ar, long long length) {
  if (!ar.IsLoading()) {
    return true;
  }
  // Tested before the cast below, which would turn -1 into a huge unsigned count.
  if (length < 0) {
    ar.SetFailed();
    return false;
  }
  return ar.CheckCount(static_cast<uint64_t>(length), kMaxVoiceClipLength);
}

void SerializeVoiceClip(CSerializer& ar, std::vector<uint8_t>& clip, uint32_t length) {
  if (length == 0) {
    if (ar.IsLoading()) {
      clip.clear();
    }
    return;
  }
  if (ar.IsStoring()) {
    // The caller must pass a length no greater than clip.size(), as that many bytes are read from
    // it.
    ar.WriteBlock(clip.data(), length);
    return;
  }
  // A field read after the length check may have failed; the clip then keeps its old contents.
  if (ar.IsFailed()) {
    return;
  }
  clip.assign(length, 0);
  ar.ReadBlock(clip.data(), length);
}

void S_C_GS_GetVoiceChatData::Serialize(CSerializer& ar) { SerializeFields(ar, m_VoiceID, m_strText); }

void S_GS_C_GetVoiceChatData::Serialize(CSerializer& ar) {
  int length = static_cast<int>(m_Voice.size());
  SerializeFields(ar, m_VoiceID, length);
  if (!CheckVoiceClipLength(ar, length)) {
    return;
  }
  SerializeFields(ar, m_Value);
  SerializeVoiceClip(ar, m_Voice, static_cast<uint32_t>(length));
}
