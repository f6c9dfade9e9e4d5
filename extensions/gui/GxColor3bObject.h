#pragma once

#include "gx/base/GxColor.h"
#include "gx/base/GxObject.h"

namespace gx::extension {

// A colour as an object, for colour tables.
class GxColor3bObject : public GxObject {
 public:
  explicit GxColor3bObject(const _gxColor3B& value) : value(value) {}
  _gxColor3B value;
};

}  // namespace gx::extension
