#pragma once

#include <string>

// printf-style formatting into one shared 1024-byte buffer (output beyond 1023
// bytes is cut). The next call overwrites the buffer, so use or copy the text
// at once, and never pass a pointer into the buffer as an argument. Main
// thread only.
char* FormatToBuffer(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same, returned as a copy.
std::string FormatToString(const char* format, ...) __attribute__((format(printf, 1, 2)));
