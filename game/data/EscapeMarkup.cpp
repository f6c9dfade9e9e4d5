/*
 * Copies a text byte by byte and swaps the brackets that would act as markup for full-width ones.
 * Scanning bytes works because UTF-8 never uses the codes of "[" or "]" inside a longer character.
 */
#include "game/data/EscapeMarkup.h"

#include "gx/text/GxTextMarkup.h"

namespace {

constexpr char kFullWidthOpen[] = "\xEF\xBC\xBB";   // ［
constexpr char kFullWidthClose[] = "\xEF\xBC\xBD";  // ］

}  // namespace

std::string EscapeMarkup(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  // A "[" made full-width waits for its "]", which turns with it.
  bool closing = false;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '[') {
      // Each new "[" replaces the earlier verdict, so a "]" follows the latest "[" before it.
      closing = gx::gxMayOpenTag(utf8, i);
      out += closing ? kFullWidthOpen : "[";
    } else if (c == ']' && closing) {
      out += kFullWidthClose;
      closing = false;
    } else {
      out += c;
    }
  }
  return out;
}
