#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ArchiveNet.h"
#include "game/protocol/CreditBoardInfo.h"
#include "game/protocol/MsgIds.h"

// The arena ranking board (credit board) and its challenges.
constexpr ENUM_NMSG_C_CS_TYPE NMSG_C_CS_BOARD_QueryRoleCreditBoardInfo{40201};
constexpr ENUM_NMSG_C_CS_TYPE NMSG_C_CS_BOARD_CreditBoardFightResult{40203};  // end of a PVP fight
constexpr ENUM_NMSG_C_CS_TYPE NMSG_C_CS_BOARD_CreditBoardChallenge{40204};
constexpr uint16_t NMSG_CS_C_BOARD_QueryRoleCreditBoardInfoRet = 45221;

// Board-value number answered from the entry's own base part.
constexpr uint8_t kBoardValue_BaseValue = 7;

// The board tab (from 1; 0 when the arena opens) and the request kind (1 a
// tab chosen, 2 the arena opened from the main screen).
struct SCC2CS_QueryRoleCreditBoardInfo {
  void Clear() { *this = SCC2CS_QueryRoleCreditBoardInfo(); }
  void Serialize(CSerializer& ar);
  uint8_t m_Board = 0;
  uint8_t m_RequestKind = 0;
};

struct SCC2CS_CreditBoardFight {
  void Clear() { *this = SCC2CS_CreditBoardFight(); }
  void Serialize(CSerializer& ar);
  uint32_t m_RoleID = 0xFFFFFFFF;  // the role on the board the action is about
  uint8_t m_Byte = 0;
};

// The common part of a board entry.
struct SBaseCreditBoardInfo {
  void Clear() { *this = SBaseCreditBoardInfo(); }
  void Serialize(CSerializer& ar);

  uint32_t m_ID = 0xFFFFFFFF;
  uint32_t m_SecondValue = 0xFFFFFFFF;  // not on the wire; low half of board value 7
  std::string m_strName;
  uint8_t m_FirstByte = 255;            // not on the wire
  uint8_t m_Byte1 = 0;
  uint8_t m_Byte2 = 255;
  uint8_t m_Byte3 = 255;
  unsigned short m_Short1 = 0xFFFF;
  long long m_llValue = 0;              // not on the wire
  uint32_t m_HiddenValue = 0xFFFFFFFF;  // not on the wire; high half of board value 7
  uint32_t m_Value1 = 0xFFFFFFFF;
  unsigned short m_Short2 = 0;
  unsigned short m_Short3 = 0;
  int m_Value2 = 0;
};

// One entry of a reply list; its board-value number says whether the whole
// board values follow (255) or value 4 alone.
struct SCreditBoardRoleInfo {
  void Clear() { *this = SCreditBoardRoleInfo(); }
  void Serialize(CSerializer& ar);
  // Number 7 from the base part (its two 32-bit values kept off the wire, the
  // second value the low half), any other number from the board values.
  long long GetBoardValue(uint8_t number) const;

  SBaseCreditBoardInfo m_Base;
  SCreditBoardInfo m_Board;
  uint32_t m_ID = 0xFFFFFFFF;
  uint8_t m_Byte = 0;  // not on the wire
  uint8_t m_BoardValueNum = kCreditBoardAllParts;
};

// A ranking board. Each list holds at most 40 entries; a longer list is not
// sent, and the record then ends before that list's count. A reader stops,
// without an error, at a count above 40.
struct SCS2CC_QueryRoleCreditBoardInfoRet {
  static constexpr size_t kMaxEntries = 40;
  void Clear() { *this = SCS2CC_QueryRoleCreditBoardInfoRet(); }
  void Serialize(CSerializer& ar);

  uint8_t m_BoardKind = 255;
  uint32_t m_Rank = 0xFFFFFFFF;  // the player's place from 0
  uint8_t m_BoardGroup = 0;
  uint32_t m_Value = 0;
  std::vector<SCreditBoardRoleInfo> m_List1;
  std::vector<SCreditBoardRoleInfo> m_List2;
};
