#pragma once

#include <cstdint>
#include <cstring>
#include <string>

// Bytes of the binary resource files (index and effect files) for fixtures.

// 32-bit little-endian bytes.
inline std::string Int32Bytes(int32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
  return bytes;
}

inline std::string FloatBytes(float value) {
  int32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return Int32Bytes(bits);
}

// One ".hash" record: the id, then the name NUL-padded to 256 bytes (a longer
// name is cut to 256 bytes, without terminator).
inline std::string IndexRecord(int32_t id, const std::string& name) {
  std::string padded = name.substr(0, 256);
  padded.resize(256, '\0');
  return Int32Bytes(id) + padded;
}

inline std::string IndexFile(int32_t count, const std::string& records) {
  return Int32Bytes(count) + records;
}
