/*
 * Encodes bytes as hexadecimal words, walks a text line by line and replaces files whole. The
 * callers' line readers run inside ReadEachLine, which adds the check that no word is left over.
 */
#include "tools/sample/servers/SampleFileWords.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // Lower case only, as HexWord writes it: "x4A" is refused.
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> TextOfHexWord(const std::string& word) {
  // The x plus pairs of digits makes a valid length odd; "x" alone passes and gives an empty text.
  if (word.empty() || word[0] != 'x' || word.size() % 2 == 0) return std::nullopt;
  std::string text;
  for (size_t i = 1; i < word.size(); i += 2) {
    const int high = HexDigit(word[i]);
    const int low = HexDigit(word[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // For "x41" this is 4 << 4 | 1 = 65, the letter A.
    text += static_cast<char>(high << 4 | low);
  }
  return text;
}

}  // namespace

std::string HexWord(const std::string& text) {
  std::string word = "x";
  for (const char c : text) {
    // Where char is signed, a byte such as 0xE9 would be negative and its shifted value would
    // index outside the digits.
    const auto byte = static_cast<unsigned char>(c);
    word += kHexDigits[byte >> 4];
    word += kHexDigits[byte & 15];
  }
  return word;
}

bool ReadHexWord(std::istringstream& in, std::string& text) {
  std::string word;
  if (!(in >> word)) return false;
  std::optional<std::string> read = TextOfHexWord(word);
  if (!read) return false;
  text = std::move(*read);
  return true;
}

bool ReadEachLine(const std::string& text,
                  const std::function<bool(const std::string& kind, std::istringstream& in)>& line) {
  std::istringstream lines(text);
  for (std::string read; std::getline(lines, read);) {
    std::istringstream in(read);
    std::string kind;
    std::string rest;
    in >> kind;
    if (!line(kind, in) || in >> rest) return false;
  }
  return true;
}

bool WriteWholeFile(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing shows a failed write while the old file is still in place; the block then closes
    // the stream before the rename.
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}
