#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CSerializer;

// Companion requests and the companion dice.
constexpr uint16_t NMSG_C_GS_Buddy = 30204;
constexpr uint16_t NMSG_GS_C_BuddyOpenDice = 35205;

// Operation 2 turns the companion into the five-element pill of its element.
struct S_C_GS_Buddy {
  void Serialize(CSerializer& ar);

  uint8_t m_Operation = 0;
  uint32_t m_BuddyID = 0xFFFFFFFF;
};

// Three dice, each two values and a byte travelling together, and the texts.
struct S_GS_C_BuddyOpenDiceRt {
  static constexpr int kDiceCount = 3;
  void Serialize(CSerializer& ar);

  uint32_t m_DiceValues1[kDiceCount] = {};
  uint32_t m_DiceValues2[kDiceCount] = {};
  uint8_t m_DiceBytes[kDiceCount] = {};
  std::vector<std::string> m_Texts;
};
