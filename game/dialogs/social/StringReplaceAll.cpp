/*
 * Edits the string in place; the early return matters because find matches an empty text at every
 * position, so the loop would never end.
 */
#include "game/dialogs/social/StringReplaceAll.h"

void StringReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}
