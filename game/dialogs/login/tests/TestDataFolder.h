#pragma once

#include "gx/testing/TempFolder.h"

// The writable folder of the login tests' program: every test uses this one
// folder and empties the settings for itself.
inline TempFolder& TestDataFolder() {
  static TempFolder folder;
  return folder;
}
