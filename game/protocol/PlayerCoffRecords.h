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
  // above 1.01.
  bool GetBadgeFactor(uint8_t kind, float& factor) const;
  // True when the factor of a badge of `kind` (0 to 2) is back inside
  // [0.99, 1.01]: the badge hides.
  bool IsBadgeFactorNeutral(uint8_t kind) const;
  // A factor as a cost multiplies by it: one that is not a number counts as
  // 1, one below 0 as 0 and one above kMaxCostFactor (or infinite) as
  // kMaxCostFactor; 1 for an index beyond the factors.
  float GetCostFactor(int index) const;
  static constexpr float kMaxCostFactor = 100.0f;
  // Factor 0, which multiplies the silver cost of a strengthening, with no
  // upper bound: one that is not a number counts as 1, one below 0 as 0.
  float GetRefineCostFactor() const;
  static constexpr int kRefineCostFactor = 0;

  float m_Factors[kFactorCount] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
};
