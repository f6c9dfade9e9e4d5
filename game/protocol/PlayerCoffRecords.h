#pragma once

#include <cstdint>

class CSerializer;

constexpr uint16_t NMSG_GS_C_PlayerCoff = 37140;

// The player's activity factors: 0 multiplies the silver cost of an equipment
// strengthening, 1 is a discount, 2 multiplies the silver gained by buying
// silver; the others serve further dialogs.
struct SPlayerCoff {
  static constexpr int kFactorCount = 8;
  void Clear();
  void Serialize(CSerializer& ar);
  // The factor a badge of `kind` shows, when it shows one: kinds 0 and 1 the
  // discount (factor 1) while below 0.99, kind 2 the multiple (factor 2) while
  // above 1.01. False leaves the badge as it is.
  bool GetBadgeFactor(uint8_t kind, float& factor) const;

  float m_Factors[kFactorCount] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
};
