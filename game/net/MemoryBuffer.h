#pragma once

#include <cstdint>
#include <vector>

// Growable byte buffer under the archive: bytes are appended at the end and
// read from a read position that only moves forward.
class CMemoryBuffer {
 public:
  // Largest copy the data constructor takes (a longer length leaves the buffer empty).
  static constexpr unsigned long kMaxCopyLength = 5u * 1024 * 1024;

  CMemoryBuffer() = default;
  CMemoryBuffer(const void* data, unsigned long length);
  CMemoryBuffer(const CMemoryBuffer&) = default;
  CMemoryBuffer& operator=(const CMemoryBuffer&) = default;
  CMemoryBuffer(CMemoryBuffer&&) noexcept = default;
  CMemoryBuffer& operator=(CMemoryBuffer&&) noexcept = default;
  virtual ~CMemoryBuffer() = default;

  bool Write(const void* data, uint32_t length);
  // Copies `length` bytes out and advances; false, consuming nothing, when fewer remain.
  bool Read(void* dataOut, uint32_t length);
  // Advances over `length` bytes without copying; false when fewer remain.
  bool Skip(uint32_t length);
  // Reads again from the first byte.
  void Rewind() { m_ReadPos = 0; }

  // First byte, or null when the buffer is empty.
  const uint8_t* GetData() const { return m_Bytes.empty() ? nullptr : m_Bytes.data(); }
  uint32_t GetLength() const { return static_cast<uint32_t>(m_Bytes.size()); }
  uint32_t GetReadPos() const { return m_ReadPos; }
  // The first unread byte (GetRemain bytes follow).
  const uint8_t* GetReadData() const { return m_Bytes.data() + m_ReadPos; }
  uint32_t GetRemain() const { return GetLength() - m_ReadPos; }
  void Clear();

 private:
  std::vector<uint8_t> m_Bytes;
  uint32_t m_ReadPos = 0;
};

// The capacity reserved for n bytes: the next multiple of 1024 strictly above n.
constexpr uint32_t GetBufReserveSize(uint32_t n) { return (n / 1024 + 1) * 1024; }
