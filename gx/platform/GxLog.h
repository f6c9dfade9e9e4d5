#pragma once

namespace gx {

// Writes "Gx: ", the printf-style formatted message (cut at 16383 characters)
// and a newline to standard output, and flushes it. Safe from any thread.
void GxLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace gx
