/*
 * Collects a sub-texture's contours and their points; addVertex wraps each point in an
 * autoreleased object so that it can go into a GxArray.
 */
#include "extensions/armature/GxTextureData.h"

namespace gx::extension {

bool GxContourData::init() { return vertices.init(); }

void GxContourData::addVertex(const GxPoint& point) {
  auto* vertex = new GxContourVertex2(point.x, point.y);
  vertex->autorelease();
  vertices.addObject(vertex);
}

bool GxTextureData::init() { return contours.init(); }

void GxTextureData::addContourData(GxContourData* contour) { contours.addObject(contour); }

}  // namespace gx::extension
