#include "game/data/TextFormat.h"

#include "game/data/CharBoundary.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

char g_FormatBuffer[1024];

char* FormatInto(const char* format, va_list args) {
  // Formatted aside, with room for the whole character that a cut at 1023
  // bytes may split (at most four bytes).
  constexpr size_t kLimit = sizeof g_FormatBuffer - 1;
  char text[kLimit + 5];
  const int length = std::vsnprintf(text, sizeof text, format, args);
  const size_t formatted = length > 0 ? std::min(static_cast<size_t>(length), sizeof text - 1) : 0;
  const size_t kept = CutAtCharBoundary(std::string_view(text, formatted), kLimit);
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
