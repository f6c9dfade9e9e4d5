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
  // The line is written whole under the stream's lock, so lines from
  // different threads never mix, and flushed at once, so a reader at the
  // other end of a pipe sees it while the program runs and none is lost
  // when the program is killed.
  flockfile(stdout);
  std::fputs("Gx: ", stdout);
  std::fputs(line, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  funlockfile(stdout);
}

}  // namespace gx
