/*
 * Computes the path of a point along a chain of timed segments. Each segment refers to a table
 * function whose components give straight easing, arcs or free offsets, and Evaluate adds them to
 * the segment's origin. Advance spends the frame time, and the end point of a finished segment
 * becomes the origin of the next. The helpers above the classes work on vectors with h as height,
 * and their angles are in radians.
 */
#include "game/scene/figures/SPosControl.h"

#include "game/data/CFFuncTable.h"
#include "game/data/CGFuncTable.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Radians(float degrees) { return degrees * kPi / 180.0f; }

// With this order the x axis crossed with the h axis gives the y axis, which fixes the sense of
// all turns below.
SPosVector Cross(const SPosVector& a, const SPosVector& b) {
  // Components in the order x, h, y.
  return {a.h * b.y - a.y * b.h, a.y * b.x - a.x * b.y, a.x * b.h - a.h * b.x};
}

float Dot(const SPosVector& a, const SPosVector& b) { return a.x * b.x + a.h * b.h + a.y * b.y; }

// v rotated about the unit axis k by the angle.
SPosVector Rotate(const SPosVector& v, const SPosVector& k, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  // Rodrigues' rotation formula; it holds only for an axis of length 1.
  return v * c + Cross(k, v) * s + k * (Dot(k, v) * (1 - c));
}

// The columns of a motion component: type, kind, two angles (degrees) and
// the parameters a to e.
struct SComponent {
  explicit SComponent(const SGFunc& g)
      : type(static_cast<int32_t>(g.m_Values1To3[0])),
        kind(static_cast<int32_t>(g.m_Values1To3[1])),
        angle1(Radians(g.m_fValues4To11[0])),
        angle2(Radians(g.m_fValues4To11[1])),
        params(&g.m_fValues4To11[2]) {}
  int type, kind;
  float angle1, angle2;
  // Points into the table entry instead of copying, so a component must not outlive its SGFunc.
  const float* params;
};

}  // namespace

float SPosVector::Length() const { return std::sqrt(x * x + h * h + y * y); }

SPosVector SPosVector::Normalised() const {
  const float length = Length();
  // A zero vector stays zero instead of being divided by its length.
  return length > 0 ? *this * (1 / length) : SPosVector{};
}

// Tilts the direction by angle2 about its side axis, then turns it by angle1 about its own up
// axis. From the y axis, 90 degrees of angle1 lead to the x axis, and a positive angle2 tips
// downwards. A zero vector comes back as zero.
SPosVector PosTurnDirection(const SPosVector& v, float angle1, float angle2) {
  const SPosVector dir = v.Normalised();
  const SPosVector up{0, 1, 0};
  // Close to straight up the cross product with up nearly vanishes and gives no usable side, so
  // the x axis stands in.
  const SPosVector side = dir.h <= 0.98f ? Cross(up, dir).Normalised() : SPosVector{1, 0, 0};
  const SPosVector ownUp = Cross(dir, side).Normalised();
  return Rotate(Rotate(dir, side, angle2), ownUp, angle1);
}

float PosValueFunc(int kind, const float* p, float t) {
  const float a = p[0], b = p[1], c = p[2], d = p[3];
  switch (kind) {
    case 0: return a * t * t + b * t + c;
    case 1: return a * std::sin(b * t) + c;
    // A swing that dies out: the amplitude falls from a at time 0 to nothing at time c, after
    // which the value rests at d. With a = 10 and c = 2 it is about 7.07 at time 1.
    case 2: return t < c ? a * std::sin((c - t) / c * kPi / 2) * std::sin(b * t) + d : d;
    case 3: return t < c ? a * std::sin((c - t) / c * kPi / 2) * std::cos(b * t) + d : d;
    default: return 0;
  }
}

float PosArcFunc(int kind, float a, float t, float duration) {
  if (duration <= 0) return 0;
  const float L = duration;
  switch (kind) {
    case 0: return a * std::sin(kPi * t / L);
    // A parabola that is 0 at both ends and reaches a at half time; at a quarter of the time it
    // stands at 0.75a.
    case 1: return -4 * a / (L * L) * t * t + 4 * a / L * t;
    default: return 0;
  }
}

SPosVector PosEaseFunc(int kind, const SPosVector& distance, float t, float duration) {
  if (duration == 0) return {};
  const float u = t / duration;
  switch (kind) {
    case 0: return distance * u;
    // Quadratic ease in and ease out, reaching the whole distance at the
    // segment's end whatever its duration.
    case 1: return distance * (u * u);
    case 2: return distance * (2 * u - u * u);
    // Milder easing than the quadratic pair: at half time 0.382 of the way here and 0.618 in the
    // next kind. The coefficients add up to 1, so both arrive exactly.
    case 3: return distance * (0.472f * u * u + 0.528f * u);
    case 4: return distance * (-0.472f * u * u + 1.472f * u);
    default: return {};
  }
}

void SPosControl3::Clear() {
  m_fSegmentTime = 0;
  m_tStart = m_tEnd = m_tOrigin = m_tOutput = SPosVector{};
  m_Segments.clear();
  m_nCurrent = 0;
}

void SPosControl3::AddSegment(float duration, uint32_t funcId) {
  const SFFunc* func = FindFFunc(funcId);
  // An unknown function adds no segment, so its duration is not spent either.
  if (!func) return;
  const bool atEnd = !HasSegment();
  m_Segments.push_back({func, duration});
  if (atEnd) m_nCurrent = 0;
}

void SPosControl3::Advance(float dt) {
  if (!HasSegment()) return;
  m_fSegmentTime += dt;
  // One long frame may finish several segments, and the surplus is carried over: at 0.4 of a 0.5
  // segment, a step of 0.3 ends it and starts the next at 0.2.
  while (HasSegment() && m_fSegmentTime > m_Segments[m_nCurrent].m_fDuration) {
    const float duration = m_Segments[m_nCurrent].m_fDuration;
    // Has to happen before m_nCurrent moves on, since Evaluate reads the current segment and the
    // old origin.
    m_tOrigin = Evaluate(duration);
    m_fSegmentTime -= duration;
    ++m_nCurrent;
  }
  // After the last segment the point stays at that segment's end.
  m_tOutput = HasSegment() ? Evaluate(m_fSegmentTime) : m_tOrigin;
}

SPosVector SPosControl3::Evaluate(float t) const {
  if (!HasSegment() || !m_Segments[m_nCurrent].m_pFunc) return {};
  const SFFunc& f = *m_Segments[m_nCurrent].m_pFunc;
  const float L = m_Segments[m_nCurrent].m_fDuration;
  SPosVector d;
  switch (static_cast<int32_t>(f.m_nValue2)) {  // base direction
    case 3: d = {0, 0, 1}; break;
    // Height is dropped before normalising, so the level heading still has length 1.
    case 1: d = (m_tEnd - m_tOrigin); d.h = 0; d = d.Normalised(); break;
    case 0: d = (m_tEnd - m_tOrigin).Normalised(); break;
    default: break;
  }
  d = PosTurnDirection(d, Radians(f.m_fValue7), Radians(f.m_fValue8));
  SPosVector p = m_tOrigin;
  const int combine = static_cast<int32_t>(f.m_nValue1);
  if (combine == 0) {
    for (const SGFunc* g : f.m_GFuncs) {
      const SComponent c(*g);
      if (c.type == 0) {
        p = p + PosTurnDirection(d, c.angle1, c.angle2) * PosValueFunc(c.kind, c.params, t);
      } else if (c.type == 2) {
        p = p + PosTurnDirection(d, c.angle1, c.angle2) * PosArcFunc(c.kind, c.params[0], t, L);
      } else if (c.type == 1) {
        // Eases along the whole way to the end point and ignores the turned direction. Combined
        // with an arc, which is 0 at the segment's end, the point still lands on m_tEnd.
        p = p + PosEaseFunc(c.kind, m_tEnd - m_tOrigin, t, L);
      }
    }
  } else if (combine == 1 && f.m_GFuncs.size() >= 3) {
    float s[3];
    for (int i = 0; i < 3; ++i) {
      const SComponent c(*f.m_GFuncs[i]);
      s[i] = PosValueFunc(c.kind, c.params, t);
    }
    p = p + PosTurnDirection(d, s[1], s[2]) * s[0];
  }
  return p;
}

// Clearing the curve drops its segments too, so they have to be added again before Advance moves
// anything.
void SPosControlMng::Clear() {
  for (int32_t& id : m_Ids) id = -1;
  m_nOpen = 0;
  m_fElapsed = 0;
  m_fDuration = 0;
  m_Curve.Clear();
  m_tAimPoint = SPosVector{};
}
