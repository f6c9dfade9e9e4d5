/*
 * Runs the SAX parser for the UI's XML readers and gives them helpers to look up attributes and
 * read numbers.
 */
#include "game/ui/UIXmlFile.h"

#include "gx/platform/GxSAXParser.h"

#include <climits>
#include <cstdlib>

bool ParseUIXmlFile(gx::GxSAXDelegator* reader, const std::string& fullPath) {
  gx::GxSAXParser parser;
  if (!parser.init("UTF-8")) return false;
  parser.setDelegator(reader);
  return parser.parse(fullPath.c_str());
}

std::map<std::string, std::string> CollectAttributes(const char** atts) {
  std::map<std::string, std::string> attributes;
  for (int i = 0; atts && atts[i]; i += 2) {
    // emplace leaves an existing key alone, which is what makes the first value count.
    attributes.emplace(atts[i], atts[i + 1] ? atts[i + 1] : "");
  }
  return attributes;
}

const std::string& AttributeOf(const std::map<std::string, std::string>& attributes, const std::string& name) {
  // Static, so the returned reference stays valid after the call.
  static const std::string kNone;
  const auto found = attributes.find(name);
  return found == attributes.end() ? kNone : found->second;
}

int ReadWholeNumber(const std::string& text) {
  const long value = std::strtol(text.c_str(), nullptr, 10);
  // "4000000000" gives 2147483647 where long has 64 bits; a 32-bit long is already limited by
  // strtol.
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}
