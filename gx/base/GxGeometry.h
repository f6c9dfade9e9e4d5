#pragma once

namespace gx {

constexpr float kRadiansPerDegree = 0.017453292f;

// A position in points.
class GxPoint {
 public:
  float x = 0;
  float y = 0;

  constexpr GxPoint() = default;
  constexpr GxPoint(float px, float py) : x(px), y(py) {}

  void setPoint(float px, float py) { x = px; y = py; }
  // Both coordinates closer than the float epsilon.
  bool equals(const GxPoint& other) const;

  constexpr GxPoint operator+(const GxPoint& other) const { return {x + other.x, y + other.y}; }
  constexpr GxPoint operator-(const GxPoint& other) const { return {x - other.x, y - other.y}; }
  constexpr GxPoint operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr GxPoint operator/(float divisor) const { return {x / divisor, y / divisor}; }

  float getLength() const;
  float getLengthSq() const { return dot(*this); }
  float dot(const GxPoint& other) const { return x * other.x + y * other.y; }
  float getDistance(const GxPoint& other) const { return (*this - other).getLength(); }
  float getDistanceSq(const GxPoint& other) const { return (*this - other).getLengthSq(); }
  // The unit vector in this direction; (1, 0) for the zero vector.
  GxPoint normalize() const;
};

// A width and a height in points.
class GxSize {
 public:
  float width = 0;
  float height = 0;

  constexpr GxSize() = default;
  constexpr GxSize(float w, float h) : width(w), height(h) {}

  void setSize(float w, float h) { width = w; height = h; }
  bool equals(const GxSize& other) const;
};

// An origin and a size in points. Edges belong to the rectangle.
class GxRect {
 public:
  GxPoint origin;
  GxSize size;

  constexpr GxRect() = default;
  constexpr GxRect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

  void setRect(float x, float y, float w, float h);
  bool equals(const GxRect& other) const;

  float getMinX() const { return origin.x; }
  float getMidX() const { return origin.x + size.width * 0.5f; }
  float getMaxX() const { return origin.x + size.width; }
  float getMinY() const { return origin.y; }
  float getMidY() const { return origin.y + size.height * 0.5f; }
  float getMaxY() const { return origin.y + size.height; }

  bool containsPoint(const GxPoint& point) const;
  // Rectangles that only touch intersect.
  bool intersectsRect(const GxRect& other) const;
};

inline constexpr GxPoint GxPointZero{};
inline constexpr GxSize GxSizeZero{};
inline constexpr GxRect GxRectZero{};

// Parsers of the text forms "{x,y}", "{w,h}" and "{{x,y},{w,h}}" found in
// property lists. Malformed text gives the zero value.
GxPoint GxPointFromString(const char* text);
GxSize GxSizeFromString(const char* text);
GxRect GxRectFromString(const char* text);

}  // namespace gx
