/*
 * Looks a relative path up in the bundle folder.
 */
#include "audio/AuUtilities.h"

#include "gx/platform/linux/GxPlatformFolders.h"

#include <filesystem>

namespace gxaudio {

std::string AuUtilities::fullPathFromRelativePath(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  std::string candidate = gx::gxBundleFolder();
  if (candidate.empty()) return path;
  if (candidate.back() != '/') candidate += '/';
  candidate += path;
  std::error_code error;
  // The error code overload does not throw, so a failed lookup returns the input path.
  return std::filesystem::is_regular_file(candidate, error) ? candidate : path;
}

}  // namespace gxaudio
