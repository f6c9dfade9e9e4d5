#pragma once

namespace gx {

// Classes that report a per-class type id.
class TypeInfo {
 public:
  virtual ~TypeInfo() = default;
  virtual long getClassTypeInfo() = 0;
};

// The type id of a type-name text: h = 0, then for every byte
// h = (h × 16777619) xor the byte folded to upper case, in unsigned 32-bit
// arithmetic; returned as a signed 32-bit number.
int gxTypeNameHash(const char* typeName);

}  // namespace gx
