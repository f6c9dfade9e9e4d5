#pragma once

#include <cstdint>
#include <string>

// Small file queries of the voice services' platform side (the game does not
// use them).
class FileHelper {
 public:
  // The file's size in bytes; -1 when nothing is at the path.
  static int32_t getFileSize(const std::string& path);
  // Whether something (a file or a folder) is at the path.
  static bool fileExistsAtPath(const std::string& path);
};
