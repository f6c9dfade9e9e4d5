#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ArchiveNet.h"
#include "game/protocol/BuddyInfo.h"

// Blood-essence rebirth and recruiting results of the companions.
constexpr uint16_t NMSG_GS_C_BuddySpermCmd = 35183;

// Kind 3 carries the list of companions; any other kind one companion.
constexpr uint8_t kBuddySperm_List = 3;

struct SBuddySpermCmd {
  void Clear();
  // Kind, id, flag, second byte; a list message without its flag ends there.
  // Otherwise the trailing short, the three shorts and the byte, then the list
  // (kind 3; reading replaces it) or the one companion.
  void Serialize(CSerializer& ar);

  uint8_t m_Kind = 0;
  uint8_t m_SubKind = 0;
  uint32_t m_ID = 0xFFFFFFFF;
  unsigned short m_Values[3] = {};
  uint8_t m_Byte = 0;
  SActBuddyInfo m_Buddy;
  std::vector<SActBuddyInfo> m_Buddies;
  uint8_t m_Flag = 0;
  unsigned short m_Trailing = 0;
};

// One blood-essence entry the game state keeps.
struct SSperm {
  bool operator==(uint32_t id) const { return m_ID == id; }

  uint32_t m_ID = 0xFFFFFFFF;
  std::string m_strName;
  uint8_t m_Level = 0;
  unsigned short m_Amounts[2] = {};
};
