#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ArchiveNet.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/SimpleComMsg.h"

// The fighters of both sides of a battle about to be played (35215) and the
// line-up shown before a battle (35218).
constexpr uint16_t NMSG_GS_C_GodBattleNew_Begin = 35215;
constexpr uint16_t NMSG_GS_C_GodBattleNew_Prepare = 35218;

// The fighters of a battle; list index i stands in slot i of its side.
struct SGodBattleNew_Begin {
  void Clear();
  void Serialize(CSerializer& ar);

  uint8_t m_Byte1 = 0;
  std::vector<SActBuddyInfo> m_Side0;
  std::vector<SActBuddyInfo> m_Side1;
};

// The line-up before a battle, for the battle screen.
struct SGodBattleNew_Prepare {
  void Clear();
  void Serialize(CSerializer& ar);

  std::vector<SActBuddyInfo> m_Side0;
  std::vector<SActBuddyInfo> m_Side1;
  SSimpleComMsg m_Values;
  uint8_t m_Byte1 = 0;  // travels first
};
