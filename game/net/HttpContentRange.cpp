/*
 * Parses a Content-Range value strictly from left to right: the helpers advance one shared
 * position past what they accept, and a mismatch ends the parse with -1. For "bytes 100-199/200"
 * the result is 100.
 */
#include "game/net/HttpContentRange.h"

#include <cctype>

namespace {

// Reads a plain decimal number of at most 18 digits (no overflow) at `at`.
bool ReadNumber(std::string_view text, size_t& at, long long& number) {
  const size_t start = at;
  number = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - start < 18) {
    number = number * 10 + (text[at] - '0');
    ++at;
  }
  // Eighteen digits always fit a long long; a nineteenth fails the read instead of being left over
  // as separate text.
  const bool tooLong = at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
  return at > start && !tooLong;
}

bool Expect(std::string_view text, size_t& at, char c) {
  if (at < text.size() && text[at] == c) {
    ++at;
    return true;
  }
  return false;
}

void SkipSpaces(std::string_view text, size_t& at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
    ++at;
  }
}

}  // namespace

long long HttpContentRangeFirst(std::string_view value) {
  size_t at = 0;
  SkipSpaces(value, at);
  constexpr std::string_view unit = "bytes";
  for (char u : unit) {
    if (at >= value.size() || std::tolower(static_cast<unsigned char>(value[at])) != u) {
      return -1;
    }
    ++at;
  }
  if (at >= value.size() || value[at] != ' ') {
    return -1;
  }
  SkipSpaces(value, at);
  long long first = 0;
  long long last = 0;
  if (!ReadNumber(value, at, first) || !Expect(value, at, '-') || !ReadNumber(value, at, last) ||
      !Expect(value, at, '/') || last < first) {
    return -1;
  }
  long long total = 0;
  // Positions count from zero, so 0-99/100 passes and 0-99/99 does not; "*" skips the number
  // check.
  if (!Expect(value, at, '*') && (!ReadNumber(value, at, total) || total <= last)) {
    return -1;
  }
  SkipSpaces(value, at);
  // Anything but spaces or tabs after the total rejects the value.
  return at == value.size() ? first : -1;
}
