#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SFFunc;

// A vector of a position control: x and y in map units, h the height
// (carried, never applied to a figure).
struct SPosVector {
  float x = 0;
  float h = 0;
  float y = 0;

  SPosVector operator+(const SPosVector& o) const { return {x + o.x, h + o.h, y + o.y}; }
  SPosVector operator-(const SPosVector& o) const { return {x - o.x, h - o.h, y - o.y}; }
  SPosVector operator*(float f) const { return {x * f, h * f, y * f}; }
  float Length() const;
  // The unit vector; zero stays zero.
  SPosVector Normalised() const;
};

// The direction turned about its side axis by angle 2, then about its own
// up axis by angle 1 (radians).
SPosVector PosTurnDirection(const SPosVector& v, float angle1, float angle2);
// The value functions of a motion component (parameters a-d, time t).
float PosValueFunc(int kind, const float* params, float t);
// An arc of amplitude a over a segment of duration L.
float PosArcFunc(int kind, float a, float t, float duration);
// A displacement towards the whole distance over a segment of duration L.
SPosVector PosEaseFunc(int kind, const SPosVector& distance, float t, float duration);

// One segment of a motion curve: a motion function and its duration.
struct SUpFFunc {
  const SFFunc* m_pFunc = nullptr;
  float m_fDuration = 0;
};

// A motion curve of segments played one after the other from a start point
// towards an end point.
struct SPosControl3 {
  SPosControl3() { Clear(); }
  void Clear();
  // Appends the motion function's segment (an unknown id adds nothing).
  void AddSegment(float duration, uint32_t funcId);
  // Moves the time on, carrying what is left into the next segments.
  void Advance(float dt);
  // The position at time t of the current segment.
  SPosVector Evaluate(float t) const;
  bool HasSegment() const { return m_nCurrent < m_Segments.size(); }

  float m_fSegmentTime;
  SPosVector m_tStart;
  SPosVector m_tEnd;
  SPosVector m_tOrigin;  // where the previous segments ended
  SPosVector m_tOutput;  // the current position
  std::vector<SUpFFunc> m_Segments;
  size_t m_nCurrent;     // the segment being played; the count when none
};

// The scripted displacement of a battle unit: a relative-position rule says
// where the move starts and ends, a curve rule shapes the path between.
struct SPosControlMng {
  enum { kRuleId = 0, kTargetTag = 2, kCurveId = 3, kIdCount = 4 };

  SPosControlMng() { Clear(); }
  void Clear();
  // Open (index 0 only).
  bool IsOpen(int index) const { return index == 0 && m_nOpen != 0; }

  int32_t m_Ids[kIdCount];
  int32_t m_nOpen;
  float m_fElapsed;
  float m_fDuration;
  SPosControl3 m_Curve;
  SPosVector m_tAimPoint;  // set by the skill engine
};
