#pragma once

#include <fstream>
#include <sstream>
#include <string>

// A file's bytes; empty when it cannot be read. The stream buffer copies them
// in blocks: a character iterator would cost calls for every byte in the
// tests' unoptimised builds (seconds for the sample tree's files).
inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  if (in) bytes << in.rdbuf();
  return bytes.str();
}
