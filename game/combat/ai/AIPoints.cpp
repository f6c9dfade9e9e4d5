/*
 * Keeps one claimed map point per object id and draws random points that stay clear of the claims.
 * Picking only reads the claims, so a caller must register the point it takes with
 * SetOccupiedPoint. The list is shared by the whole program, and a claim lasts until it is
 * replaced, removed or cleared.
 */
#include "game/combat/ai/AIPoints.h"

#include "game/data/Random.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Squared so that no root is needed: points less than 0.25 apart collide, and exactly 0.25 apart
// is free.
constexpr float kNearSquared = 0.25f * 0.25f;
constexpr int kTries = 5;

// One entry an object id, in no order. A vector rather than a map: a fight
// clears and fills it again and again, and a cleared vector keeps its room,
// so the fighters' points cost no allocation once it has held the most units.
using SOccupiedPoint = std::pair<uint32_t, gx::GxPoint>;
std::vector<SOccupiedPoint>& Occupied() {
  static std::vector<SOccupiedPoint> points;
  return points;
}

std::vector<SOccupiedPoint>::iterator FindOccupied(uint32_t id) {
  return std::find_if(Occupied().begin(), Occupied().end(), [id](const SOccupiedPoint& entry) { return entry.first == id; });
}

}  // namespace

// Overwrites an earlier claim, so an id has at most one entry; RemoveOccupiedPoint relies on this,
// as it takes out only one.
void SetOccupiedPoint(uint32_t id, const gx::GxPoint& point) {
  const auto found = FindOccupied(id);
  if (found != Occupied().end()) {
    found->second = point;
  } else {
    Occupied().emplace_back(id, point);
  }
}

// Moves the last entry into the gap rather than shifting the rest, which works because order
// carries no meaning. An unknown id changes nothing.
void RemoveOccupiedPoint(uint32_t id) {
  const auto found = FindOccupied(id);
  if (found == Occupied().end()) return;
  *found = Occupied().back();
  Occupied().pop_back();
}

void ClearOccupiedPoints() { Occupied().clear(); }

bool IsPointOccupied(const gx::GxPoint& point) {
  for (const auto& [id, at] : Occupied()) {
    const float dx = at.x - point.x;
    const float dy = at.y - point.y;
    if (dx * dx + dy * dy < kNearSquared) return true;
  }
  return false;
}

std::size_t CountOccupiedPoints() { return Occupied().size(); }

gx::GxPoint ClampToRect(const gx::GxRect& rect, gx::GxPoint point) {
  point.x = std::min(std::max(point.x, rect.getMinX()), rect.getMaxX());
  point.y = std::min(std::max(point.y, rect.getMinY()), rect.getMaxY());
  return point;
}

bool PickFreePointInRect(const gx::GxRect& rect, const gx::GxPoint& from, gx::GxPoint& out) {
  const float left = rect.getMinX();
  const float right = rect.getMaxX();
  const float width = rect.size.width;
  float low = left;
  float high = right;
  // From outside, only the nearest quarter is drawn from: with a rect from 0 to 8, a unit at -1
  // gets 0 to 2 and one at 9 gets 6 to 8.
  if (from.x <= left) {
    high = right - width * 0.75f;
  } else if (from.x >= right) {
    low = left + width * 0.75f;
  } else if (from.x > rect.getMidX()) {
    // From inside, the range reaches half a width towards the farther edge and a quarter towards
    // the nearer one: in 0 to 8, a unit at 6 draws from 2 to 8 and one at 3 from 1 to 7.
    low = std::max(left, from.x - width / 2);
    high = std::min(right, from.x + width / 4);
  } else {
    low = std::max(left, from.x - width / 4);
    high = std::min(right, from.x + width / 2);
  }
  // A crowded rect can use up the tries although a free spot is left. The result is then false and
  // out is untouched, so callers need a fallback.
  for (int i = 0; i < kTries; ++i) {
    const float x = RandFloat(low, high);
    const float y = RandFloat(rect.getMinY(), rect.getMaxY());
    const gx::GxPoint point(x, y);
    if (!IsPointOccupied(point)) {
      out = point;
      return true;
    }
  }
  return false;
}

namespace {

// The offset keeps its sign towards the target with chance 1 - away.
float Towards(float offset, float from, float to, float away) {
  const float u = RandFloat(0, 1);
  // Going from 2 to 5 with away 0.1, a draw of 0.05 steps back and one of 0.6 steps forward.
  if (from <= to) return u < away ? -offset : offset;
  return u >= away ? -offset : offset;
}

}  // namespace

bool PickStepPoint(const gx::GxRect& moveRect, const gx::GxPoint& from, const gx::GxPoint& towards, float rate,
                   gx::GxPoint& out) {
  // The chance of stepping away falls from 0.2 at rate 0 through 0.1 at 0.5 to none at 1. Each
  // axis draws for itself, so a step may close in on x and back off on y.
  const float away = 0.2f - rate / 5;
  for (int i = 0; i < kTries; ++i) {
    float dx = RandFloat(1.2f, 1.6f);
    float dy = RandFloat(0.2f, 1.2f);
    dx = Towards(dx, from.x, towards.x, away);
    dy = Towards(dy, from.y, towards.y, away);
    // Clamped before the test, so that the point checked is the one returned. At an edge this
    // shortens the step: from 9.5 with 1.4 to go and the edge at 10, it ends at 10.
    const gx::GxPoint point = ClampToRect(moveRect, gx::GxPoint(from.x + dx, from.y + dy));
    if (!IsPointOccupied(point)) {
      out = point;
      return true;
    }
  }
  return false;
}
