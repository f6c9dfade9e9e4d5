#pragma once

// Golden bytes written by hand: each value is its tag and its bytes as the
// wire carries them, independent of the archive's own writer.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/RecordBytes.h"

namespace prototest {

using Bytes = std::vector<uint8_t>;

class CTagged {
 public:
  CTagged& UChar(uint8_t v) { return Tag(1).Put(v); }
  CTagged& UShort(uint16_t v) { return Tag(3).Put(v & 0xFF).Put(v >> 8); }
  CTagged& Int(int32_t v) { return Groups(4, static_cast<uint32_t>(v)); }
  CTagged& ULong(uint32_t v) { return Groups(5, v); }
  CTagged& LongLong(int64_t v) { return Groups(6, static_cast<uint64_t>(v)); }
  CTagged& Float(float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    return Tag(8).LittleEndian(bits, 4);
  }
  CTagged& Double(double v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, 8);
    return Tag(9).LittleEndian(bits, 8);
  }
  CTagged& Bool(bool v) { return Tag(10).Put(v ? 1 : 0); }
  CTagged& Str(const std::string& s) {
    Tag(13);
    Groups(30, s.size());
    return Raw(s.data(), s.size());
  }
  CTagged& Block(const Bytes& b) { return Tag(16).Raw(b.data(), b.size()); }
  CTagged& Add(const Bytes& b) { return Raw(b.data(), b.size()); }
  Bytes Get() const { return m_Bytes; }
  operator Bytes() const { return m_Bytes; }

 private:
  CTagged& Tag(uint8_t t) { return Put(t); }
  CTagged& Put(uint32_t byte) {
    m_Bytes.push_back(static_cast<uint8_t>(byte));
    return *this;
  }
  CTagged& Raw(const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    m_Bytes.insert(m_Bytes.end(), b, b + n);
    return *this;
  }
  CTagged& LittleEndian(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) {
      Put((v >> (8 * i)) & 0xFF);
    }
    return *this;
  }
  CTagged& Groups(uint8_t tag, uint64_t v) {
    Tag(tag);
    while (v >= 0x80) {
      Put(v & 0x7F);
      v >>= 7;
    }
    return Put(v | 0x80);
  }

  Bytes m_Bytes;
};

template <class T>
Bytes Write(T& record) {
  CMemoryBuffer buffer = WriteRecord(record);
  return Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
}

// Reads `bytes` into `record` with a fresh archive; true when the read did not fail.
template <class T>
bool Read(const Bytes& bytes, T& record) {
  CMemoryBuffer buffer(bytes.data(), bytes.size());
  CSerializer ar;
  ar.BeginReading(buffer, true);
  record.Serialize(ar);
  return !ar.IsFailed();
}

// Reading the golden bytes succeeds, and writing the record gives them back.
template <class T>
void ExpectGolden(T& record, const Bytes& golden) {
  EXPECT_EQ(Write(record), golden);
  T read;
  ASSERT_TRUE(Read(golden, read));
  EXPECT_EQ(Write(read), golden);
}

}  // namespace prototest
