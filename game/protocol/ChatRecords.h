#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ArchiveNet.h"
#include "game/protocol/HyperlinkRecords.h"
#include "game/protocol/MsgIds.h"

// Channel chat through the centre server (a few lines arrive under a game id).
constexpr ENUM_NMSG_C_CS_TYPE NMSG_C_CS_CHAT_ChanelChat{40102};
constexpr uint16_t NMSG_GS_C_CHAT_ChanelChat = 35254;
constexpr uint16_t NMSG_CS_C_CHAT_ChanelChat = 45102;

// A line the player sends: text, or a voice clip (AMR-NB) with the text "voice".
struct SBaseSendChatInfo {
  SBaseSendChatInfo() { Clear(); }
  void Clear();
  void Serialize(CSerializer& ar);

  uint8_t m_Channel;
  std::string m_strSenderName;
  uint32_t m_SenderID;        // the player's GID
  std::string m_strTargetName;
  uint32_t m_Value1;
  uint32_t m_Value2;
  std::string m_strText;      // GB18030
  bool m_bVoice;
  double m_dVoiceTime;        // milliseconds
  uint32_t m_Value4;
  std::vector<uint8_t> m_Voice;  // its length travels as a `ulong`
  SBaseAccessoryData m_Accessory;
  uint32_t m_Kept;  // not on the wire
};

struct SCC2CS_ChanelChat : SBaseSendChatInfo {};

// A received line; the audio of a voice line is fetched by its voice id.
struct SBaseRecvChatInfo {
  SBaseRecvChatInfo() { Clear(); }
  void Clear();
  void Serialize(CSerializer& ar);

  uint8_t m_Channel;
  uint32_t m_SenderID;
  std::string m_strSenderName;
  std::string m_strText;
  uint8_t m_Byte1;
  int m_Value1;
  uint8_t m_Byte2;
  int m_nVoice;          // non-zero for a voice line
  double m_dVoiceTime;   // milliseconds
  uint32_t m_VoiceID;
  SBaseAccessoryData m_Accessory;
  uint32_t m_Kept1;  // not on the wire
  uint32_t m_Kept2;  // not on the wire
};

struct SCS2CC_ChanelChat {
  void Clear() {
    m_Value = 0;
    m_Info.Clear();
  }
  void Serialize(CSerializer& ar);
  unsigned short m_Value = 0;
  SBaseRecvChatInfo m_Info;
};
