#pragma once

// Tagged values written by hand: each value is its tag and its bytes as the
// wire carries them, independent of the archive's own writer. Tests write
// golden bytes with it; the test servers write their replies with it.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace nettest {

class CTagged {
 public:
  using Bytes = std::vector<uint8_t>;

  CTagged& UChar(uint8_t v) { return Tag(1).Put(v); }
  CTagged& UShort(uint16_t v) { return Tag(3).Put(v & 0xFF).Put(v >> 8); }
  CTagged& Int(int32_t v) { return Groups(4, static_cast<uint32_t>(v)); }
  CTagged& ULong(uint32_t v) { return Groups(5, v); }
  CTagged& LongLong(int64_t v) { return Groups(6, static_cast<uint64_t>(v)); }
  CTagged& ULongLong(uint64_t v) { return Groups(7, v); }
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
  CTagged& Char(char v) { return Tag(11).Put(static_cast<uint8_t>(v)); }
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

}  // namespace nettest
