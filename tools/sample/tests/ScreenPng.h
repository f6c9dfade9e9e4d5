#pragma once

// Sample tests may write what the 960 × 640 stage shows as a PNG file, to be
// looked at, and read its pixels.

#include <cstdint>
#include <cstdlib>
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

// The RGB of the pixel at (x, y) from the top left, as in the layouts, of
// the stage's colour buffer (rows top first).
inline std::vector<int> StagePixel(const std::vector<std::uint8_t>& pixels, int x, int y) {
  const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * 960 + x) * 4];
  return {p[0], p[1], p[2]};
}

// Where a dialog test writes its picture: the folder ORLYX_SAMPLE_DIALOGS_PNG
// names, else the given folder of the test's own.
inline std::string DialogPngPath(const std::string& ownFolder, const std::string& name) {
  const char* folder = std::getenv("ORLYX_SAMPLE_DIALOGS_PNG");
  return (folder && *folder ? std::string(folder) + "/" : ownFolder) + name;
}

}  // namespace sampletest
