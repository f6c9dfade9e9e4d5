#pragma once

#include "tools/sample/tree/CSampleWriter.h"
#include "tools/sample/tree/SampleColour.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Pieces shared by the writers of figures and effects: sprite sheets painted
// pixel by pixel, id-to-file indexes and little-endian numbers.
namespace sample {

// The colour of pixel (x, y), top left first, of frame i of a sheet.
using Painter = std::function<SColour(int i, int x, int y)>;

void PutFloat(std::string& out, float value);
void PutInt(std::string& out, int32_t value);

// An id-to-file index: the count, then each id with its name NUL-padded to 256 bytes.
std::string IndexFile(const std::vector<std::pair<int, std::string>>& entries);

// Inside the ellipse centred at (cx, cy) with radii rx, ry.
bool InEllipse(int x, int y, int cx, int cy, int rx, int ry);

// The RGBA pixels of count frames of width × height side by side.
std::vector<uint8_t> SheetPixels(int count, int width, int height, const Painter& paint);

// The property list of a sheet of count frames of width × height side by
// side, named by the pattern from the base name and the frame number.
std::string SheetPlist(const std::string& base, int count, int width, int height, const char* pattern);

// A sprite sheet "<folder><base>.plist" with its picture "<base>.png".
void WriteSheet(CSampleWriter& out, const std::string& folder, const std::string& base, int count, int width,
                int height, const char* pattern, const Painter& paint);

}  // namespace sample
