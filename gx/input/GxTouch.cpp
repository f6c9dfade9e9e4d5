/*
 * Updates a touch's points and converts the current one to GL coordinates through the shared
 * director.
 */
#include "gx/input/GxTouch.h"

#include "gx/scene/GxDirector.h"

namespace gx {

GxPoint GxTouch::getLocation() const {
  return GxDirector::sharedDirector()->convertToGL(m_point);
}

void GxTouch::setTouchInfo(int id, float x, float y) {
  m_nId = id;
  m_prevPoint = m_point;
  m_point.x = x;
  m_point.y = y;
}

}  // namespace gx
