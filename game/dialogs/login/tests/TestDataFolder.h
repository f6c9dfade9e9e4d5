#pragma once

#include "gx/testing/TempFolder.h"

// The writable folder of the login tests' program: the settings file keeps
// the path it first had for the whole process, so every test uses this one
// folder and empties the settings for itself.
inline TempFolder& TestDataFolder() {
  static TempFolder folder;
  return folder;
}
