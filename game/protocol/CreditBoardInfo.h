#pragma once

#include <array>
#include <cstdint>

#include "game/net/ArchiveNet.h"

// Part selector that sends every value of a ranking-board entry; any other
// selector sends value 4 (the combat power) alone.
constexpr uint8_t kCreditBoardAllParts = 255;
// Board-value number of the combat power.
constexpr uint8_t kBoardValue_CombatPower = 8;

// The board values of one ranking-board entry.
struct SCreditBoardInfo {
  void Clear() { *this = SCreditBoardInfo(); }
  void Serialize(CSerializer& ar, uint8_t part);
  // Value 4 for the combat-power number, 0 for any other number.
  long long GetBoardValue(uint8_t number) const;

  uint32_t m_Value1 = 0;
  uint32_t m_Value2 = 0;
  long long m_llValue1 = 0;
  uint32_t m_Value3 = 0;
  long long m_llValue2 = 0;
  std::array<unsigned short, 8> m_Shorts{};
  uint32_t m_Value4 = 0;  // the combat power
  std::array<uint32_t, 4> m_Values5To8{};
};
