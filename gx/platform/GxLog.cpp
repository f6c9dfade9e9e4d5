#include "gx/platform/GxLog.h"

#include <cstdarg>
#include <cstdio>

namespace gx {

void GxLog(const char* format, ...) {
  char line[16384];
  va_list args;
  va_start(args, format);
  vsnprintf(line, sizeof line, format, args);
  va_end(args);
  // One call per line keeps lines from different threads whole.
  std::printf("Gx: %s\n", line);
}

}  // namespace gx
