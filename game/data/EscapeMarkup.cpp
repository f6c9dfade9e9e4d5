#include "game/data/EscapeMarkup.h"

std::string EscapeMarkup(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (const char c : utf8) {
    if (c == '[') {
      out += "［";
    } else {
      out += c;
    }
  }
  return out;
}
