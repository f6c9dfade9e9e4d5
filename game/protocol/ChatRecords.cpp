/*
 * Resets and serializes chat lines in their sent and received forms. A sent line carries its voice
 * bytes inside the record, between the plain fields and the accessory, while a received line has
 * only the voice id there.
 */
#include "game/protocol/ChatRecords.h"

#include "game/protocol/WireFields.h"
#include "game/protocol/VoiceChatRecords.h"

void SBaseSendChatInfo::Clear() {
  m_Channel = 0;
  m_strSenderName.clear();
  m_SenderID = 0;
  m_strTargetName.clear();
  m_Value1 = 0;
  m_Value2 = 0;
  m_strText.clear();
  m_bVoice = false;
  m_dVoiceTime = 0;
  m_Value4 = 0xFFFFFFFF;
  m_Voice.clear();
  m_Accessory.Clear();
  m_Kept = 0;
}

void SBaseSendChatInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Channel, m_strSenderName, m_SenderID, m_strTargetName, m_Value1, m_Value2, m_strText, m_bVoice,
                  m_dVoiceTime, m_Value4);
  // When writing, this is the real clip size; when reading, the next call replaces it with the
  // length from the stream.
  auto length = static_cast<uint32_t>(m_Voice.size());
  SerializeFields(ar, length);
  // The length is checked before the clip is handled. A refused length ends the record, so the
  // accessory is not processed either.
  if (!CheckVoiceClipLength(ar, length)) {
    return;
  }
  SerializeVoiceClip(ar, m_Voice, length);
  m_Accessory.Serialize(ar);
}

void SBaseRecvChatInfo::Clear() {
  m_Channel = 0;
  m_SenderID = 0;
  m_strSenderName.clear();
  m_strText.clear();
  m_Byte1 = 1;
  m_Value1 = 1;
  m_Byte2 = 1;
  m_nVoice = 0;
  m_dVoiceTime = 0;
  m_VoiceID = 0xFFFFFFFF;
  m_Accessory.Clear();
  m_Kept1 = 0;
  m_Kept2 = 0xFFFFFFFF;
}

void SBaseRecvChatInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Channel, m_SenderID, m_strSenderName, m_strText, m_Byte1, m_Value1, m_Byte2, m_nVoice,
                  m_dVoiceTime, m_VoiceID);
  m_Accessory.Serialize(ar);
}

void SCS2CC_ChanelChat::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Value);
  m_Info.Serialize(ar);
}
