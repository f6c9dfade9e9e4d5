/*
 * Builds projection, view and translation matrices and multiplies them. The element at a given row
 * and column lies at m[column * 4 + row]. Functions return new values and leave their arguments
 * alone, so a caller may assign a product back to one of its factors.
 */
#include "gx/render/GxMat4.h"

#include <cmath>

namespace gx {

namespace {

struct Vec3 {
  float x, y, z;
};

Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 normalized(Vec3 v) {
  const float length = std::sqrt(dot(v, v));
  // A zero vector is returned as it is, which avoids dividing by zero.
  if (length == 0.0f) return v;
  return {v.x / length, v.y / length, v.z / length};
}

}  // namespace

GxMat4 gxMat4Identity() {
  GxMat4 r{};
  r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
  return r;
}

GxMat4 gxMat4Multiply(const GxMat4& a, const GxMat4& b) {
  GxMat4 r;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      // Walks along a row of a and down a column of b. For translations by x = 10 and x = 5, m[12]
      // becomes 1 * 5 + 10 * 1 = 15.
      for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[column * 4 + k];
      r.m[column * 4 + row] = sum;
    }
  }
  return r;
}

GxMat4 gxMat4Translation(float x, float y, float z) {
  GxMat4 r = gxMat4Identity();
  r.m[12] = x;
  r.m[13] = y;
  r.m[14] = z;
  return r;
}

// Opposite bounds must differ, since their differences are divisors. With left 0 and right 480, x
// is scaled by 2/480 and shifted by -1, so 0 maps to -1 and 480 to 1.
GxMat4 gxMat4Orthographic(float left, float right, float bottom, float top, float nearZ,
                          float farZ) {
  GxMat4 r = gxMat4Identity();
  r.m[0] = 2.0f / (right - left);
  r.m[5] = 2.0f / (top - bottom);
  r.m[10] = -2.0f / (farZ - nearZ);
  r.m[12] = -(right + left) / (right - left);
  r.m[13] = -(top + bottom) / (top - bottom);
  r.m[14] = -(farZ + nearZ) / (farZ - nearZ);
  return r;
}

GxMat4 gxMat4Perspective(float fieldOfViewY, float aspect, float nearZ, float farZ) {
  const float f = 1.0f / std::tan(fieldOfViewY * 0.5f * 0.017453292f);
  GxMat4 r{};
  r.m[0] = f / aspect;
  r.m[5] = f;
  r.m[10] = (farZ + nearZ) / (nearZ - farZ);
  // Copies -z into w, so the later division by w shrinks distant points.
  r.m[11] = -1.0f;
  r.m[14] = 2.0f * farZ * nearZ / (nearZ - farZ);
  return r;
}

GxMat4 gxMat4LookAt(float eyeX, float eyeY, float eyeZ, float centreX, float centreY,
                    float centreZ, float upX, float upY, float upZ) {
  const Vec3 eye{eyeX, eyeY, eyeZ};
  const Vec3 forward = normalized({centreX - eyeX, centreY - eyeY, centreZ - eyeZ});
  const Vec3 side = normalized(cross(forward, normalized({upX, upY, upZ})));
  // Recomputed because the given up direction need not be perpendicular to the view; side and
  // forward already are, so no normalizing is needed.
  const Vec3 up = cross(side, forward);
  GxMat4 r = gxMat4Identity();
  r.m[0] = side.x;
  r.m[4] = side.y;
  r.m[8] = side.z;
  r.m[1] = up.x;
  r.m[5] = up.y;
  r.m[9] = up.z;
  r.m[2] = -forward.x;
  r.m[6] = -forward.y;
  r.m[10] = -forward.z;
  // Moves the eye to the origin. For an eye at (0, 0, 5) looking at the origin, forward is (0, 0,
  // -1) and m[14] is -5, so the centre lands at z = -5.
  r.m[12] = -dot(side, eye);
  r.m[13] = -dot(up, eye);
  r.m[14] = dot(forward, eye);
  return r;
}

}  // namespace gx
