/*
 * Folds a type name into a number without regard to ASCII case: "a" and "A" both give 65, a null
 * name 0.
 */
#include "gx/base/GxTypeInfo.h"

#include <cstdint>

namespace gx {

int gxTypeNameHash(const char* typeName) {
  std::uint32_t hash = 0;
  for (const char* c = typeName; c && *c; ++c) {
    const unsigned char byte = static_cast<unsigned char>(*c);
    const unsigned char upper = (byte >= 'a' && byte <= 'z') ? byte - ('a' - 'A') : byte;
    hash = (hash * 16777619u) ^ upper;
  }
  return static_cast<int>(hash);
}

}  // namespace gx
