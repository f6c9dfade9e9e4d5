/*
 * Formats printf-style text into a local buffer first and then cuts it on a character boundary.
 * Two functions pass the result through the shared buffer, while FormatToStringV builds its string
 * straight from the local one.
 */
#include "game/data/TextFormat.h"

#include "game/data/CharBoundary.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

char g_FormatBuffer[1024];

// Formats aside, with room for the whole character that a cut at 1023 bytes
// may split (at most four bytes); returns the kept length.
size_t FormatCut(char (&text)[sizeof g_FormatBuffer + 4], const char* format, va_list args) {
  constexpr size_t kLimit = sizeof g_FormatBuffer - 1;
  const int length = std::vsnprintf(text, sizeof text, format, args);
  // vsnprintf returns the length the whole text would have, so 2000 is brought down to the 1027
  // bytes really stored; a negative return, its error sign, gives an empty text.
  const size_t formatted = length > 0 ? std::min(static_cast<size_t>(length), sizeof text - 1) : 0;
  return CutAtCharBoundary(std::string_view(text, formatted), kLimit);
}

char* FormatInto(const char* format, va_list args) {
  char text[sizeof g_FormatBuffer + 4];
  const size_t kept = FormatCut(text, format, args);
  // The zeros left after the copied bytes terminate the text.
  std::memset(g_FormatBuffer, 0, sizeof g_FormatBuffer);
  std::memcpy(g_FormatBuffer, text, kept);
  return g_FormatBuffer;
}

}  // namespace

char* FormatToBuffer(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char* text = FormatInto(format, args);
  va_end(args);
  return text;
}

std::string FormatToString(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = FormatInto(format, args);
  va_end(args);
  return text;
}

std::string FormatToStringV(const char* format, va_list args) {
  char text[sizeof g_FormatBuffer + 4];
  return std::string(text, FormatCut(text, format, args));
}
