#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ArchiveNet.h"

// Optional facts of one hit, as a bit array the server fills: bit n lives in
// word n / 32 at position n % 32. Only the words travel (a byte count, then
// each word); after a read the bit count is 32 per word received.
struct SComFlagInfo {
  // Sets the bit count and zeroes (bit count + 31) / 32 words.
  void Init(uint16_t bitCount);
  // False for a bit at or beyond the bit count.
  bool IsHaveFlag(uint16_t bit) const;
  void Serialize(CSerializer& ar);

  std::vector<uint32_t> m_Words;
  uint16_t m_BitCount = 0;
};
