#pragma once

#include <cstdint>

// A vector of a position control: x and y in map units, h the height
// (carried, never applied to a figure).
struct SPosVector {
  float x = 0;
  float h = 0;
  float y = 0;
};

// The scripted displacement of a battle unit: a relative-position rule says
// where the move starts and ends, a curve rule shapes the path between.
struct SPosControlMng {
  enum { kRuleId = 0, kTargetTag = 2, kCurveId = 3, kIdCount = 4 };

  SPosControlMng() { Clear(); }
  // Closes the control; the aim point stays.
  void Clear();
  // Open (index 0 only).
  bool IsOpen(int index) const { return index == 0 && m_nOpen != 0; }

  int32_t m_Ids[kIdCount];
  int32_t m_nOpen;
  float m_fElapsed;
  float m_fDuration;
  SPosVector m_tAimPoint;
};
