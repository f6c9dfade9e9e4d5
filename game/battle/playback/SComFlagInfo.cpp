/*
 * Packs the yes-or-no facts of a hit into 32-bit words, tests single bits and moves the words
 * through an archive.
 */
#include "game/battle/playback/SComFlagInfo.h"

#include "game/net/ArchiveContainers.h"

void SComFlagInfo::Init(uint16_t bitCount) {
  m_BitCount = bitCount;
  m_Words.assign((static_cast<size_t>(bitCount) + 31) / 32, 0);
}

bool SComFlagInfo::IsHaveFlag(uint16_t bit) const {
  if (bit >= m_BitCount || bit / 32u >= m_Words.size()) {
    return false;
  }
  return ((m_Words[bit / 32u] >> (bit % 32u)) & 1u) != 0;
}

void SComFlagInfo::Serialize(CSerializer& ar) {
  if (!ar.IsStoring()) {
    m_Words.clear();
    m_BitCount = 0;
  }
  SerializeList<uint8_t>(ar, m_Words);
  if (!ar.IsStoring()) {
    // A byte count allows at most 255 words, so 8160 bits, which fits 16 bits.
    m_BitCount = static_cast<uint16_t>(m_Words.size() * 32);
  }
}
