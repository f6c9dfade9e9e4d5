// Feeds arbitrary text to the point, size and rectangle parsers used on
// property-list values.
#include "../FuzzFrame.h"
#include <cstddef>
#include <cstdint>
#include <string>

#include "gx/base/GxGeometry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  const std::string text(reinterpret_cast<const char*>(data), size);
  gx::GxPointFromString(text.c_str());
  gx::GxSizeFromString(text.c_str());
  gx::GxRectFromString(text.c_str());
  return 0;
}
