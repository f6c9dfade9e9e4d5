/*
 * Encodes and decodes single values on a CMemoryBuffer in a compact binary form. Each operator
 * counts its value and passes it to a worker: the narrow integers, bool and floating point go as
 * raw bytes, int and wider integers as 7-bit groups, strings as a length and their bytes. In
 * tagged mode a kind byte precedes the value and must match on reading. A Begin call must come
 * first, because the workers use the buffer pointer it sets. The first failed read sets a flag
 * that later reads check before they touch the buffer.
 */
#include "game/net/ArchiveNet.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

#include "game/net/MemoryBuffer.h"

static_assert(std::endian::native == std::endian::little,
              "raw archive values are copied as little-endian bytes");

namespace {
// A 64-bit number needs 10 groups; a string length is 32 bits, so 5.
constexpr int kMaxNumberGroups = 10;
constexpr int kMaxLengthGroups = 5;
}  // namespace

// Only a pointer to the buffer is kept, so the buffer must outlive the run up to EndWriting. The
// flag and the counter restart here, so one serializer can serve several runs.
bool CSerializer::BeginWriting(CMemoryBuffer& buffer, bool tagged) {
  m_state = eStateWriting;
  m_bTagged = tagged;
  m_bFailed = false;
  m_pBuffer = &buffer;
  m_count = 0;
  return true;
}

bool CSerializer::BeginReading(CMemoryBuffer& buffer, bool tagged) {
  m_state = eStateReading;
  m_bTagged = tagged;
  m_bFailed = false;
  m_pBuffer = &buffer;
  m_count = 0;
  return true;
}

bool CSerializer::EndWriting() {
  m_state = eStateIdle;
  m_pBuffer = nullptr;
  return true;
}

// The failure flag and the value count are left alone, so IsFailed and GetCount still describe the
// finished read until the next Begin.
bool CSerializer::EndReading() {
  m_state = eStateIdle;
  m_pBuffer = nullptr;
  return true;
}

uint32_t CSerializer::GetRemain() const { return m_pBuffer != nullptr ? m_pBuffer->GetRemain() : 0; }

// Returning false lets a worker set the flag and report the failure in one expression, as in
// `Read(...) || Fail()`.
bool CSerializer::Fail() {
  m_bFailed = true;
  return false;
}

bool CSerializer::CheckCount(uint64_t count, uint64_t cap) {
  if (!IsLoading()) {
    return true;
  }
  if (m_bFailed) {
    return false;
  }
  // A count of 1000 with 12 bytes left is refused here, before the caller loops over it.
  if (count > cap || count > GetRemain()) {
    return Fail();
  }
  return true;
}

// ---- workers ----

bool CSerializer::WriteTag(int tag) {
  assert((tag >= 0) && (tag <= 255));
  if (m_bTagged) {
    const auto byte = static_cast<uint8_t>(tag);
    return WriteBytes(&byte, 1);
  }
  return true;
}

bool CSerializer::ReadTag(int tag) {
  if (m_bFailed) {
    return false;
  }
  if (!m_bTagged) {
    return true;
  }
  if (m_pBuffer->GetRemain() == 0) {
    return Fail();
  }
  // The tag byte is consumed even when it does not match; the sticky flag then stops later reads
  // from continuing at that position.
  const uint8_t byte = *m_pBuffer->GetReadData();
  m_pBuffer->Skip(1);
  return byte == tag || Fail();
}

// The length must not be zero, which is why the string and block writers skip this call when they
// have no content.
bool CSerializer::WriteBytes(const void* buf, uint32_t len) {
  assert(buf != 0);
  assert(len > 0);
  assert(m_state == eStateWriting);
  return m_pBuffer->Write(buf, len);
}

bool CSerializer::ReadBytes(void* buf, uint32_t len) {
  assert(m_state == eStateReading);
  if (m_bFailed) {
    return false;
  }
  return m_pBuffer->Read(buf, len) || Fail();
}

void CSerializer::WriteGroups(uint64_t value, uint8_t tag) {
  // Room for the tag and the ten groups of a full 64-bit value (9 * 7 = 63 bits, plus one group
  // for the last bit).
  uint8_t bytes[1 + kMaxNumberGroups];
  uint32_t n = 0;
  if (m_bTagged) {
    bytes[n++] = tag;
  }
  // Low groups go first and the high bit marks the last one, not a continuation. 300 becomes 0x2C,
  // 0x82; zero still takes one byte, 0x80.
  for (;;) {
    const auto group = static_cast<uint8_t>(value & 0x7F);
    value >>= 7;
    if (value == 0) {
      bytes[n++] = group | 0x80;
      break;
    }
    bytes[n++] = group;
  }
  WriteBytes(bytes, n);
}

// Groups are OR-ed into `value`, so the caller must pass it in as 0. Running out of bytes, or
// finding no end mark within `maxBytes`, fails the read.
bool CSerializer::ReadGroups(uint64_t& value, int maxBytes) {
  if (m_bFailed) {
    return false;
  }
  const uint8_t* bytes = m_pBuffer->GetReadData();
  // Taking the smaller of the two limits keeps the loop inside the unread bytes.
  const int available = static_cast<int>(std::min<uint32_t>(m_pBuffer->GetRemain(), maxBytes));
  for (int i = 0; i < available; ++i) {
    value |= static_cast<uint64_t>(bytes[i] & 0x7F) << (7 * i);
    if (bytes[i] & 0x80) {
      m_pBuffer->Skip(static_cast<uint32_t>(i + 1));
      return true;
    }
  }
  m_pBuffer->Skip(static_cast<uint32_t>(available));
  return Fail();
}

template <class T>
bool CSerializer::WriteNumber(T value, uint8_t tag) {
  uint8_t bytes[1 + sizeof value];
  uint32_t n = 0;
  if (m_bTagged) {
    bytes[n++] = tag;
  }
  std::memcpy(bytes + n, &value, sizeof value);
  return WriteBytes(bytes, n + sizeof value);
}

template <class T>
bool CSerializer::ReadNumber(T& value, uint8_t tag) {
  if (!ReadTag(tag)) {
    return false;
  }
  // Reading into a local first leaves the caller's value untouched when the bytes run out.
  T read;
  if (!ReadBytes(&read, sizeof read)) {
    return false;
  }
  value = read;
  return true;
}

// The template bodies live in this source file, so other files can link only against the types
// listed here. A new raw type needs a line for writing and one for reading.
template bool CSerializer::WriteNumber(unsigned char, uint8_t);
template bool CSerializer::WriteNumber(char, uint8_t);
template bool CSerializer::WriteNumber(short, uint8_t);
template bool CSerializer::WriteNumber(unsigned short, uint8_t);
template bool CSerializer::WriteNumber(float, uint8_t);
template bool CSerializer::WriteNumber(double, uint8_t);
template bool CSerializer::ReadNumber(unsigned char&, uint8_t);
template bool CSerializer::ReadNumber(char&, uint8_t);
template bool CSerializer::ReadNumber(short&, uint8_t);
template bool CSerializer::ReadNumber(unsigned short&, uint8_t);
template bool CSerializer::ReadNumber(float&, uint8_t);
template bool CSerializer::ReadNumber(double&, uint8_t);

bool CSerializer::WriteNumber_ZIP32(uint32_t value, uint8_t tag) {
  WriteGroups(value, tag);
  return true;
}

bool CSerializer::ReadNumber_ZIP32(uint32_t& value, uint8_t tag) {
  if (!ReadTag(tag)) {
    return false;
  }
  uint64_t groups = 0;
  const bool ok = ReadGroups(groups, kMaxNumberGroups);
  value = static_cast<uint32_t>(groups);
  return ok;
}

bool CSerializer::WriteNumber_ZIP64(uint64_t value, uint8_t tag) {
  WriteGroups(value, tag);
  return true;
}

bool CSerializer::ReadNumber_ZIP64(uint64_t& value, uint8_t tag) {
  if (!ReadTag(tag)) {
    return false;
  }
  value = 0;
  return ReadGroups(value, kMaxNumberGroups);
}

bool CSerializer::WriteLength(uint32_t n) {
  WriteGroups(n, eTagLength);
  return true;
}

// Tagged mode gives the length its own tag, so ReadString checks two tags before the characters.
bool CSerializer::ReadLength(uint32_t& n) {
  if (!ReadTag(eTagLength)) {
    return false;
  }
  uint64_t groups = 0;
  const bool ok = ReadGroups(groups, kMaxLengthGroups);
  n = static_cast<uint32_t>(groups);
  return ok;
}

// In tagged mode "hi" goes out as 13, 30, 0x82, 'h', 'i'; untagged as 0x82, 'h', 'i'. An empty
// string ends after its length.
bool CSerializer::WriteString(const std::string& s) {
  WriteTag(eTagString);
  WriteLength(static_cast<uint32_t>(s.size()));
  if (!s.empty()) {
    WriteBytes(s.data(), static_cast<uint32_t>(s.size()));
  }
  return true;
}

bool CSerializer::ReadString(std::string& s) {
  // Clearing first means a bad tag or a refused length leaves an empty string, not the old text.
  s.clear();
  uint32_t length = 0;
  if (!ReadTag(eTagString) || !ReadLength(length)) {
    return false;
  }
  if (length == 0) {
    return true;
  }
  // Refuse before allocating: the length comes from outside.
  if (length > GetRemain()) {
    return Fail();
  }
  s.resize(length);
  return ReadBytes(s.data(), length);
}

// The length is not written, so the reader must pass the same `len` or every following value is
// read from the wrong position.
bool CSerializer::WriteBlock(const void* buf, uint32_t len) {
  WriteTag(eTagBlock);
  if (len > 0) {
    WriteBytes(buf, len);
  }
  return true;
}

bool CSerializer::ReadBlock(void* buf, uint32_t len) {
  if (!ReadTag(eTagBlock)) {
    return false;
  }
  return len == 0 || ReadBytes(buf, len);
}

bool CSerializer::ReadBlock(CMemoryBuffer& out, uint32_t len) {
  if (!ReadTag(eTagBlock)) {
    return false;
  }
  // The bytes are copied straight from the read position, so the length has to be checked before
  // `out` is touched.
  if (len > m_pBuffer->GetRemain()) {
    return Fail();
  }
  if (len > 0) {
    out.Write(m_pBuffer->GetReadData(), len);
    m_pBuffer->Skip(len);
  }
  return true;
}

bool CSerializer::SkipBlock(uint32_t len) {
  if (!ReadTag(eTagBlock)) {
    return false;
  }
  return m_pBuffer->Skip(len) || Fail();
}

// ---- operators: each counts one value whatever the outcome ----

CSerializer& CSerializer::operator<<(unsigned char v) {
  ++m_count;
  WriteNumber(v, eTagUChar);
  return *this;
}

CSerializer& CSerializer::operator<<(char v) {
  ++m_count;
  WriteNumber(v, eTagChar);
  return *this;
}

CSerializer& CSerializer::operator<<(short v) {
  ++m_count;
  WriteNumber(v, eTagShort);
  return *this;
}

CSerializer& CSerializer::operator<<(unsigned short v) {
  ++m_count;
  WriteNumber(v, eTagUShort);
  return *this;
}

// A negative int becomes a large unsigned pattern and takes the full five groups: -1 is 0x7F four
// times, then 0x8F.
CSerializer& CSerializer::operator<<(int v) {
  ++m_count;
  WriteNumber_ZIP32(static_cast<uint32_t>(v), eTagInt);
  return *this;
}

CSerializer& CSerializer::operator<<(unsigned int v) {
  ++m_count;
  WriteNumber_ZIP32(v, eTagULong);
  return *this;
}

CSerializer& CSerializer::operator<<(long long v) {
  ++m_count;
  WriteNumber_ZIP64(static_cast<uint64_t>(v), eTagLongLong);
  return *this;
}

CSerializer& CSerializer::operator<<(unsigned long long v) {
  ++m_count;
  WriteNumber_ZIP64(v, eTagULongLong);
  return *this;
}

CSerializer& CSerializer::operator<<(float v) {
  ++m_count;
  WriteNumber(v, eTagFloat);
  return *this;
}

CSerializer& CSerializer::operator<<(double v) {
  ++m_count;
  WriteNumber(v, eTagDouble);
  return *this;
}

CSerializer& CSerializer::operator<<(bool v) {
  ++m_count;
  WriteNumber(static_cast<unsigned char>(v ? 1 : 0), eTagBool);
  return *this;
}

CSerializer& CSerializer::operator<<(const std::string& v) {
  ++m_count;
  WriteString(v);
  return *this;
}

CSerializer& CSerializer::operator>>(unsigned char& v) {
  ++m_count;
  ReadNumber(v, eTagUChar);
  return *this;
}

CSerializer& CSerializer::operator>>(char& v) {
  ++m_count;
  ReadNumber(v, eTagChar);
  return *this;
}

CSerializer& CSerializer::operator>>(short& v) {
  ++m_count;
  ReadNumber(v, eTagShort);
  return *this;
}

CSerializer& CSerializer::operator>>(unsigned short& v) {
  ++m_count;
  ReadNumber(v, eTagUShort);
  return *this;
}

CSerializer& CSerializer::operator>>(int& v) {
  ++m_count;
  // The pattern starts at 0, so a tag mismatch gives the caller 0 instead of the old value.
  uint32_t pattern = 0;
  ReadNumber_ZIP32(pattern, eTagInt);
  v = static_cast<int>(pattern);
  return *this;
}

CSerializer& CSerializer::operator>>(unsigned int& v) {
  ++m_count;
  ReadNumber_ZIP32(v, eTagULong);
  return *this;
}

CSerializer& CSerializer::operator>>(long long& v) {
  ++m_count;
  uint64_t pattern = 0;
  ReadNumber_ZIP64(pattern, eTagLongLong);
  v = static_cast<long long>(pattern);
  return *this;
}

CSerializer& CSerializer::operator>>(unsigned long long& v) {
  ++m_count;
  // uint64_t may be a different type from unsigned long long, so the value passes through a local.
  // It starts as `v` so that a failed tag check writes back the old value.
  uint64_t value = v;
  ReadNumber_ZIP64(value, eTagULongLong);
  v = value;
  return *this;
}

CSerializer& CSerializer::operator>>(float& v) {
  ++m_count;
  ReadNumber(v, eTagFloat);
  return *this;
}

CSerializer& CSerializer::operator>>(double& v) {
  ++m_count;
  ReadNumber(v, eTagDouble);
  return *this;
}

CSerializer& CSerializer::operator>>(bool& v) {
  ++m_count;
  unsigned char byte = 0;
  ReadNumber(byte, eTagBool);
  // Only the byte 1 reads as true; other bytes, and the 0 left by a failed read, give false.
  v = byte == 1;
  return *this;
}

CSerializer& CSerializer::operator>>(std::string& v) {
  ++m_count;
  ReadString(v);
  return *this;
}
