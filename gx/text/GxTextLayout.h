#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gx/base/GxGeometry.h"

namespace gx {

// Horizontal alignment of text in its box.
enum GxTextAlignment {
  kGxTextAlignmentLeft = 0,
  kGxTextAlignmentCenter = 1,
  kGxTextAlignmentRight = 2,
};

// Vertical alignment of text in its box.
enum GxVerticalTextAlignment {
  kGxVerticalTextAlignmentTop = 0,
  kGxVerticalTextAlignmentCenter = 1,
  kGxVerticalTextAlignmentBottom = 2,
};

// The one-byte alignment code of the image's text drawing: vertical top 0x1_,
// centre 0x3_, bottom 0x2_; horizontal left 0x_1, right 0x_2, centre 0x_3.
int gxTextAlignmentCode(int horizontal, int vertical);
// And back to the two alignments above.
GxTextAlignment gxHorizontalAlignmentOfCode(int code);
GxVerticalTextAlignment gxVerticalAlignmentOfCode(int code);

// One word (or character) of a text: what the splitter found, its measured
// size and where line breaking and placing put it. Sizes and places are in
// the unit of the measurer (pixels for drawing).
struct GxTextRecord {
  std::string text;
  unsigned start = 0;  // position counter of the word in the text
  unsigned char colour[4] = {255, 255, 255, 255};
  // The byte length of a record that is one multi-byte character (measured as
  // wide as the reference character); 1 for a run of single-byte characters.
  int kind = 1;
  // The record continues the word of the record before it (a colour tag cut
  // the word in two): no line break between them.
  bool joined = false;
  // A line break ("[br]" or a newline); removed by gxBreakLines.
  bool lineBreak = false;
  float width = 0;
  float height = 0;
  int line = 1;  // counting from 1
  int indexInLine = 0;
  // Bottom-left corner in the drawing area, y upwards.
  float x = 0;
  float y = 0;
};

// Sizes of text on one line.
class GxTextMeasurer {
 public:
  virtual ~GxTextMeasurer() = default;
  // A run of single-byte characters.
  virtual GxSize measureRun(std::string_view text) = 0;
  // Every multi-byte character counts as wide as the reference character "中".
  virtual GxSize measureWideCharacter() = 0;
};

// Sizes every record but the line breaks.
void gxMeasureRecords(std::vector<GxTextRecord>& records, GxTextMeasurer& measurer);

// Breaks measured records into lines of at most width: a word that does not fit
// starts a new line, a word at least as wide as the line gets a line of its
// own, and a mark that may not begin a line ("，" "," "。" "." "％" "！") takes
// the word before it along. Joined records move as one word. Sets line and
// index in line; removes the line-break records.
void gxBreakLines(std::vector<GxTextRecord>& records, float width);

// The block of laid-out lines.
struct GxTextBlock {
  // Width of each line (blank lines 0), whole units; a last line of width 0 is
  // left out.
  std::vector<int> lineWidths;
  int lineCount = 0;
  int lineHeight = 0;
  // The text's own size: the widest line and lineCount × lineHeight.
  float textWidth = 0;
  float textHeight = 0;
  // The drawing area: the box where it is larger than the text, else the text.
  float areaWidth = 0;
  float areaHeight = 0;
};

// Places broken records in a box (0 or less in a direction: as large as the
// text). Lines are lineHeight apart (the first record's height), aligned
// within the area; the block sits at the top, centre or bottom of a box taller
// than the text and at the top of the area otherwise. Sets each record's x, y.
GxTextBlock gxPlaceLines(std::vector<GxTextRecord>& records, float boxWidth, float boxHeight,
                         int horizontal, int vertical);

}  // namespace gx
