/*
 * Checks how font names become font files, how strings are measured, and how they are drawn into
 * four-byte pixels. Sizes come from measure, pictures from initWithString, and inkOf finds the
 * drawn part by its alpha. Positions and sizes are mostly compared with another measurement or
 * image, so few pixel numbers are fixed. The expected files need Liberation Sans and WenQuanYi
 * Micro Hei installed, and the test with its own configuration also needs DejaVu Sans.
 */
#include <fontconfig/fontconfig.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gx/platform/GxImage.h"
#include "gx/platform/linux/GxTextFont.h"
#include "gx/testing/TempFolder.h"

namespace {

using gx::GxImage;

constexpr int kSize = 20;

struct Measure {
  // Starts at -1, which no test expects, so a measureString that leaves its outputs untouched
  // can't pass for one that writes 0.
  float width = -1;
  float height = -1;
};

Measure measure(const char* text, const char* font = "Arial", int size = kSize) {
  Measure m;
  GxImage::measureString(text, &m.width, &m.height, 0x11, font, size);
  return m;
}

// Rows follow each other without padding and alpha is the last of four bytes: in an image 100
// wide, (1, 2) is byte (2 * 100 + 1) * 4 + 3 = 807. Nothing checks the range, so the image must
// have data and the point must lie inside it.
int alphaAt(const GxImage& image, int x, int y) {
  return image.getData()[(y * image.getWidth() + x) * 4 + 3];
}

// First and last row and column with ink; -1 when the image is blank.
struct Ink {
  int top = -1, bottom = -1, left = -1, right = -1;
};

// Scans columns fromX up to but not including toX; a negative toX means the full width. The
// columns returned count from the image's left edge, not from fromX.
Ink inkOf(const GxImage& image, int fromX = 0, int toX = -1) {
  Ink ink;
  if (toX < 0) toX = image.getWidth();
  for (int y = 0; y < image.getHeight(); ++y) {
    for (int x = fromX; x < toX; ++x) {
      if (alphaAt(image, x, y) == 0) continue;
      // Rows come in rising order, so the first hit is the top and the latest the bottom. Columns
      // start over on each row and need comparing.
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
      if (ink.left < 0 || x < ink.left) ink.left = x;
      if (x > ink.right) ink.right = x;
    }
  }
  return ink;
}

TEST(GxImageText, FontNamesGoThroughFontconfigWithFallbacks) {
  const std::pair<const char*, const char*> cases[] = {
      {"Arial", "LiberationSans-Regular.ttf"},
      {"Helvetica", "LiberationSans-Regular.ttf"},
      {"LiberationSans-Bold", "LiberationSans-Bold.ttf"},
      {"Liberation Sans Italic", "LiberationSans-Italic.ttf"},
      {"WenQuanYi Micro Hei", "wqy-microhei.ttc"},
      // Not installed, and neither is "MarkerFelt-Wide": the system font.
      {"FZCuYuan-M03S", "wqy-microhei.ttc"},
      {"", "wqy-microhei.ttc"},
  };
  for (const auto& [name, file] : cases) {
    gx::GxTextFont font;
    ASSERT_TRUE(font.open(name, kSize)) << name;
    // The slash makes the whole file name match, not just the end of a longer one.
    EXPECT_TRUE(font.file().ends_with(std::string("/") + file)) << name << ": " << font.file();
  }
  gx::GxTextFont font;
  // The name opens at kSize above, so it is the size that is refused here.
  EXPECT_FALSE(font.open("Arial", 0));
  EXPECT_FALSE(font.open("Arial", 5000));
}

// A machine whose fontconfig sends "Helvetica", "Arial" and Chinese to other
// fonts, as fonts-urw-base35, fonts-noto-core or fonts-droid-fallback do. The
// test sets the configuration before the process looks up its first font
// (CTest runs each test in a process of its own).
TEST(GxImageText, FontsDoNotDependOnTheMachinesOtherFonts) {
  TempFolder folder;
  const std::string configuration = folder.write("fonts.conf", R"(<?xml version="1.0"?>
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="pattern">
    <test name="family"><string>Helvetica</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>DejaVu Sans</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>Arial</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>DejaVu Serif</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>DejaVu Sans Mono</string></edit>
  </match>
</fontconfig>
)");
  // Has to come before the load below, because fontconfig reads the variable when it loads its
  // configuration.
  setenv("FONTCONFIG_FILE", configuration.c_str(), 1);
  // The machine's own answer for "Helvetica" is now another font.
  FcConfig* machine = FcInitLoadConfigAndFonts();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Helvetica"));
  // Both substitutions must run before FcFontMatch: this one applies the edits above, putting
  // DejaVu Sans ahead of Helvetica, and the next fills in what the pattern leaves open.
  FcConfigSubstitute(machine, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(machine, pattern, &result);
  FcChar8* family = nullptr;
  ASSERT_TRUE(match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch);
  // The family string belongs to the match, so it is compared before the match is destroyed.
  EXPECT_STREQ(reinterpret_cast<const char*>(family), "DejaVu Sans");
  FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  FcConfigDestroy(machine);

  const std::pair<const char*, const char*> cases[] = {
      {"Helvetica", "LiberationSans-Regular.ttf"},
      {"Arial", "LiberationSans-Regular.ttf"},
      {"FZCuYuan-M03S", "wqy-microhei.ttc"},
  };
  for (const auto& [name, file] : cases) {
    gx::GxTextFont font;
    ASSERT_TRUE(font.open(name, kSize)) << name;
    EXPECT_TRUE(font.file().ends_with(std::string("/") + file)) << name << ": " << font.file();
  }
  // The environment is shared by the whole process, so the setting would otherwise outlast this
  // test.
  unsetenv("FONTCONFIG_FILE");
}

TEST(GxImageText, TwoLinesAreAsWideAsTheWiderAndAsTallAsBoth) {
  const Measure two = measure("A\nBB");
  const Measure bb = measure("BB");
  EXPECT_GT(bb.width, measure("A").width);
  EXPECT_EQ(two.width, bb.width);
  EXPECT_EQ(two.height, 2 * bb.height);
  EXPECT_GT(bb.height, kSize);
}

TEST(GxImageText, MeasuringWithoutFontOrTextGivesZero) {
  const Measure empty = measure("");
  EXPECT_EQ(empty.width, 0);
  EXPECT_EQ(empty.height, 0);
  const Measure noSize = measure("abc", "Arial", 0);
  EXPECT_EQ(noSize.width, 0);
  EXPECT_EQ(noSize.height, 0);
}

TEST(GxImageText, EveryMultiByteCharacterTakesTheWidthOfTheReference) {
  const float wide = measure("\xE4\xB8\xAD").width;  // 中
  EXPECT_GT(wide, 0);
  // "é" is narrow in the font, and "文" comes from the CJK fallback font.
  EXPECT_EQ(measure("\xC3\xA9").width, wide);
  EXPECT_EQ(measure("\xE6\x96\x87").width, wide);
  // Widths add up exactly, with no adjustment between the Latin and the Chinese part.
  EXPECT_EQ(measure("ab\xE4\xB8\xAD").width, measure("ab").width + wide);
}

TEST(GxImageText, WithoutAreaTheImageIsTheTextsSize) {
  const Measure m = measure("Orlyx \xE4\xB8\xAD\xE6\x96\x87");
  GxImage image;
  // Zero width and height mean no area, so the alignment 0x33 has no spare room to move the text
  // in.
  ASSERT_TRUE(image.initWithString("Orlyx \xE4\xB8\xAD\xE6\x96\x87", 0, 0, 0x33, "Arial", kSize));
  EXPECT_EQ(image.getWidth(), m.width);
  EXPECT_EQ(image.getHeight(), m.height);
  EXPECT_EQ(image.getBitsPerComponent(), 8);
  EXPECT_TRUE(image.hasAlpha());
  EXPECT_TRUE(image.isPremultipliedAlpha());
  // White on transparent, premultiplied: every channel equals the alpha.
  const unsigned char* p = image.getData();
  bool white = true;
  for (int i = 0; i < image.getWidth() * image.getHeight(); ++i, p += 4) {
    white = white && p[0] == p[3] && p[1] == p[3] && p[2] == p[3];
  }
  EXPECT_TRUE(white);
  // A fully transparent image would also pass the check for white, so some ink is required.
  EXPECT_GE(inkOf(image).left, 0);
}

TEST(GxImageText, VerticalAlignmentPlacesTheTextInATallerArea) {
  const int lineHeight = static_cast<int>(measure("Text").height);
  GxImage top;
  ASSERT_TRUE(top.initWithString("Text", 100, 50, 0x11, "Arial", kSize));
  const struct {
    int code;
    int start;
  } cases[] = {{0x31, static_cast<int>((50 - lineHeight) * 0.5f)},
               {0x21, 50 - lineHeight},
               {0x11, 0}};
  for (const auto& c : cases) {
    GxImage image;
    ASSERT_TRUE(image.initWithString("Text", 100, 50, c.code, "Arial", kSize));
    EXPECT_EQ(image.getWidth(), 100);
    EXPECT_EQ(image.getHeight(), 50);
    // Subtracting the top-aligned image's first ink row cancels the gap between the line's top and
    // its letters.
    EXPECT_EQ(inkOf(image).top - inkOf(top).top, c.start) << std::hex << c.code;
  }
  // A text taller than the area starts at the top and the image takes its height.
  GxImage tall;
  // Bottom alignment would give a negative start here, 10 - lineHeight; the text must start at 0
  // instead of losing its top.
  ASSERT_TRUE(tall.initWithString("Text", 100, 10, 0x21, "Arial", kSize));
  EXPECT_EQ(tall.getHeight(), lineHeight);
  EXPECT_EQ(inkOf(tall).top, inkOf(top).top);
}

TEST(GxImageText, HorizontalAlignmentPlacesEachLineInTheArea) {
  const int width = static_cast<int>(measure("Text").width);
  GxImage left, right, centre;
  ASSERT_TRUE(left.initWithString("Text", 200, 0, 0x11, "Arial", kSize));
  ASSERT_TRUE(right.initWithString("Text", 200, 0, 0x12, "Arial", kSize));
  ASSERT_TRUE(centre.initWithString("Text", 200, 0, 0x13, "Arial", kSize));
  // The low digit places each line: 1 left, 2 right, 3 centre. A text 41 wide moves 159 to the
  // right, or 79 when centred, as the half is rounded down.
  EXPECT_EQ(inkOf(right).left - inkOf(left).left, 200 - width);
  EXPECT_EQ(inkOf(centre).left - inkOf(left).left, (200 - width) / 2);
}

TEST(GxImageText, WrapsAtWordsWithinTheWidth) {
  const Measure line = measure("aaaa bbbb");
  GxImage image;
  // The area is exactly as wide as the first two words, so a line that just fits must not be
  // broken; only the third word moves down.
  ASSERT_TRUE(image.initWithString("aaaa bbbb cccc", static_cast<int>(line.width), 0, 0x11,
                                   "Arial", kSize));
  EXPECT_EQ(image.getWidth(), line.width);
  EXPECT_EQ(image.getHeight(), 2 * line.height);
}

TEST(GxImageText, ChineseAndLatinDrawSideBySide) {
  const int wide = static_cast<int>(measure("\xE4\xB8\xAD").width);
  GxImage image;
  // The literal is split because "a" and "b" are hex digits and would otherwise be read as part of
  // the \xAD escape.
  ASSERT_TRUE(image.initWithString("\xE4\xB8\xAD" "ab", 0, 0, 0x11, "Arial", kSize));
  const Ink cjk = inkOf(image, 0, wide);
  const Ink latin = inkOf(image, wide, image.getWidth());
  EXPECT_GE(cjk.left, 0);
  EXPECT_GE(latin.left, wide);
  EXPECT_GT(cjk.bottom - cjk.top, kSize / 2);
}

TEST(GxImageText, NothingToDrawFails) {
  GxImage image;
  // A null text fails even with an area, unlike the empty text below.
  EXPECT_FALSE(image.initWithString(nullptr, 10, 10, 0x11, "Arial", kSize));
  EXPECT_FALSE(image.initWithString("", 0, 0, 0x11, "Arial", kSize));
  EXPECT_FALSE(image.initWithString("abc", 0, 0, 0x11, "Arial", -3));
  EXPECT_FALSE(image.initWithString("abc", 70000, 10, 0x11, "Arial", kSize));
  EXPECT_EQ(image.getData(), nullptr);
  // An empty text in an area is a blank image of the area.
  ASSERT_TRUE(image.initWithString("", 8, 4, 0x11, "Arial", kSize));
  EXPECT_EQ(image.getWidth(), 8);
  EXPECT_EQ(inkOf(image).top, -1);
}

}  // namespace
