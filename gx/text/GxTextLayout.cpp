/*
 * Turns a sequence of text records into positioned lines and converts between alignment pairs and
 * one-byte codes. The steps run in order on the same vector: measuring fills in sizes, breaking
 * uses the widths to number lines and drops the break records, and placing uses those numbers and
 * sizes to compute coordinates. Running totals are cut to whole units after each record, while the
 * records keep their fractional widths.
 */
#include "gx/text/GxTextLayout.h"

#include <algorithm>

namespace gx {

// Values outside the enums fall to left and bottom. Centre with top gives 0x3 | 0x10 = 0x13.
int gxTextAlignmentCode(int horizontal, int vertical) {
  const int low = horizontal == kGxTextAlignmentRight    ? 0x2
                  : horizontal == kGxTextAlignmentCenter ? 0x3
                                                         : 0x1;
  const int high = vertical == kGxVerticalTextAlignmentTop      ? 0x10
                   : vertical == kGxVerticalTextAlignmentCenter ? 0x30
                                                                : 0x20;
  return high | low;
}

// Looks at the low four bits alone; a value not listed, 0 included, reads as left.
GxTextAlignment gxHorizontalAlignmentOfCode(int code) {
  switch (code & 0x0F) {
    case 0x2:
      return kGxTextAlignmentRight;
    case 0x3:
      return kGxTextAlignmentCenter;
    default:
      return kGxTextAlignmentLeft;
  }
}

// Looks at bits 4 to 7 alone, so 0x13 reads as top whatever its horizontal half; unlisted values
// read as bottom.
GxVerticalTextAlignment gxVerticalAlignmentOfCode(int code) {
  switch (code & 0xF0) {
    case 0x10:
      return kGxVerticalTextAlignmentTop;
    case 0x30:
      return kGxVerticalTextAlignmentCenter;
    default:
      return kGxVerticalTextAlignmentBottom;
  }
}

// The wide size is measured at most once per call, on the first record that needs it, and reused.
// Break records keep the size they had.
void gxMeasureRecords(std::vector<GxTextRecord>& records, GxTextMeasurer& measurer) {
  bool haveWide = false;
  GxSize wide;
  for (GxTextRecord& record : records) {
    if (record.lineBreak) continue;
    GxSize size;
    if (record.kind >= 2) {
      if (!haveWide) {
        wide = measurer.measureWideCharacter();
        haveWide = true;
      }
      size = wide;
    } else {
      size = measurer.measureRun(record.text);
    }
    record.width = size.width;
    record.height = size.height;
  }
}

namespace {

// Marks that may not begin a line.
bool isNoStartMark(const std::string& text) {
  return text == "\xEF\xBC\x8C" || text == "," || text == "\xE3\x80\x82" || text == "." ||
         text == "\xEF\xBC\x85" || text == "\xEF\xBC\x81";
}

// Holds the state of the line being filled and writes line numbers and indices straight into the
// caller's records. Words must arrive in text order, since moving a word back out of a line relies
// on its records lying directly before the current ones.
struct LineBreaker {
  std::vector<GxTextRecord>& records;
  float width;
  int line = 1;
  int count = 0;  // records on the current line
  int used = 0;   // whole units used on the current line
  // A word at least as wide as the line ended it: the next word starts the
  // next line (a line break right after it starts no blank line).
  bool lineFull = false;
  // First record of the word before, while it is on the current line.
  size_t previous = static_cast<size_t>(-1);

  bool hasPrevious() const { return previous != static_cast<size_t>(-1); }

  void put(size_t first, size_t end, int index) {
    for (size_t i = first; i < end; ++i) {
      records[i].line = line;
      records[i].indexInLine = index++;
    }
  }

  // The cast cuts the fraction after every record, not once at the end: two records of 10.6 from 0
  // give 10, then 20.
  int addWidths(int start, size_t first, size_t end) const {
    for (size_t i = first; i < end; ++i) start = static_cast<int>(start + records[i].width);
    return start;
  }

  void newLine() {
    count = 0;
    used = 0;
    previous = static_cast<size_t>(-1);
  }

  // The word of records [first, end), wordWidth wide.
  void word(size_t first, size_t end, float wordWidth) {
    const int size = static_cast<int>(end - first);
    if (lineFull) {
      ++line;
      lineFull = false;
    }
    // A word exactly as wide as the line also takes this path. The line number advances here only
    // if the current line holds records, so no blank line appears before the word; the step past
    // it is left to lineFull.
    if (wordWidth >= width) {
      if (count > 0) ++line;
      put(first, end, 0);
      newLine();
      lineFull = true;
      return;
    }
    // With width 100 and 70 used, a word of 30 still fits and one of 31 does not.
    if (used + wordWidth <= width) {
      put(first, end, count);
      count += size;
      used = addWidths(used, first, end);
      previous = first;
      return;
    }
    // The whole text of the word's first record must equal a mark; a record such as "ab," is
    // treated as an ordinary word.
    if (isNoStartMark(records[first].text) && hasPrevious()) {
      if (records[previous].indexInLine == 0) {
        // The word before is alone on its line: moving it would leave that
        // line empty, so the mark stays beside it.
        put(first, end, count);
        count += size;
        used = addWidths(used, first, end);
      } else {
        ++line;
        // Renumbers the word before together with the mark. If that word had index 2 and width 30
        // and the mark is 10 wide, they get indices 0 and 1 on the new line, with 40 units used.
        put(previous, end, 0);
        count = static_cast<int>(end - previous);
        used = addWidths(addWidths(0, previous, first), first, end);
      }
      previous = first;
      return;
    }
    ++line;
    put(first, end, 0);
    count = size;
    used = addWidths(0, first, end);
    previous = first;
  }
};

}  // namespace

void gxBreakLines(std::vector<GxTextRecord>& records, float width) {
  LineBreaker breaker{records, width};
  const size_t n = records.size();
  for (size_t i = 0; i < n;) {
    GxTextRecord& record = records[i];
    if (record.lineBreak) {
      ++breaker.line;
      breaker.lineFull = false;
      // Forgetting the previous word keeps a mark after the break from pulling a word across it.
      breaker.newLine();
      record.line = breaker.line;
      record.indexInLine = 0;
      ++i;
      continue;
    }
    size_t end = i + 1;
    float wordWidth = record.width;
    // The first record of a group is taken without looking at its joined flag, so a joined record
    // right after a break simply starts a new word. Widths are summed here without cutting
    // fractions.
    while (end < n && records[end].joined && !records[end].lineBreak) {
      wordWidth += records[end++].width;
    }
    breaker.word(i, end, wordWidth);
    i = end;
  }
  records.erase(std::remove_if(records.begin(), records.end(),
                               [](const GxTextRecord& r) { return r.lineBreak; }),
                records.end());
}

// Records must be in line order with numbers from 1, because the last one supplies the line count
// and each number indexes lineWidths. With no records the text size stays 0 and the area is the
// box, or 0 where the box is not positive.
GxTextBlock gxPlaceLines(std::vector<GxTextRecord>& records, float boxWidth, float boxHeight,
                         int horizontal, int vertical) {
  GxTextBlock block;
  if (!records.empty()) {
    block.lineCount = records.back().line;
    block.lineHeight = static_cast<int>(records.front().height);
    block.lineWidths.assign(static_cast<size_t>(block.lineCount), 0);
    for (const GxTextRecord& record : records) {
      int& sum = block.lineWidths[static_cast<size_t>(record.line - 1)];
      sum = static_cast<int>(sum + record.width);
    }
    block.textWidth = static_cast<float>(
        *std::max_element(block.lineWidths.begin(), block.lineWidths.end()));
    block.textHeight = static_cast<float>(block.lineCount * block.lineHeight);
    // Comes after the text size is computed, so a last line of zero width still counts in
    // lineCount and textHeight. lineWidths may then be one entry shorter than lineCount, hence the
    // bounds check below.
    if (block.lineWidths.back() <= 0) block.lineWidths.pop_back();
  }
  block.areaWidth = boxWidth > 0 && boxWidth > block.textWidth ? boxWidth : block.textWidth;
  block.areaHeight = boxHeight > 0 && boxHeight > block.textHeight ? boxHeight : block.textHeight;

  // Space above the block, whole units.
  int top = 0;
  if (boxHeight > block.textHeight) {
    if (vertical == kGxVerticalTextAlignmentTop) {
      top = 0;
    } else if (vertical == kGxVerticalTextAlignmentCenter) {
      // A box 100 high around 64 of text leaves 18 above the block.
      top = static_cast<int>((boxHeight - block.textHeight) * 0.5f);
    } else {
      top = static_cast<int>(boxHeight - block.textHeight);
    }
  }

  const GxTextRecord* previous = nullptr;
  for (GxTextRecord& record : records) {
    // The null test keeps the else branch from reading a previous record that does not exist.
    if (record.indexInLine == 0 || !previous) {
      const size_t entry = static_cast<size_t>(record.line - 1);
      const float lineWidth =
          entry < block.lineWidths.size() ? static_cast<float>(block.lineWidths[entry]) : 0.0f;
      if (horizontal == kGxTextAlignmentRight) {
        record.x = static_cast<float>(static_cast<int>(block.areaWidth - lineWidth));
      } else if (horizontal == kGxTextAlignmentCenter) {
        // Starts are cut to whole units: an area of 200 with a line of 75 gives 62, not 62.5.
        // Later records on the line add fractional widths to that start.
        record.x = static_cast<float>(static_cast<int>((block.areaWidth - lineWidth) * 0.5f));
      } else {
        record.x = 0;
      }
    } else {
      record.x = previous->x + previous->width;
    }
    record.y = block.areaHeight - static_cast<float>(top + record.line * block.lineHeight);
    previous = &record;
  }
  return block;
}

}  // namespace gx
