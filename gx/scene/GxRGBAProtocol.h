#pragma once

#include "gx/base/GxColor.h"

namespace gx {

// What a node with a colour and an opacity offers; colour and opacity actions
// and coloured parents look for it.
class GxRGBAProtocol {
 public:
  virtual ~GxRGBAProtocol() = default;

  virtual void setColor(const _gxColor3B& color) = 0;
  virtual _gxColor3B getColor() const = 0;
  virtual unsigned char getOpacity() const = 0;
  virtual void setOpacity(unsigned char opacity) = 0;
  // Whether the opacity is multiplied into the colour when drawing.
  virtual void setOpacityModifyRGB(bool value) = 0;
  virtual bool isOpacityModifyRGB() const = 0;
};

}  // namespace gx
