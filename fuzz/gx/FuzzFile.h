#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// A scratch file of this process for readers that take a path; removed at exit.
inline const std::string& fuzzFilePath(const char* suffix) {
  static const std::string path = [suffix] {
    std::string p = "/tmp/orlyx-fuzz-" + std::to_string(getpid()) + suffix;
    static std::string removeAtExit;
    removeAtExit = p;
    std::atexit([] { std::remove(removeAtExit.c_str()); });
    return p;
  }();
  return path;
}

inline const std::string& writeFuzzFile(const char* suffix, const unsigned char* data, size_t size) {
  const std::string& path = fuzzFilePath(suffix);
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  return path;
}
