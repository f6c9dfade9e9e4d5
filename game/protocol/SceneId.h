#pragma once

#include <cstdint>

class CSerializer;

// A scene identifier: the map id in the low 16 bits, the copy number in the
// high 16 bits; (0xFFFF, 0xFFFF) is the empty id. Records carry it as one
// `ulong` holding the 32-bit value.
struct SCENE_ID {
  constexpr SCENE_ID() = default;
  constexpr SCENE_ID(uint16_t mapID, uint16_t copyNumber) : m_MapID(mapID), m_CopyNumber(copyNumber) {}
  constexpr explicit SCENE_ID(uint32_t value)
      : m_MapID(static_cast<uint16_t>(value & 0xFFFF)), m_CopyNumber(static_cast<uint16_t>(value >> 16)) {}

  void mk_invalid() { *this = SCENE_ID(); }
  bool IsInvalid() const { return GetValue() == 0xFFFFFFFFu; }
  // A copy (instance) of a map: valid, with a copy number other than 0.
  bool IsEctype() const { return !IsInvalid() && m_CopyNumber != 0; }
  uint32_t GetValue() const { return static_cast<uint32_t>(m_MapID) | (static_cast<uint32_t>(m_CopyNumber) << 16); }
  void SetValue(uint32_t value) {
    m_MapID = static_cast<uint16_t>(value & 0xFFFF);
    m_CopyNumber = static_cast<uint16_t>(value >> 16);
  }
  // One `ulong` holding the 32-bit value, in either direction.
  void Serialize(CSerializer& ar);
  bool operator==(const SCENE_ID& other) const = default;
  // By map id, then by copy number.
  bool operator<(const SCENE_ID& other) const {
    return m_MapID != other.m_MapID ? m_MapID < other.m_MapID : m_CopyNumber < other.m_CopyNumber;
  }

  uint16_t m_MapID = 0xFFFF;
  uint16_t m_CopyNumber = 0xFFFF;
};

inline constexpr SCENE_ID g_EmptySceneID{};
