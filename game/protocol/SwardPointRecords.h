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

// The activity points lottery's state (also read and dropped after a
// character record): the rolls shown on the roll button, the current cell
// of the board and the player's activity points. The point list's count
// travels as a `uchar`, so at most 255 entries; reading appends to the list.
struct SActiveSwardPointInfo {
  // The empty record: no points, the first value 1, everything else 0.
  void Clear() { *this = SActiveSwardPointInfo(); }
  void Serialize(CSerializer& ar);

  unsigned short m_Value1 = 1;  // 1 in an empty record
  unsigned short m_nDrawCount = 0;
  unsigned short m_nBoardPos = 0;
  int m_nActivePoint = 0;
  uint8_t m_Byte1 = 0;
  uint8_t m_Byte2 = 0;
  std::vector<SSwardPointInfo> m_Points;
  std::array<uint32_t, 4> m_Values{};
  unsigned short m_Value5 = 0;
};
