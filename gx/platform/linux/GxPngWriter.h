#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gx {

// Writes RGBA pixels (rows top first) as an 8-bit RGBA PNG file.
class GxPngWriter {
 public:
  // False, after a log line, when the size does not match the pixels or the
  // file cannot be written (no partial file is left behind).
  static bool write(const std::string& path, int width, int height,
                    const std::vector<std::uint8_t>& rgba);
};

}  // namespace gx
