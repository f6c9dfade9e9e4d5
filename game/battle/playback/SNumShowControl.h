#pragma once

#include <cstdint>

namespace gx {
class GxLabelProtocol;
}

// A damage number counting up from 0 to its value on a label of the battle
// screen (not owned).
struct SNumShowControl {
  // Advances by t seconds and shows value × elapsed ÷ duration, cut towards
  // zero; at the end (or at once, for a duration of 0 or less) the value
  // itself, and the counter is dead.
  void Advance(float t);
  int32_t IsDead() const { return m_Dead; }

  float m_fElapsed = 0.0f;
  float m_fDuration = 0.0f;
  int32_t m_Value = 0;
  gx::GxLabelProtocol* m_pLabel = nullptr;
  int32_t m_Dead = 0;
};
