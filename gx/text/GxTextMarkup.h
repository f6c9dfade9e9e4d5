#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gx/base/GxColor.h"
#include "gx/text/GxTextLayout.h"

namespace gx {

// The colour-word markup of the game's texts: "[color=rrggbbaa]" … "[/color]"
// colour the text between them (nested tags stack), "[br]" breaks the line and
// "[begin" plus one character indents with an ideographic space. A "[" that
// starts no tag is text.

// True when the text holds "[color", "[begin" or "[br".
bool gxHasMarkup(std::string_view text);

// True when text[at] is a "[" that opens a tag, or that begins one the text
// cuts short (more text after it could complete the tag).
bool gxMayOpenTag(std::string_view text, size_t at);

// The text as drawn: colour tags dropped, the indent as U+3000, "[br]" as CR LF.
std::string gxStripMarkup(std::string_view text);

enum class GxTextSplit {
  // A word is a run of single-byte characters; every space and every
  // multi-byte character is a word of its own.
  Words,
  // A record per character.
  Characters,
};

// Records of a marked-up text, coloured by its tags; text outside colour tags
// has the base colour with alpha 255. Line breaks ("[br]", a newline) become
// line-break records.
std::vector<GxTextRecord> gxSplitMarkup(std::string_view text, GxTextSplit split,
                                        _gxColor3B base);

// Splits, measures, breaks and places a marked-up text in a box (a box width
// of 0 or less gives every record a line of its own; a height of 0 or less
// fits the text): the records and the block they make.
GxTextBlock gxLayOutMarkup(std::string_view text, GxTextSplit split, _gxColor3B base,
                           GxTextMeasurer& measurer, float boxWidth, float boxHeight,
                           int horizontal, int vertical, std::vector<GxTextRecord>* records);

// Words of a text as drawn (no tags are read), the way gxSplitMarkup splits
// the text it came from.
std::vector<GxTextRecord> gxSplitPlainText(std::string_view text);

}  // namespace gx
