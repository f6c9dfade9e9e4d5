#pragma once

#include <cstdarg>
#include <string>

// printf-style formatting into one shared 1024-byte buffer. Output beyond 1023
// bytes is cut on a character boundary (GB18030 or UTF-8), so a cut text still
// converts for display. Arguments may point into the buffer (the text is
// formatted aside, then copied in); the next call overwrites it, so use or copy
// the result at once. Main thread only.
char* FormatToBuffer(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same, returned as a copy.
std::string FormatToString(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same from an argument list, without touching the shared buffer.
std::string FormatToStringV(const char* format, va_list args);
