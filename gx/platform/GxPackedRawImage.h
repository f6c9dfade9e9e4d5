#pragma once

#include <vector>

namespace gx {

// The client's packed raw image (".ppm" resources): a 16-byte text header
// "[1][wwww][hhhh]." then one zlib stream of width x height RGBA pixels (8 bits
// each, top row first, alpha not premultiplied). Width and height are 1..9999.
struct GxPackedRawImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;  // width * height * 4 bytes
};

// Decodes a whole file; false when the header does not give a size of 1..9999
// in both directions, the picture is one that no image may be (larger than a
// texture, or more pixel bytes than an image may take), or the stream does not
// inflate to exactly the pixel bytes.
bool gxDecodePackedRawImage(const unsigned char* data, unsigned long length,
                            GxPackedRawImage* image);

// Encodes width x height RGBA pixels; false for a size outside 1..9999.
bool gxEncodePackedRawImage(const unsigned char* rgba, int width, int height,
                            std::vector<unsigned char>* file);

}  // namespace gx
