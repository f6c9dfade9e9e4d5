#pragma once

#include <string>

#include "gx/base/GxArray.h"
#include "gx/base/GxGeometry.h"

namespace gx::extension {

class GxContourVertex2 : public GxObject {
 public:
  GxContourVertex2(float vx, float vy) : x(vx), y(vy) {}
  float x;
  float y;
};

// One collision contour of a sub-texture.
class GxContourData : public GxObject {
 public:
  GxArray vertices;  // GxContourVertex2

  virtual bool init();
  virtual void addVertex(const GxPoint& point);
};

// One sub-texture of a texture atlas export: its pivot and contours.
class GxTextureData : public GxObject {
 public:
  float height = 0;
  float width = 0;
  float pivotX = 0.5f;
  float pivotY = 0.5f;
  std::string name;
  GxArray contours;  // GxContourData

  virtual bool init();
  void addContourData(GxContourData* contour);
};

}  // namespace gx::extension
