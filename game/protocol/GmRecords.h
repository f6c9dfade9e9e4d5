#pragma once

#include <cstdint>
#include <string>

#include "game/net/ArchiveNet.h"
#include "game/protocol/MsgIds.h"

// Console lines, GM commands and GM rights.
constexpr uint16_t NMSG_GS_C_CHAT_ConsoleMsg = 35159;
constexpr uint16_t NMSG_C_GS_GM_GMCmd = 30161;
constexpr ENUM_NMSG_C_CS_TYPE NMSG_C_CS_GM_ActiveGMRight{40162};
constexpr uint16_t NMSG_GS_C_GM_ActiveGmRightReturn = 35179;

// A text the chat manager shows.
struct SGS2CC_ConsoleMsg {
  void Clear() { *this = SGS2CC_ConsoleMsg(); }
  void Serialize(CSerializer& ar);
  std::string m_strText;
};

// A GM command typed in the chat input (GB18030).
struct SCC2GS_GMCmd {
  SCC2GS_GMCmd() { Clear(); }
  void Clear() {
    m_CmdNum = 0xFFFF;
    m_strCmd.clear();
  }
  void Serialize(CSerializer& ar);
  unsigned short m_CmdNum;
  std::string m_strCmd;
};

// Activates GM rights with the text typed after the prefix.
struct SActActiveGMRightInfo {
  void Clear() { *this = SActActiveGMRightInfo(); }
  void Serialize(CSerializer& ar);
  uint32_t m_PlayerID = 0xFFFFFFFF;
  std::string m_strText;
  int m_Value = 0;
};

struct SGS2CC_ActiveGmRightReturn {
  void Clear() { *this = SGS2CC_ActiveGmRightReturn(); }
  void Serialize(CSerializer& ar);
  int m_GmLevel = 0;
};
