/*
 * Compares points, sizes and rectangles and parses their text forms. The parsers share parsePair,
 * which writes its two outputs only after the whole shape has been checked; the rectangle parser
 * first cuts its text into two such pairs. Malformed shapes give zero values, while a piece that
 * is not a number reads as 0.
 */
#include "gx/base/GxGeometry.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace gx {

namespace {

// The tolerance is absolute. From 1 upwards neighbouring floats lie at least FLT_EPSILON apart, so
// there the values must match exactly.
bool nearlyEqual(float a, float b) { return std::fabs(a - b) < FLT_EPSILON; }

float parseFloatPiece(std::string_view piece) {
  // A copy ends the text where the piece ends.
  return static_cast<float>(std::strtod(std::string(piece).c_str(), nullptr));
}

// Reads "{a,b}": two non-empty pieces between the first "{" and the first "}".
bool parsePair(std::string_view text, float& first, float& second) {
  const size_t open = text.find('{');
  const size_t close = text.find('}');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
    return false;
  }
  const std::string_view inner = text.substr(open + 1, close - open - 1);
  if (inner.empty() || inner.find('{') != std::string_view::npos) {
    return false;
  }
  const size_t comma = inner.find(',');
  // Exactly one comma with text on both sides is accepted: "3,4" passes, while "3", ",4", "3," and
  // "3,4,5" fail.
  if (comma == std::string_view::npos || inner.find(',', comma + 1) != std::string_view::npos ||
      comma == 0 || comma + 1 == inner.size()) {
    return false;
  }
  first = parseFloatPiece(inner.substr(0, comma));
  second = parseFloatPiece(inner.substr(comma + 1));
  return true;
}

}  // namespace

bool GxPoint::equals(const GxPoint& other) const {
  return nearlyEqual(x, other.x) && nearlyEqual(y, other.y);
}

float GxPoint::getLength() const { return std::sqrt(x * x + y * y); }

GxPoint GxPoint::normalize() const {
  const float length = getLength();
  // The zero vector has no direction and would divide by zero, so it gets a fixed one. (3, 4) has
  // length 5 and gives (0.6, 0.8).
  return length == 0 ? GxPoint(1, 0) : *this / length;
}

bool GxSize::equals(const GxSize& other) const {
  return nearlyEqual(width, other.width) && nearlyEqual(height, other.height);
}

void GxRect::setRect(float x, float y, float w, float h) {
  origin.setPoint(x, y);
  size.setSize(w, h);
}

bool GxRect::equals(const GxRect& other) const {
  return origin.equals(other.origin) && size.equals(other.size);
}

bool GxRect::containsPoint(const GxPoint& point) const {
  return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() &&
         point.y <= getMaxY();
}

bool GxRect::intersectsRect(const GxRect& other) const {
  // Two rectangles are apart when one ends before the other begins on either axis. Spans 0 to 10
  // and 10 to 20 are not apart, since 10 < 10 is false.
  return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() ||
           getMaxY() < other.getMinY() || other.getMaxY() < getMinY());
}

GxPoint GxPointFromString(const char* text) {
  GxPoint point;
  if (!text || !parsePair(text, point.x, point.y)) {
    return GxPointZero;
  }
  return point;
}

GxSize GxSizeFromString(const char* text) {
  GxSize size;
  if (!text || !parsePair(text, size.width, size.height)) {
    return GxSizeZero;
  }
  return size;
}

GxRect GxRectFromString(const char* text) {
  if (!text) {
    return GxRectZero;
  }
  const std::string_view all(text);
  const size_t open = all.find('{');
  size_t close = all.find('}');
  // Moves from the first "}" to the third, the one closing the outer brace: in "{{1,2},{3,4}}"
  // from index 5 to 11 to 12.
  for (int i = 0; i < 2 && close != std::string_view::npos; ++i) {
    close = all.find('}', close + 1);
  }
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
    return GxRectZero;
  }
  const std::string_view inner = all.substr(open + 1, close - open - 1);
  const size_t originEnd = inner.find('}');
  // The search starts at the end of the origin, so it skips the comma inside it. In "{1,2},{3,4}"
  // the origin ends at 4 and the comma found is at 5.
  const size_t comma =
      originEnd == std::string_view::npos ? originEnd : inner.find(',', originEnd);
  if (comma == std::string_view::npos) {
    return GxRectZero;
  }
  GxRect rect;
  if (!parsePair(inner.substr(0, comma), rect.origin.x, rect.origin.y) ||
      !parsePair(inner.substr(comma + 1), rect.size.width, rect.size.height)) {
    return GxRectZero;
  }
  return rect;
}

}  // namespace gx
