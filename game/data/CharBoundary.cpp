#include "game/data/CharBoundary.h"

namespace {

// Length of the UTF-8 sequence led by b; 0 for a byte that cannot lead one.
size_t Utf8Length(unsigned char b) {
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF) return 2;
  if (b >= 0xE0 && b <= 0xEF) return 3;
  if (b >= 0xF0 && b <= 0xF4) return 4;
  return 0;
}

// The UTF-8 cut of text at limit: the end of the last whole character, or npos
// when the characters up to the cut are not UTF-8.
size_t Utf8Cut(std::string_view text, size_t limit) {
  size_t pos = 0;
  while (pos < limit) {
    const size_t length = Utf8Length(static_cast<unsigned char>(text[pos]));
    if (length == 0) return std::string_view::npos;
    for (size_t i = 1; i < length && pos + i < text.size(); ++i) {
      if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return std::string_view::npos;
    }
    if (pos + length > limit) return pos;  // the cut falls inside this character
    pos += length;
  }
  return pos;
}

size_t Gb18030Cut(std::string_view text, size_t limit) {
  size_t pos = 0;
  while (pos < limit) {
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    size_t length = 1;
    if (lead >= 0x81 && lead <= 0xFE && pos + 1 < text.size()) {
      const unsigned char next = static_cast<unsigned char>(text[pos + 1]);
      length = next >= '0' && next <= '9' ? 4 : 2;
    }
    if (pos + length > limit) break;
    pos += length;
  }
  return pos;
}

}  // namespace

size_t CutAtCharBoundary(std::string_view text, size_t limit) {
  if (limit >= text.size()) return text.size();
  const size_t utf8 = Utf8Cut(text, limit);
  return utf8 != std::string_view::npos ? utf8 : Gb18030Cut(text, limit);
}
