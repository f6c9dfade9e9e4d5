#pragma once

// Archive bytes written by hand for the record tests, independently of the
// archive's own writer, and the record round trips through the templates.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/net/RecordBytes.h"
#include "game/protocol/ReadMsg.h"

namespace wire {

using Bytes = std::vector<uint8_t>;

// Tag and 7-bit groups, least significant first; bit 7 marks the last byte.
inline Bytes Groups(uint8_t tag, uint64_t value) {
  Bytes out{tag};
  do {
    uint8_t group = value & 0x7F;
    value >>= 7;
    out.push_back(value == 0 ? (group | 0x80) : group);
  } while (value != 0);
  return out;
}

inline Bytes U8(uint8_t v) { return {1, v}; }
inline Bytes U16(uint16_t v) { return {3, static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }
inline Bytes I32(int v) { return Groups(4, static_cast<uint32_t>(v)); }
inline Bytes U32(uint32_t v) { return Groups(5, v); }
inline Bytes U64(uint64_t v) { return Groups(7, v); }
inline Bytes I64(long long v) { return Groups(6, static_cast<uint64_t>(v)); }
inline Bytes Bool(bool v) { return {10, static_cast<uint8_t>(v ? 1 : 0)}; }
inline Bytes F32(float v) {
  Bytes out{8, 0, 0, 0, 0};
  std::memcpy(out.data() + 1, &v, 4);
  return out;
}
inline Bytes F64(double v) {
  Bytes out(9, 0);
  out[0] = 9;
  std::memcpy(out.data() + 1, &v, 8);
  return out;
}
inline Bytes Str(const std::string& s) {
  Bytes out{13};
  const Bytes length = Groups(30, s.size());
  out.insert(out.end(), length.begin(), length.end());
  out.insert(out.end(), s.begin(), s.end());
  return out;
}
inline Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) {
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}
inline Bytes Repeat(const Bytes& part, int times) {
  Bytes out;
  for (int i = 0; i < times; ++i) {
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// Values of the kinds spelled by `kinds` (B uchar, S ushort, I int, L ulong,
// F float, T string), numbered from `first` on so that every value differs.
inline Bytes Pattern(const std::string& kinds, uint32_t first = 1) {
  Bytes out;
  uint32_t n = first;
  for (char kind : kinds) {
    switch (kind) {
      case 'B':
        out = Cat({out, U8(static_cast<uint8_t>(n))});
        break;
      case 'S':
        out = Cat({out, U16(static_cast<uint16_t>(n * 257))});
        break;
      case 'I':
        out = Cat({out, I32(-static_cast<int>(n))});
        break;
      case 'L':
        out = Cat({out, U32(n * 1000)});
        break;
      case 'F':
        out = Cat({out, F32(static_cast<float>(n) + 0.5f)});
        break;
      case 'T':
        out = Cat({out, Str("t" + std::to_string(n))});
        break;
      default:
        ADD_FAILURE() << "unknown kind " << kind;
    }
    ++n;
  }
  return out;
}

template <class T>
Bytes Write(T& record) {
  const CMemoryBuffer buffer = WriteRecord(record);
  return Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
}

template <class T>
bool Read(T& record, const Bytes& bytes) {
  return ReadFromSerializeBufferEx(record, bytes.data(), bytes.size(), "test", __FILE__, __LINE__);
}

// Reads `bytes` through the read template into a fresh record and expects it
// to write the same bytes again.
template <class T>
T ReadsBackTheSame(const Bytes& bytes) {
  T record;
  EXPECT_TRUE(Read(record, bytes));
  EXPECT_EQ(Write(record), bytes);
  return record;
}

}  // namespace wire
