#pragma once

#include <string>

namespace gxaudio {

class AuUtilities {
 public:
  // An absolute path unchanged; otherwise the bundle's file of that relative
  // path, or the input when the bundle has none.
  static std::string fullPathFromRelativePath(const std::string& path);
};

}  // namespace gxaudio
