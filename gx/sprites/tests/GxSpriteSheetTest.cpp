/*
 * Checks how a sprite sheet's property list becomes the rect, rotation, offset, original size and
 * aliases of a frame. The tests that need a frame write the sheet as XML text, have it parsed into
 * nested dictionaries and pick the dictionary of frame "f" out of it. That dictionary goes to
 * gxSpriteSheetFrame together with the format number and a scale, since the frame's own keys do
 * not state the format. Each test owns its sheet and releases it at the end; the frame pointer is
 * borrowed from the sheet and must not be used after that.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gx/base/GxDictionary.h"
#include "gx/platform/GxPropertyList.h"
#include "gx/sprites/GxSpriteSheet.h"

namespace {

using gx::GxDictionary;
using gx::GxSpriteSheetFrame;

// A sheet of one frame "f" with the frame's keys as given.
GxDictionary* sheetOf(int format, const std::string& frameKeys) {
  // The frame's keys are pasted in as raw XML with no escaping, so callers must pass well-formed
  // key and value pairs. The format goes under "metadata", beside "frames", where
  // gxSpriteSheetFormat finds it.
  const std::string text =
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
      "<key>f</key><dict>" +
      frameKeys +
      "</dict></dict><key>metadata</key><dict>"
      "<key>format</key><integer>" +
      std::to_string(format) + "</integer></dict></dict></plist>";
  return gx::gxDictionaryFromPropertyList(reinterpret_cast<const unsigned char*>(text.data()),
                                          text.size());
}

struct FrameCase {
  const char* name;
  int format;
  float scale;
  // XML for the inside of the frame's dictionary, in the key layout that belongs to the format.
  std::string keys;
  gx::GxRect rect;
  bool rotated;
  gx::GxPoint offset;
  gx::GxSize originalSize;
};

class SpriteSheetFrames : public testing::TestWithParam<FrameCase> {};

TEST_P(SpriteSheetFrames, GiveThePixelValuesOfTheFrame) {
  const FrameCase& c = GetParam();
  GxDictionary* sheet = sheetOf(c.format, c.keys);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(gx::gxSpriteSheetFormat(sheet), c.format);
  // Neither lookup hands over a reference to release: both dictionaries belong to the sheet.
  auto* frame = static_cast<GxDictionary*>(
      static_cast<GxDictionary*>(sheet->objectForKey("frames"))->objectForKey("f"));
  GxSpriteSheetFrame values;
  ASSERT_TRUE(gx::gxSpriteSheetFrame(c.format, frame, c.scale, &values));
  EXPECT_TRUE(values.rect.equals(c.rect));
  EXPECT_EQ(values.rotated, c.rotated);
  EXPECT_TRUE(values.offset.equals(c.offset));
  EXPECT_TRUE(values.originalSize.equals(c.originalSize));
  sheet->release();
}

// Formats 1 and 2 multiply by the scale: at 2.0 the rect {{1,2},{3,4}} gives (2, 4, 6, 8), and at
// 0.5 the offset {4,2} gives (2, 1). Formats 0 and 3 are run at 0.5 to show that their values come
// out unscaled. Format 0 drops the sign of the original width, so -64 gives 64. Format 3 takes the
// origin from textureRect but the size from spriteSize, hence 30 × 40 and not the 40 × 30 of the
// rotated area.
INSTANTIATE_TEST_SUITE_P(
    Formats, SpriteSheetFrames,
    testing::Values(
        FrameCase{"Format0Trimmed",
                  0,
                  0.5f,
                  "<key>x</key><real>2</real><key>y</key><real>4</real>"
                  "<key>width</key><real>30</real><key>height</key><real>20</real>"
                  "<key>offsetX</key><real>1.5</real><key>offsetY</key><real>-2</real>"
                  "<key>originalWidth</key><integer>-64</integer>"
                  "<key>originalHeight</key><integer>32</integer>",
                  {2, 4, 30, 20},
                  false,
                  {1.5f, -2},
                  {64, 32}},
        FrameCase{"Format1PointsTimesScale",
                  1,
                  2.0f,
                  "<key>frame</key><string>{{1,2},{3,4}}</string>"
                  "<key>offset</key><string>{0.5,-1}</string>"
                  "<key>sourceSize</key><string>{5,6}</string>",
                  {2, 4, 6, 8},
                  false,
                  {1, -2},
                  {10, 12}},
        FrameCase{"Format1IgnoresRotated",
                  1,
                  1.0f,
                  "<key>frame</key><string>{{0,0},{8,8}}</string>"
                  "<key>offset</key><string>{0,0}</string>"
                  "<key>sourceSize</key><string>{8,8}</string><key>rotated</key><true/>",
                  {0, 0, 8, 8},
                  false,
                  {0, 0},
                  {8, 8}},
        FrameCase{"Format2RotatedAtHalfScale",
                  2,
                  0.5f,
                  "<key>frame</key><string>{{10,20},{30,40}}</string>"
                  "<key>offset</key><string>{4,2}</string>"
                  "<key>sourceSize</key><string>{36,44}</string><key>rotated</key><true/>",
                  {5, 10, 15, 20},
                  true,
                  {2, 1},
                  {18, 22}},
        FrameCase{"Format3RotatedTrimmed",
                  3,
                  0.5f,
                  "<key>spriteSize</key><string>{30,40}</string>"
                  "<key>spriteOffset</key><string>{3,-2}</string>"
                  "<key>spriteSourceSize</key><string>{100,80}</string>"
                  "<key>textureRect</key><string>{{7,9},{40,30}}</string>"
                  "<key>textureRotated</key><true/>",
                  {7, 9, 30, 40},
                  true,
                  {3, -2},
                  {100, 80}}),
    [](const testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

// The frame has no spriteSize, spriteOffset or spriteSourceSize, and it must still be accepted;
// the aliases keep their order in the array.
TEST(SpriteSheet, Format3KeepsTheAliases) {
  GxDictionary* sheet = sheetOf(3,
                                "<key>textureRect</key><string>{{0,0},{1,1}}</string>"
                                "<key>aliases</key><array><string>a1</string>"
                                "<string>a2</string></array>");
  auto* frame = static_cast<GxDictionary*>(
      static_cast<GxDictionary*>(sheet->objectForKey("frames"))->objectForKey("f"));
  GxSpriteSheetFrame values;
  ASSERT_TRUE(gx::gxSpriteSheetFrame(3, frame, 1.0f, &values));
  EXPECT_EQ(values.aliases, (std::vector<std::string>{"a1", "a2"}));
  sheet->release();
}

TEST(SpriteSheet, OtherFormatsMakeNoFrame) {
  GxDictionary* sheet = sheetOf(4, "<key>x</key><real>2</real>");
  auto* frame = static_cast<GxDictionary*>(
      static_cast<GxDictionary*>(sheet->objectForKey("frames"))->objectForKey("f"));
  GxSpriteSheetFrame values;
  // The format argument decides, not the keys: numbers just outside 0 to 3 are refused on both
  // sides, although the frame holds an "x" as a format 0 frame would.
  EXPECT_FALSE(gx::gxSpriteSheetFrame(4, frame, 1.0f, &values));
  EXPECT_FALSE(gx::gxSpriteSheetFrame(-1, frame, 1.0f, &values));
  sheet->release();
}

// An empty dictionary reads as format 0, the layout with separate number keys, so a sheet without
// metadata is not an error.
TEST(SpriteSheet, FormatIsZeroWithoutMetadata) {
  auto* sheet = new GxDictionary();
  EXPECT_EQ(gx::gxSpriteSheetFormat(sheet), 0);
  sheet->release();
}

}  // namespace
