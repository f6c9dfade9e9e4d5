/*
 * Decides which file names may be opened, builds their full paths and makes names fit for the log.
 * ResourcePathInFolder tests the name before joining it to the folder, which must already end with
 * its separator.
 */
#include "game/data/ResourceName.h"

#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxLog.h"

#include <algorithm>

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would count
    // as control bytes.
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
  });
}

bool IsPlainRelativePath(std::string_view path) {
  while (true) {
    const size_t slash = path.find('/');
    // An empty piece fails the test, so "/a", "a//b" and "a/" are all refused.
    if (!IsPlainFileName(path.substr(0, slash))) return false;
    if (slash == std::string_view::npos) return true;
    path.remove_prefix(slash + 1);
  }
}

std::string ResourcePathInFolder(std::string_view folder, std::string_view name) {
  const std::string folderText(folder);
  if (!IsPlainFileName(name)) {
    gx::GxLog("%s: \"%s\" is not a plain file name, not opened", folderText.c_str(),
              LoggableName(name).c_str());
    return {};
  }
  const std::string relative = folderText + std::string(name);
  return gx::GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(relative.c_str());
}

std::string LoggableName(std::string_view name) {
  std::string shown(name.substr(0, 64));
  for (char& c : shown) {
    // A byte from 0x80 up is caught by either test, depending on whether char is signed.
    if (c < 0x20 || c > 0x7e) c = '?';
  }
  return shown;
}
