#pragma once

#include "gx/base/GxObject.h"
#include "gx/render/GxMat4.h"

namespace gx {

// A node's camera: a look-at view (eye, centre, up) applied after the node's
// own transform. A new camera looks from just in front of the node at its
// origin, which changes nothing.
class GxCamera : public GxObject {
 public:
  GxCamera();

  void setEye(float x, float y, float z);
  void setCenter(float x, float y, float z);
  void setUp(float x, float y, float z);
  bool isDirty() const { return m_bDirty; }

  // Rebuilds the look-at matrix when a value changed, then multiplies the
  // current model-view matrix by it.
  void locate();

 private:
  float m_fEyeX = 0, m_fEyeY = 0, m_fEyeZ = 1.1920929e-7f;
  float m_fCenterX = 0, m_fCenterY = 0, m_fCenterZ = 0;
  float m_fUpX = 0, m_fUpY = 1, m_fUpZ = 0;
  bool m_bDirty = false;
  GxMat4 m_tLookAt;
};

}  // namespace gx
