/*
 * Logs a failed record read, printing empty text for null names.
 */
#include "game/protocol/ReadMsg.h"

#include "gx/platform/GxLog.h"

void LogReadFailure(const char* name, const char* file, unsigned long line) {
  gx::GxLog("ReadFromSerializeBufferEx failed <%s> %s:%lu", name ? name : "", file ? file : "", line);
}
