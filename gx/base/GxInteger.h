#pragma once

#include "gx/base/GxObject.h"

namespace gx {

// A boxed signed 32-bit integer.
class GxInteger : public GxObject {
 public:
  explicit GxInteger(int value) : m_nValue(value) {}

  // Autoreleased.
  static GxInteger* create(int value);

  int getValue() const { return m_nValue; }

 private:
  int m_nValue;
};

}  // namespace gx
