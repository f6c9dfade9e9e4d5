#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A read position in the bytes of an attack definition file: little-endian
// 32-bit values and fixed 256-byte names, each read only when the bytes are
// there. The first refused read names what was missing; later reads fail too.
class CAtFileCursor {
 public:
  CAtFileCursor(const unsigned char* data, size_t size) : m_pData(data), m_uSize(size) {}

  size_t Left() const { return m_uSize - m_uPos; }
  size_t Pos() const { return m_uPos; }
  bool Failed() const { return !m_Why.empty(); }
  // Why reading stopped; "" while every read succeeded.
  const std::string& Why() const { return m_Why; }

  bool Int(int32_t& value, const char* what);
  bool Float(float& value, const char* what);
  // 256 bytes into name; a name without its terminating zero is cut at 255.
  bool Name(char (&name)[256], const char* what);
  // Refuses (false) when count is negative or more than Left() / minBytes
  // records of at least minBytes each could follow.
  bool Count(int32_t count, size_t minBytes, const char* what);
  // Empties a name that must be a plain file name but is not, and counts it.
  void KeepPlainFileName(char (&name)[256]);
  int RefusedNames() const { return m_nRefusedNames; }

 private:
  bool Take(size_t bytes, const char* what);
  bool Fail(const std::string& why);

  const unsigned char* m_pData;
  size_t m_uSize;
  size_t m_uPos = 0;
  std::string m_Why;
  int m_nRefusedNames = 0;
};
