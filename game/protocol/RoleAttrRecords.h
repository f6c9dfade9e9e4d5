#pragma once

#include <array>
#include <cstdint>

#include "game/net/ArchiveNet.h"

constexpr unsigned long kRoleAttrCount = 26;
constexpr unsigned long kRoleAttrBlockCount = 13;

// One attribute block: two arrays of 26 values; only the first travels, as
// 26 `int` values, attribute 0 (life) first.
struct SActRoleAttrBlock {
  void Clear() { *this = SActRoleAttrBlock(); }
  void Serialize(CSerializer& ar);
  // Value `index` of the first array; 0 past the end.
  int GetAttr(unsigned long index) const { return index < kRoleAttrCount ? m_Attr[index] : 0; }

  std::array<int, kRoleAttrCount> m_Attr{};
  std::array<int, kRoleAttrCount> m_Extra{};
};

// The thirteen attribute blocks of a role.
struct SActRoleAttrInfo {
  void Clear() { *this = SActRoleAttrInfo(); }
  // Zeroes the travelling values of every block.
  void ClearGod();
  // Block `index`, or one shared spare block for an index of 13 or more.
  SActRoleAttrBlock& GetAttrBlock(unsigned long index);

  std::array<SActRoleAttrBlock, kRoleAttrBlockCount> m_Blocks{};
};

// Training (foster) attributes; the kind says which parts a record carries:
// 0 both, 1 the first part, 2 the second part, anything else none.
struct SGodRoleAttrFoster {
  SGodRoleAttrFoster() = default;
  SGodRoleAttrFoster(const SGodRoleAttrFoster&) = default;
  SGodRoleAttrFoster(SGodRoleAttrFoster&&) noexcept = default;
  // Merges: copies only the parts that the source's kind names.
  SGodRoleAttrFoster& operator=(const SGodRoleAttrFoster& other);
  // Takes the whole record, kind and all: a record just read replaces the one
  // it was read for.
  SGodRoleAttrFoster& operator=(SGodRoleAttrFoster&&) noexcept = default;
  void Clear();
  void Serialize(CSerializer& ar);

  uint8_t m_Kind = 0;
  std::array<int, 5> m_First{};
  std::array<int, 5> m_Second{};
  uint8_t m_ByteA = 0;
  unsigned short m_ValueB = 0;
};

// Eight riding-attribute entries; each travels as a short, a long and a short.
struct SGodPlayerQiShuAtrr {
  void Clear() { *this = SGodPlayerQiShuAtrr(); }
  void Serialize(CSerializer& ar);

  std::array<unsigned short, 8> m_First{};
  std::array<uint32_t, 8> m_Value{};
  std::array<unsigned short, 8> m_Second{};
};

// Update flags of a partial player record: flag n is bit (n mod 8) of byte
// n / 8. Only the first two bytes travel, as one raw block.
struct SPlayerInfoUpdateType {
  void Serialize(CSerializer& ar);
  bool IsHaveFlag(unsigned short n) const { return n < 24 && ((m_Flags[n / 8] >> (n % 8)) & 1) != 0; }
  void SetFlag(unsigned short n) {
    if (n < 24) {
      m_Flags[n / 8] |= static_cast<uint8_t>(1u << (n % 8));
    }
  }

  std::array<uint8_t, 3> m_Flags{};
};
