/*
 * Turns sprite frames and id-to-name pairs into picture, property-list and index bytes. A sheet is
 * one horizontal strip: SheetPixels puts frame i at x = i * width, and SheetPlist writes that same
 * offset into the frame's rectangle, so a change to one needs the same change in the other.
 * WriteSheet keeps them in step by handing both one count and size.
 */
#include "tools/sample/tree/SampleSheets.h"

#include <cstdio>
#include <cstring>

namespace sample {

void PutFloat(std::string& out, float value) {
  // Copying the bits avoids reading a float through an integer pointer, which is undefined; 1.0f
  // goes out as 0x3F800000.
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  PutLittle32(out, bits);
}

void PutInt(std::string& out, int32_t value) { PutLittle32(out, static_cast<uint32_t>(value)); }

std::string IndexFile(const std::vector<std::pair<int, std::string>>& entries) {
  std::string bytes;
  PutInt(bytes, static_cast<int32_t>(entries.size()));
  for (const auto& [id, name] : entries) {
    PutInt(bytes, id);
    std::string padded = name;
    // Also cuts a longer name, so each record stays 4 + 256 bytes; a name of 256 bytes or more
    // ends without a NUL.
    padded.resize(256, '\0');
    bytes += padded;
  }
  return bytes;
}

bool InEllipse(int x, int y, int cx, int cy, int rx, int ry) {
  // Multiplied out to avoid division, in 64 bits. The rim counts as inside: rx 4, ry 2, dx 4, dy 0
  // gives 64 <= 64.
  const int64_t dx = x - cx, dy = y - cy;
  return dx * dx * ry * ry + dy * dy * rx * rx <= int64_t{rx} * rx * ry * ry;
}

std::vector<uint8_t> SheetPixels(int count, int width, int height, const Painter& paint) {
  const int sheetWidth = width * count;
  std::vector<uint8_t> rgba(static_cast<size_t>(sheetWidth) * height * 4, 0);
  for (int i = 0; i < count; ++i)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const SColour c = paint(i, x, y);
        // With 3 frames of width 4, pixel (1, 2) of frame 2 starts at byte (2 * 12 + 8 + 1) * 4 =
        // 132.
        uint8_t* p = &rgba[(static_cast<size_t>(y) * sheetWidth + i * width + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
      }
  return rgba;
}

std::string SheetPlist(const std::string& base, int count, int width, int height, const char* pattern) {
  const std::string size = "{" + std::to_string(width) + "," + std::to_string(height) + "}";
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n";
  char name[300];
  for (int i = 0; i < count; ++i) {
    // The pattern must take a string and then an int; a result over 299 characters is cut.
    std::snprintf(name, sizeof name, pattern, base.c_str(), i);
    text += std::string("\t\t<key>") + name + "</key>\n\t\t<dict>\n\t\t\t<key>frame</key><string>{{" +
            std::to_string(i * width) + ",0}," + size + "}</string>\n\t\t\t<key>offset</key><string>{0,0}</string>\n" +
            "\t\t\t<key>sourceSize</key><string>" + size + "</string>\n\t\t\t<key>rotated</key><false/>\n\t\t</dict>\n";
  }
  return text + "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n\t\t<key>format</key><integer>2</integer>\n\t</dict>\n"
                "</dict>\n</plist>\n";
}

void WriteSheet(CSampleWriter& out, const std::string& folder, const std::string& base, int count, int width,
                int height, const char* pattern, const Painter& paint) {
  out.WritePicture(folder + base + ".png", width * count, height, SheetPixels(count, width, height, paint));
  out.Write(folder + base + ".plist", SheetPlist(base, count, width, height, pattern));
}

}  // namespace sample
