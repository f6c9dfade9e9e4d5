/*
 * Appends bytes to a vector and reads them back through a separate position; Read and Skip refuse
 * to move it past the end.
 */
#include "game/net/MemoryBuffer.h"

#include <algorithm>
#include <cassert>
#include <cstring>

CMemoryBuffer::CMemoryBuffer(const void* data, unsigned long length) {
  if (data != nullptr && length > 0 && length <= kMaxCopyLength) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    m_Bytes.assign(bytes, bytes + length);
  }
}

bool CMemoryBuffer::Write(const void* data, uint32_t length) {
  assert(data != 0);
  assert(length > 0);
  const uint32_t needed = GetLength() + length;
  // With capacity 1024, needing 1500 bytes reserves 2048, and needing 5000 reserves 5120.
  if (needed > m_Bytes.capacity()) {
    // Whole kilobytes, at least doubling, so long writes stay linear.
    m_Bytes.reserve(std::max<size_t>(GetBufReserveSize(needed), m_Bytes.capacity() * 2));
  }
  const auto* bytes = static_cast<const uint8_t*>(data);
  m_Bytes.insert(m_Bytes.end(), bytes, bytes + length);
  return true;
}

bool CMemoryBuffer::Read(void* dataOut, uint32_t length) {
  assert(dataOut != 0);
  assert(length > 0);
  // Comparing with the remaining count avoids a sum that could overflow.
  if (length > GetRemain()) {
    return false;
  }
  std::memcpy(dataOut, m_Bytes.data() + m_ReadPos, length);
  m_ReadPos += length;
  return true;
}

bool CMemoryBuffer::Skip(uint32_t length) {
  if (length > GetRemain()) {
    return false;
  }
  m_ReadPos += length;
  return true;
}

void CMemoryBuffer::Clear() {
  m_Bytes.clear();
  // A stale position would exceed the zero length and make GetRemain wrap around.
  m_ReadPos = 0;
}
