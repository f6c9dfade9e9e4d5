// The layout writer gives each text window a box that holds a line of its
// text: the client draws a window's text in a box 8 points narrower and
// lower than the window, at its lower left corner.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <regex>
#include <string>

#include "gx/platform/GxImage.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

using Rect = std::array<int, 4>;  // left, top, right, bottom

// The rectangle the layout file gives the window of that name.
Rect WrittenRect(const std::string& layout, const std::string& name) {
  const std::regex area("Name=\"" + name +
                        "\">\\n *<Property Name=\"UnifiedAreaRect\" Value=\"\\{\\{0,(-?\\d+)\\},\\{0,(-?\\d+)\\},\\{0,(-?\\d+)\\},\\{0,(-?\\d+)\\}\\}\"");
  std::smatch match;
  if (!std::regex_search(layout, match, area)) return {};
  return {std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4])};
}

// The system font's line and a text's width at a size, as the client lays texts out.
int Measured(const char* text, int size, bool height) {
  float width = 0;
  float lineHeight = 0;
  gx::GxImage::measureString(text, &width, &lineHeight, 0, "", size);
  return static_cast<int>(std::ceil(height ? lineHeight : width));
}

// The rectangle grown to that height about its middle (the odd point below).
Rect Centred(int l, int t, int r, int b, int height) {
  const int grow = height - (b - t);
  return {l, t - grow / 2, r, b + grow - grow / 2};
}

SWindow Aligned(SWindow window, const char* vertical) {
  window.m_Properties.emplace_back("VertFormatting", vertical);
  return window;
}

TEST(SampleLayout, ATextWindowTooLowOrTooNarrowForItsTextGrowsAwayFromTheEdgeItsTextKeepsTo) {
  const int line = Measured("中", 30, true);  // "3_Mid"
  const int smallLine = Measured("中", 22, true);  // "5_Smallest"
  ASSERT_GT(smallLine + 8, 30);
  const int caption = Measured("语音", 30, false);
  ASSERT_GT(caption + 8, 52);
  struct SCase {
    SWindow window;
    Rect written;
  };
  const SCase cases[] = {
      {Label("centred", 10, 100, 200, 130, ""), Centred(10, 100, 200, 130, line + 8)},
      {Aligned(Label("top", 10, 100, 200, 130, ""), "TopAligned"), {10, 100, 200, 100 + line + 8}},
      {Aligned(Label("bottom", 10, 100, 200, 130, ""), "BottomAligned"), {10, 130 - line - 8, 200, 130}},
      {Label("small", 10, 100, 200, 130, "", "5_Smallest"), Centred(10, 100, 200, 130, smallLine + 8)},
      // A bitmap-font text's glyphs (28 points) stand on its box's foot.
      {RedDigits("digits", 10, 100, 200, 124), {10, 124 - 36, 200, 124}},
      // Lines that wrap at words take what they need; a window high enough
      // keeps its rectangle.
      {Label("wrapped", 10, 100, 200, 110, "", "3_Mid", "WordWrapLeftAligned"), {10, 100, 200, 110}},
      {Label("high", 10, 100, 200, 160, ""), {10, 100, 200, 160}},
      // A caption wider than its button widens it at the side its text
      // does not keep to (a button's caption keeps to the left).
      {ImageButton("set", "button", 20, 400, 72, 450, "语音", "a", "b"), {20, 400, 20 + caption + 8, 450}},
      {ImageButton("set", "bare", 20, 400, 30, 410, "", "a", "b"), {20, 400, 30, 410}},
  };
  for (const SCase& c : cases) {
    const std::string layout = LayoutText(DialogRoot("dialog", 960, 640, {c.window}));
    EXPECT_EQ(WrittenRect(layout, c.window.m_strName), c.written) << c.window.m_strName;
  }
}

TEST(SampleLayout, AWindowsTextsInsideOtherWindowsAreHeldToo) {
  const SWindow inner = RedDigits("inner", 0, 0, 60, 20);
  const std::string layout =
      LayoutText(DialogRoot("dialog", 960, 640, {PlainWindow("set", "outer", 0, 0, 100, 100, {inner})}));
  EXPECT_EQ(WrittenRect(layout, "outer"), (Rect{0, 0, 100, 100}));
  EXPECT_EQ(WrittenRect(layout, "inner"), (Rect{0, 20 - 36, 60, 20}));
}

}  // namespace
