/*
 * Checks the way from marked-up text to placed records: splitting, measuring, line breaking and
 * alignment. layOut runs gxLayOutMarkup with a new FixedMeasurer, and lines turns the records'
 * line numbers into one string to compare. Break records are gone from the laid-out records, so a
 * break shows only in the line numbers of the words after it.
 */
#include "gx/text/GxTextLayout.h"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "gx/text/GxTextMarkup.h"
#include "gx/text/tests/FixedMeasurer.h"

namespace {

using gx::GxTextBlock;
using gx::GxTextRecord;
using gx::GxTextSplit;
using gx::test::FixedMeasurer;

constexpr gx::_gxColor3B kWhite{255, 255, 255};

// The lines of a laid-out text, "|" between lines.
std::string lines(const std::vector<GxTextRecord>& records) {
  std::string out;
  int line = 1;
  for (const GxTextRecord& r : records) {
    for (; line < r.line; ++line) out += '|';
    out += r.text;
  }
  return out;
}

std::vector<GxTextRecord> layOut(const std::string& text, float width, float height = 0,
                                 int horizontal = gx::kGxTextAlignmentLeft,
                                 int vertical = gx::kGxVerticalTextAlignmentTop,
                                 GxTextSplit split = GxTextSplit::Words,
                                 GxTextBlock* block = nullptr) {
  FixedMeasurer measurer;
  std::vector<GxTextRecord> records;
  const GxTextBlock result = gx::gxLayOutMarkup(text, split, kWhite, measurer, width, height,
                                                horizontal, vertical, &records);
  if (block) *block = result;
  return records;
}

struct BreakCase {
  const char* text;
  float width;
  const char* expected;
};

// A line may be filled exactly: in a box of 50, "ab cd" takes 20 + 10 + 20 and stays; the next
// space would reach 60, so it starts line two and is kept there.
TEST(GxTextLayout, WordsThatDoNotFitStartTheNextLine) {
  const BreakCase cases[] = {
      {"ab cd ef", 50, "ab cd| ef"},
      {"ab cd ef", 100, "ab cd ef"},
      {"中中中中", 60, "中中中|中"},
      // A word wider than the box gets a line of its own.
      {"a abcdefgh b", 50, "a |abcdefgh| b"},
      {"abcdefgh x", 50, "abcdefgh| x"},
      {"abcde", 50, "abcde"},
  };
  for (const BreakCase& c : cases) EXPECT_EQ(lines(layOut(c.text, c.width)), c.expected) << c.text;
}

// Three wide characters fill a box of 60, so the full stop would begin line two; it pulls the
// third character down with it. The full-width question mark in the last case does not: it goes to
// line two by itself.
TEST(GxTextLayout, MarksThatMayNotBeginALineTakeTheWordBeforeAlong) {
  const BreakCase cases[] = {
      {"中中中。", 60, "中中|中。"},
      {"中中，", 40, "中|中，"},
      {"中中,", 40, "中|中,"},
      {"ab cd.", 50, "ab |cd."},
      {"中中中！", 60, "中中|中！"},
      {"中中中％", 60, "中中|中％"},
      // Alone on its line, the word before stays and the mark goes beside it.
      {"中。", 30, "中。"},
      {"ab 中？", 50, "ab 中|？"},
  };
  for (const BreakCase& c : cases) EXPECT_EQ(lines(layOut(c.text, c.width)), c.expected) << c.text;
}

TEST(GxTextLayout, LineBreaks) {
  const BreakCase cases[] = {
      {"ab[br]cd", 100, "ab|cd"},
      {"中[br]cd", 100, "中|cd"},
      {"ab [br]cd", 100, "ab |cd"},
      {"ab[br][br]cd", 100, "ab||cd"},
      {"[br]ab", 100, "|ab"},
      {"ab[br]", 100, "ab"},
      {"ab\ncd", 100, "ab|cd"},
      // A break right after a word that filled its own line starts no blank line.
      {"abcdefgh[br]x", 50, "abcdefgh|x"},
  };
  for (const BreakCase& c : cases) EXPECT_EQ(lines(layOut(c.text, c.width)), c.expected) << c.text;
}

// "abc" and "def" are separate records, the second one joined to the first. After "x " (20) "abc"
// would still fit in 70, but the whole word reaches 80, so both pieces move down.
TEST(GxTextLayout, AWordCutByAColourTagMovesAsOneWord) {
  const std::vector<GxTextRecord> records =
      layOut("x abc[color=ff0000ff]def[/color]", 70);
  EXPECT_EQ(lines(records), "x |abcdef");
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[3].indexInLine, 1);
  EXPECT_EQ(records[3].x, 30);
}

TEST(GxTextLayout, CharacterSplittingWithoutBoxPutsEveryCharacterOnItsOwnLine) {
  EXPECT_EQ(lines(layOut("ab中", 0, 0, 0, 0, GxTextSplit::Characters)), "a|b|中");
  EXPECT_EQ(lines(layOut("ab cd", 35, 0, 0, 0, GxTextSplit::Characters)), "ab |cd");
}

// The records are 中, 文, a space, "ab", a space and 字: the three wide ones share a single
// measurement, the other three take one run each.
TEST(GxTextLayout, MultiByteCharactersAreMeasuredOnceAsTheReference) {
  FixedMeasurer measurer;
  std::vector<GxTextRecord> records = gx::gxSplitMarkup("中文 ab 字", GxTextSplit::Words, kWhite);
  gx::gxMeasureRecords(records, measurer);
  EXPECT_EQ(measurer.wides, 1);
  EXPECT_EQ(measurer.runs, 3);
  EXPECT_EQ(records[1].width, FixedMeasurer::kWide);
  EXPECT_EQ(records[3].width, 20);
}

// The lines are 50 and 20 wide, so in a box of 100 aligning right shifts them by 50 and 80,
// centring by 25 and 40.
TEST(GxTextLayout, LinesAreAlignedInTheBox) {
  struct Case {
    int horizontal;
    std::vector<float> xs;  // ab, " ", cd, then ef on the next line
  };
  const Case cases[] = {
      {gx::kGxTextAlignmentLeft, {0, 20, 30, 0}},
      {gx::kGxTextAlignmentRight, {50, 70, 80, 80}},
      {gx::kGxTextAlignmentCenter, {25, 45, 55, 40}},
  };
  for (const Case& c : cases) {
    GxTextBlock block;
    const std::vector<GxTextRecord> records =
        layOut("ab cd[br]ef", 100, 0, c.horizontal, 0, GxTextSplit::Words, &block);
    ASSERT_EQ(records.size(), 4u);
    std::vector<float> xs;
    for (const GxTextRecord& r : records) xs.push_back(r.x);
    EXPECT_EQ(xs, c.xs) << c.horizontal;
    EXPECT_EQ(block.lineWidths, (std::vector<int>{50, 20}));
  }
}

// y runs upwards from the bottom of the area to a line's lower edge. Two lines take 32, so at the
// top of 100 they sit at 84 and 68. In the box of 37 the margin of 5 splits into 2 above and 3
// below.
TEST(GxTextLayout, TheBlockSitsAtTheTopCentreOrBottomOfATallerBox) {
  struct Case {
    int vertical;
    float height;
    float first;
    float second;
    float area;
  };
  const Case cases[] = {
      {gx::kGxVerticalTextAlignmentTop, 100, 84, 68, 100},
      {gx::kGxVerticalTextAlignmentCenter, 100, 50, 34, 100},
      {gx::kGxVerticalTextAlignmentBottom, 100, 16, 0, 100},
      // Taller than the box, or no box: the area is the text.
      {gx::kGxVerticalTextAlignmentCenter, 20, 16, 0, 32},
      {gx::kGxVerticalTextAlignmentBottom, 0, 16, 0, 32},
      // Centred with an odd margin: the space above is rounded down.
      {gx::kGxVerticalTextAlignmentCenter, 37, 19, 3, 37},
  };
  for (const Case& c : cases) {
    GxTextBlock block;
    const std::vector<GxTextRecord> records =
        layOut("ab[br]cd", 100, c.height, 0, c.vertical, GxTextSplit::Words, &block);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].y, c.first) << c.vertical << " " << c.height;
    EXPECT_EQ(records[1].y, c.second) << c.vertical << " " << c.height;
    EXPECT_EQ(block.areaHeight, c.area);
    EXPECT_EQ(block.textHeight, 32);
  }
}

// The middle line has no record, yet it takes 16 of the height and a width entry of 0, so the
// words sit at 32 and 0.
TEST(GxTextLayout, BlankLinesKeepTheirPlace) {
  GxTextBlock block;
  const std::vector<GxTextRecord> records =
      layOut("a[br][br]bc", 100, 0, 0, 0, GxTextSplit::Words, &block);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(block.lineCount, 3);
  EXPECT_EQ(block.lineWidths, (std::vector<int>{10, 0, 20}));
  EXPECT_EQ(records[0].y, 32);
  EXPECT_EQ(records[1].y, 0);
  EXPECT_EQ(block.textWidth, 20);
  EXPECT_EQ(block.textHeight, 48);
}

// The first line widens the area from 50 to 80, so "ab" ends at 80 and starts at 60.
TEST(GxTextLayout, ALineWiderThanTheBoxIsAlignedInTheWiderArea) {
  GxTextBlock block;
  const std::vector<GxTextRecord> records =
      layOut("abcdefgh[br]ab", 50, 0, gx::kGxTextAlignmentRight, 0, GxTextSplit::Words, &block);
  EXPECT_EQ(block.areaWidth, 80);
  EXPECT_EQ(records[0].x, 0);
  EXPECT_EQ(records[1].x, 60);
}

// A break with nothing drawn around it makes no line at all, while the area keeps the size of the
// box.
TEST(GxTextLayout, NothingToLayOut) {
  GxTextBlock block;
  EXPECT_TRUE(layOut("[br][color=ff0000ff][/color]", 50, 30, 0, 0, GxTextSplit::Words, &block)
                  .empty());
  EXPECT_EQ(block.lineCount, 0);
  EXPECT_TRUE(block.lineWidths.empty());
  EXPECT_EQ(block.areaWidth, 50);
  EXPECT_EQ(block.areaHeight, 30);
}

// Horizontal 0, 1, 2 become the low hexadecimal digit 1, 3, 2, and vertical values become the high
// digit in the same way. Both values must come back out of the code.
TEST(GxTextLayout, AlignmentCodes) {
  const std::tuple<int, int, int> cases[] = {
      {0, 0, 0x11}, {2, 0, 0x12}, {1, 0, 0x13}, {0, 1, 0x31}, {2, 1, 0x32},
      {1, 1, 0x33}, {0, 2, 0x21}, {2, 2, 0x22}, {1, 2, 0x23},
  };
  for (const auto& [horizontal, vertical, code] : cases) {
    EXPECT_EQ(gx::gxTextAlignmentCode(horizontal, vertical), code);
    EXPECT_EQ(gx::gxHorizontalAlignmentOfCode(code), horizontal);
    EXPECT_EQ(gx::gxVerticalAlignmentOfCode(code), vertical);
  }
}

}  // namespace
