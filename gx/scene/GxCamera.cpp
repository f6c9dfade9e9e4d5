/*
 * Keeps a look-at matrix for a node: the setters store values and mark it stale, and locate
 * rebuilds it once, however many setters ran before.
 */
#include "gx/scene/GxCamera.h"

#include "gx/render/GxMatrixStack.h"

namespace gx {

// Starts from the identity, not marked stale, so an untouched camera never computes a look-at.
GxCamera::GxCamera() : m_tLookAt(gxMat4Identity()) {}

void GxCamera::setEye(float x, float y, float z) {
  m_fEyeX = x;
  m_fEyeY = y;
  m_fEyeZ = z;
  m_bDirty = true;
}

void GxCamera::setCenter(float x, float y, float z) {
  m_fCenterX = x;
  m_fCenterY = y;
  m_fCenterZ = z;
  m_bDirty = true;
}

void GxCamera::setUp(float x, float y, float z) {
  m_fUpX = x;
  m_fUpY = y;
  m_fUpZ = z;
  m_bDirty = true;
}

void GxCamera::locate() {
  if (m_bDirty) {
    m_tLookAt = gxMat4LookAt(m_fEyeX, m_fEyeY, m_fEyeZ, m_fCenterX, m_fCenterY, m_fCenterZ, m_fUpX,
                             m_fUpY, m_fUpZ);
    m_bDirty = false;
  }
  gxMatrixMultiply(m_tLookAt);
}

}  // namespace gx
