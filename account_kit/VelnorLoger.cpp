/*
 * Formats a debug line and passes it to the engine's log, doing no formatting while the debug flag
 * is off.
 */
#include "account_kit/VelnorLoger.h"

#include <cstdarg>
#include <cstdio>

#include "account_kit/VelnorSdkConfig.h"
#include "gx/platform/GxLog.h"

void VelnorLoger::log(const char* format, ...) {
  if (!VelnorSdkConfig::defaultSdkConfig().debug) return;
  char line[4096];
  va_list args;
  va_start(args, format);
  // Text beyond 4095 characters is cut off.
  vsnprintf(line, sizeof line, format, args);
  va_end(args);
  gx::GxLog("%s", line);
}
