#pragma once

namespace gx {

// A 4×4 matrix of floats stored column by column, as GL expects it:
// m[12], m[13], m[14] hold the translation.
struct GxMat4 {
  float m[16];
};

GxMat4 gxMat4Identity();

// a × b: applied to a column vector, b acts first.
GxMat4 gxMat4Multiply(const GxMat4& a, const GxMat4& b);

GxMat4 gxMat4Translation(float x, float y, float z);

// Orthographic projection of the box [left, right] × [bottom, top] × [-near, -far].
GxMat4 gxMat4Orthographic(float left, float right, float bottom, float top, float nearZ,
                          float farZ);

// Perspective projection with a vertical field of view in degrees.
GxMat4 gxMat4Perspective(float fieldOfViewY, float aspect, float nearZ, float farZ);

// View matrix looking from the eye at the centre, with the given up direction.
GxMat4 gxMat4LookAt(float eyeX, float eyeY, float eyeZ, float centreX, float centreY,
                    float centreZ, float upX, float upY, float upZ);

}  // namespace gx
