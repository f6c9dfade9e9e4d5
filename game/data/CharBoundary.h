#pragma once

#include <cstddef>
#include <string_view>

// The longest prefix of text, at most limit bytes, that ends on a character
// boundary, so that a cut text still converts for display. Text that is valid
// UTF-8 up to the cut is walked as UTF-8, any other text as GB18030 (one byte
// below 0x80, four bytes for a lead byte followed by a digit, else two).
size_t CutAtCharBoundary(std::string_view text, size_t limit);
