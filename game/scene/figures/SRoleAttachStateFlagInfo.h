#pragma once

#include <cstdint>

// The 64 attach-state flags of a battle unit: flag n is bit n mod 8 of
// byte n / 8. Numbers outside 0-63 are never set.
struct SRoleAttachStateFlagInfo {
  static constexpr int kFlagCount = 64;

  void SetFlag(int n) {
    if (n >= 0 && n < kFlagCount) m_Bytes[n / 8] |= static_cast<uint8_t>(1u << (n % 8));
  }
  void DelFlag(int n) {
    if (n >= 0 && n < kFlagCount) m_Bytes[n / 8] &= static_cast<uint8_t>(~(1u << (n % 8)));
  }
  bool IsHaveFlag(int n) const { return n >= 0 && n < kFlagCount && (m_Bytes[n / 8] >> (n % 8) & 1u) != 0; }
  void Clear() {
    for (uint8_t& byte : m_Bytes) byte = 0;
  }

  uint8_t m_Bytes[kFlagCount / 8] = {};
};
