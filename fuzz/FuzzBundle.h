#pragma once

#include "gx/platform/linux/GxPlatformFolders.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

// A scratch resource folder of this process, "/tmp/orlyx-fuzz-<pid>-<name>/",
// made and set as the bundle folder; it is removed when the process exits.
// Called once, from the target's initialisation.
inline std::string MakeFuzzBundle(const std::string& name) {
  static std::string folder;
  folder = "/tmp/orlyx-fuzz-" + std::to_string(getpid()) + "-" + name + "/";
  std::filesystem::create_directories(folder);
  gx::gxSetBundleFolder(folder);
  std::atexit([] {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  });
  return folder;
}
