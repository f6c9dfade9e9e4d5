#pragma once

// Sample tests may write what the 960 × 640 stage shows as a PNG file, to be
// looked at.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "gx/testing/ImageFixtures.h"

namespace sampletest {

// The pixels read back from the stage (bottom row first), opaque as the
// screen shows them, into a PNG file at path.
inline void WriteScreenPng(const std::vector<std::uint8_t>& pixels, const std::string& path) {
  gx::test::Bytes opaque(pixels.begin(), pixels.end());
  for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
  const gx::test::Bytes png = gx::test::pngFile(960, 640, opaque);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                              static_cast<std::streamsize>(png.size()));
}

}  // namespace sampletest
