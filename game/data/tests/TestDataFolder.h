#pragma once

#include "gx/testing/TempFolder.h"

// The data folder (settings, downloaded packages) of the whole test program:
// its place is fixed for the process once the settings are first used, so
// every suite that needs it shares this one.
inline TempFolder& dataFolder() {
  static TempFolder folder;
  return folder;
}
