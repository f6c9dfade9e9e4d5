#include "audio/AuUtilities.h"

namespace gxaudio {

std::string AuUtilities::fullPathFromRelativePath(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  return path;
}

}  // namespace gxaudio
