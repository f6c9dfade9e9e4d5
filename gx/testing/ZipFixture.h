#pragma once

#include <minizip/zip.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>
#include "gx/testing/FileBytes.h"

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// Writes a zip file holding the entries (name, bytes); method Z_DEFLATED or 0
// (stored). Returns the path.
inline std::string writeZip(const std::string& path, const ZipEntries& entries,
                            int method = Z_DEFLATED) {
  zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
  for (const auto& [name, bytes] : entries) {
    zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, method,
                        method ? Z_DEFAULT_COMPRESSION : 0);
    zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
    zipCloseFileInZip(zip);
  }
  zipClose(zip, nullptr);
  return path;
}

inline std::string readBytes(const std::string& path) {
  return FileBytes(path);
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Sets the uncompressed size recorded for every entry, in the local headers and
// the central directory alike.
inline void patchUncompressedSizes(const std::string& path, uint32_t size) {
  std::string bytes = readBytes(path);
  const auto put = [&](size_t at) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(size >> (8 * i));
  };
  for (size_t at = bytes.find("PK\x03\x04"); at != std::string::npos;
       at = bytes.find("PK\x03\x04", at + 4))
    put(at + 22);
  for (size_t at = bytes.find("PK\x01\x02"); at != std::string::npos;
       at = bytes.find("PK\x01\x02", at + 4))
    put(at + 24);
  writeBytes(path, bytes);
}

// Sets the compression method and general-purpose flags recorded for every
// entry, in the local headers and the central directory alike: a stored entry
// then claims to be, say, bzip2-compressed (method 12) or encrypted (flag 1).
inline void patchMethodAndFlags(const std::string& path, uint16_t method, uint16_t flags) {
  std::string bytes = readBytes(path);
  const auto put = [&](size_t at, uint16_t value) {
    bytes[at] = static_cast<char>(value);
    bytes[at + 1] = static_cast<char>(value >> 8);
  };
  for (size_t at = bytes.find("PK\x03\x04"); at != std::string::npos;
       at = bytes.find("PK\x03\x04", at + 4)) {
    put(at + 6, flags);
    put(at + 8, method);
  }
  for (size_t at = bytes.find("PK\x01\x02"); at != std::string::npos;
       at = bytes.find("PK\x01\x02", at + 4)) {
    put(at + 8, flags);
    put(at + 10, method);
  }
  writeBytes(path, bytes);
}

// Flips one byte of the first occurrence of `data` in the file (a stored
// entry's bytes), so its CRC no longer matches.
inline void corruptData(const std::string& path, const std::string& data) {
  std::string bytes = readBytes(path);
  bytes[bytes.find(data) + data.size() / 2] ^= 0x20;
  writeBytes(path, bytes);
}
