#pragma once

#include "gx/render/GxDrawingPrimitives.h"
#include "gx/scene/GxNode.h"

// A node that fills its content size with one colour (RGBA, 0 to 255).
class CColorPanel : public gx::GxNode {
 public:
  static CColorPanel* create(const gx::GxSize& size, unsigned char r, unsigned char g,
                             unsigned char b, unsigned char a = 255);
  void draw() override;

 private:
  gx::_gxColor4F m_color{};
};
