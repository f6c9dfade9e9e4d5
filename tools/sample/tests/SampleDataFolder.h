#pragma once

#include "gx/testing/TempFolder.h"

// The data folder of the sample tests' program: the settings file keeps the
// path it first had for the whole process, so every test uses this one folder.
inline TempFolder& SampleDataFolder() {
  static TempFolder folder;
  return folder;
}
