#pragma once

#include <charconv>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <system_error>
#include <type_traits>

// The words of the sample servers' text files: numbers in decimal, any bytes
// as "x" and two hexadecimal digits a byte (an empty text is "x" alone), so
// that every value stays on its line.

std::string HexWord(const std::string& text);
// False, the text unchanged, for a word that is not a HexWord.
bool ReadHexWord(std::istringstream& in, std::string& text);

// A whole word as a number of the value's type, within its range.
template <class T>
bool ReadNumber(std::istringstream& in, T& value) {
  std::string word;
  if (!(in >> word)) return false;
  // Unsigned types read their whole range (no sign), signed ones as long long.
  using Wide = std::conditional_t<std::is_unsigned_v<T>, unsigned long long, long long>;
  Wide number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc() || end != word.data() + word.size()) return false;
  if (number < static_cast<Wide>(std::numeric_limits<T>::min()) ||
      number > static_cast<Wide>(std::numeric_limits<T>::max()))
    return false;
  value = static_cast<T>(number);
  return true;
}

// Reads a text line by line: `line` gets each line's first word (its kind)
// and the stream of its other words, and reads them all. False at the first
// line it refuses or whose words it leaves unread.
bool ReadEachLine(const std::string& text, const std::function<bool(const std::string& kind, std::istringstream& in)>& line);

// Writes a whole new file beside the old ("<path>.new") and renames it over
// the old: a reader finds the old text or the new, never a part.
bool WriteWholeFile(const std::string& path, const std::string& text);
