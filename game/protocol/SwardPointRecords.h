#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/net/ArchiveNet.h"

constexpr uint16_t NMSG_GS_C_ActiveSwardPointInfo = 35991;

struct SSwardPointInfo {
  void Serialize(CSerializer& ar);
  uint32_t m_Value = 0;
  uint8_t m_Byte = 0;
};

// The sword points of a character. The point list's count travels as a
// `uchar`, so at most 255 entries; reading appends to the list.
struct SActiveSwardPointInfo {
  void Serialize(CSerializer& ar);

  unsigned short m_Value1 = 0;
  unsigned short m_Value2 = 0;
  unsigned short m_Value3 = 0;
  int m_Value4 = 0;
  uint8_t m_Byte1 = 0;
  uint8_t m_Byte2 = 0;
  std::vector<SSwardPointInfo> m_Points;
  std::array<uint32_t, 4> m_Values{};
  unsigned short m_Value5 = 0;
};
