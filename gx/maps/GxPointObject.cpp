/*
 * Makes the record of one parallax child's ratio and offset; setChild() completes it afterwards.
 */
#include "gx/maps/GxPointObject.h"

namespace gx {

GxPointObject* GxPointObject::pointWithGxPoint(const GxPoint& ratio, const GxPoint& offset) {
  auto* point = new GxPointObject();
  point->m_tRatio = ratio;
  point->m_tOffset = offset;
  point->autorelease();
  return point;
}

}  // namespace gx
