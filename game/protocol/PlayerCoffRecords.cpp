/*
 * Resets, transfers and interprets eight float factors. The array keeps the values as received;
 * the cost getters bound them on the way out, and the badge methods test them against a band
 * around 1.
 */
#include "game/protocol/PlayerCoffRecords.h"

#include "game/protocol/WireFields.h"

#include <cmath>

void SPlayerCoff::Clear() { std::fill(std::begin(m_Factors), std::end(m_Factors), 1.0f); }

void SPlayerCoff::Serialize(CSerializer& ar) { SerializeFields(ar, m_Factors); }

bool SPlayerCoff::GetBadgeFactor(uint8_t kind, float& factor) const {
  // With 0.8 stored, kind 0 yields 0.8 and true; with 0.995 it returns false and leaves `factor`
  // as the caller set it.
  if ((kind == 0 || kind == 1) && m_Factors[1] < 0.99f) {
    factor = m_Factors[1];
    return true;
  }
  if (kind == 2 && m_Factors[2] > 1.01f) {
    factor = m_Factors[2];
    return true;
  }
  return false;
}

bool SPlayerCoff::IsBadgeFactorNeutral(uint8_t kind) const {
  if (kind > 2) return false;
  const float factor = m_Factors[kind == 2 ? 2 : 1];
  return factor >= 0.99f && factor <= 1.01f;
}

namespace {

// A factor that is not a number counts as 1, one below 0 as 0.
float FiniteOrOneNonNegative(float factor) {
  // This test must come first: comparisons with NaN are false, so the next line would return it
  // unchanged.
  if (std::isnan(factor)) return 1.0f;
  return factor < 0.0f ? 0.0f : factor;
}

}  // namespace

float SPlayerCoff::GetCostFactor(int index) const {
  if (index < 0 || index >= kFactorCount) return 1.0f;
  const float factor = FiniteOrOneNonNegative(m_Factors[index]);
  return factor > kMaxCostFactor ? kMaxCostFactor : factor;
}

float SPlayerCoff::GetRefineCostFactor() const { return FiniteOrOneNonNegative(m_Factors[kRefineCostFactor]); }
