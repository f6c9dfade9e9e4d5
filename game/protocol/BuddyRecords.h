#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/BuddyInfo.h"

// Companion changes and requests, and the companion dice. The three change ids
// are handled alike.
constexpr uint16_t NMSG_C_GS_Buddy = 30204;
constexpr uint16_t NMSG_GS_C_Buddy1 = 35202;
constexpr uint16_t NMSG_GS_C_Buddy2 = 35203;
constexpr uint16_t NMSG_GS_C_Buddy3 = 35204;
constexpr uint16_t NMSG_GS_C_BuddyOpenDice = 35205;
constexpr uint16_t NMSG_GS_C_BuddyDoDice = 35206;

// Operations of a companion change.
enum EBuddyOperation : uint8_t {
  eBuddyOp_Add = 1,  // add or update one companion
  eBuddyOp_Remove = 2,
  eBuddyOp_All = 3,  // the whole list
  eBuddyOp_Update = 4,
};

// Companions of the player (other player 0) or of a player being viewed. One
// companion travels with operations 1, 2 and 4 (with 2 only its id counts), the
// list with operation 3; other operations carry nothing more.
struct S_GS_C_Buddy {
  // Keeps whose companions the record is about.
  void Clear();
  void Serialize(CSerializer& ar);

  uint8_t m_OtherPlayer = 0;
  uint8_t m_Operation = 0;
  uint8_t m_CountByte = 0;  // kept by the companion manager with operation 3
  SActBuddyInfo m_Buddy;
  std::vector<SActBuddyInfo> m_Buddies;  // count as a `uchar`
};

// Operation 2 turns the companion into the five-element pill of its element.
struct S_C_GS_Buddy {
  void Serialize(CSerializer& ar);

  uint8_t m_Operation = 0;
  uint32_t m_BuddyID = 0xFFFFFFFF;
};

// Three dice, each two values and a byte travelling together, and the texts.
struct S_GS_C_BuddyOpenDiceRt {
  static constexpr int kDiceCount = 3;
  void Clear() { *this = S_GS_C_BuddyOpenDiceRt(); }
  void Serialize(CSerializer& ar);

  uint32_t m_DiceValues1[kDiceCount] = {};
  uint32_t m_DiceValues2[kDiceCount] = {};
  uint8_t m_DiceBytes[kDiceCount] = {};
  std::vector<std::string> m_Texts;
};

// The companion dice result; read and not applied.
struct S_GS_C_Buddy_Do_DiceRt {
  void Serialize(CSerializer& ar);

  uint8_t m_Byte = 0;
  SActBuddyInfo m_Buddy;
};
