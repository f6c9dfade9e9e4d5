#include "game/data/TextFormat.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

char g_FormatBuffer[1024];

char* FormatInto(const char* format, va_list args) {
  std::memset(g_FormatBuffer, 0, sizeof g_FormatBuffer);
  std::vsnprintf(g_FormatBuffer, sizeof g_FormatBuffer, format, args);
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
