#pragma once

// What the map reader's source files share: the attributes of an element and
// small helpers. Included only by the map reader's own files.

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "gx/base/GxArray.h"
#include "gx/base/GxGeometry.h"
#include "gx/maps/GxTMXMapInfo.h"

namespace gx::tmx {

inline int clampToInt(double value) {
  if (!(value > INT_MIN)) return value != value ? 0 : INT_MIN;  // NaN reads as 0
  return value < INT_MAX ? static_cast<int>(value) : INT_MAX;
}

template <class T>
T* lastOf(GxArray* array) {
  return array ? static_cast<T*>(array->lastObject()) : nullptr;
}

inline std::string normalPath(const std::string& path) {
  return std::filesystem::path(path).lexically_normal().string();
}

}  // namespace gx::tmx

namespace gx {

// The attributes of one element; a missing attribute reads as "" and so as 0.
class GxTMXMapInfo::Attributes {
 public:
  explicit Attributes(const char** atts) : m_atts(atts) {}

  const char* text(const char* name) const {
    for (const char** a = m_atts; a && a[0] && a[1]; a += 2)
      if (std::strcmp(a[0], name) == 0) return a[1];
    return "";
  }
  bool has(const char* name) const { return *text(name) != '\0'; }
  float number(const char* name) const { return std::strtof(text(name), nullptr); }
  int integer(const char* name) const {
    const long long value = std::strtoll(text(name), nullptr, 10);
    return tmx::clampToInt(static_cast<double>(value));
  }
  // Negative numbers wrap, as a C conversion of the integer would.
  uint32_t unsignedInteger(const char* name) const {
    return static_cast<uint32_t>(integer(name));
  }
  GxSize size(const char* width, const char* height) const {
    return GxSize(number(width), number(height));
  }

 private:
  const char** m_atts;
};

}  // namespace gx
