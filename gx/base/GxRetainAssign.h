#pragma once

namespace gx {

// Stores value in field, retaining the new object and releasing the old one
// (either may be null).
template <class T>
void gxRetainAssign(T*& field, T* value) {
  if (value == field) return;
  if (value) value->retain();
  if (field) field->release();
  field = value;
}

}  // namespace gx
