/*
 * Writes two plain square pictures to fixed paths. Framed builds the RGBA bytes of a fill with a
 * border, and the entry point passes them on with the same size it gave to Framed, which the byte
 * count depends on.
 */
#include "tools/sample/tree/SampleRoadPictures.h"

#include <cstdint>
#include <vector>

namespace {

constexpr int kEditSize = 24;
constexpr int kEditBorder = 2;
constexpr int kLogoSize = 64;

// A square of one colour with a border of another, RGBA rows top first.
std::vector<uint8_t> Framed(int size, int border, const uint8_t (&fill)[4], const uint8_t (&edge)[4]) {
  std::vector<uint8_t> rgba;
  rgba.reserve(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // With a border of 0 no pixel passes this test, so the logo is one flat colour; the edit
      // box's border of 2 leaves a fill of 20 × 20.
      const bool onEdge = x < border || y < border || x >= size - border || y >= size - border;
      rgba.insert(rgba.end(), onEdge ? edge : fill, (onEdge ? edge : fill) + 4);
    }
  }
  return rgba;
}

}  // namespace

void WriteSampleRoadPictures(CSampleWriter& out) {
  constexpr uint8_t kEditFill[4] = {48, 36, 28, 255};
  constexpr uint8_t kEditEdge[4] = {200, 160, 90, 255};
  out.WritePicture("Images/god_res/other/edit_bg.png", kEditSize, kEditSize,
                   Framed(kEditSize, kEditBorder, kEditFill, kEditEdge));
  constexpr uint8_t kLogo[4] = {17, 17, 17, 255};
  out.WritePicture("Images/ui_datafiles/imagesets/qudaologo_null.png", kLogoSize, kLogoSize,
                   Framed(kLogoSize, 0, kLogo, kLogo));
}
