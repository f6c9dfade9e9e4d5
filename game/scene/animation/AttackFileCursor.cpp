/*
 * Reads fixed-size fields from a byte buffer, moving m_uPos on only after Take has found enough
 * bytes left. The first failure's reason is kept, and from then on the reads return false and
 * leave their targets alone, so a caller can make a run of reads and test once at the end.
 */
#include "game/scene/animation/AttackFileCursor.h"

#include "game/data/ResourceName.h"

#include <cstring>

bool CAtFileCursor::Fail(const std::string& why) {
  if (m_Why.empty()) m_Why = why;
  return false;
}

bool CAtFileCursor::Take(size_t bytes, const char* what) {
  if (Failed()) return false;
  if (bytes > Left())
    return Fail(std::string(what) + " cut short at byte " + std::to_string(m_uPos));
  return true;
}

bool CAtFileCursor::Int(int32_t& value, const char* what) {
  if (!Take(4, what)) return false;
  const unsigned char* p = m_pData + m_uPos;
  // Built byte by byte, lowest first, so the result does not depend on the machine's byte order:
  // 01 02 00 00 gives 513.
  value = static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                               static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
  m_uPos += 4;
  return true;
}

bool CAtFileCursor::Float(float& value, const char* what) {
  int32_t bits = 0;
  if (!Int(bits, what)) return false;
  std::memcpy(&value, &bits, sizeof value);
  return true;
}

bool CAtFileCursor::Name(char (&name)[256], const char* what) {
  if (!Take(sizeof name, what)) return false;
  std::memcpy(name, m_pData + m_uPos, sizeof name);
  // A name filling all 256 bytes loses its last one, so the text always ends inside the array.
  name[sizeof name - 1] = '\0';
  m_uPos += sizeof name;
  return true;
}

bool CAtFileCursor::Count(int32_t count, size_t minBytes, const char* what) {
  if (Failed()) return false;
  if (count < 0) return Fail(std::string("negative ") + what);
  // Dividing avoids a product that could overflow; minBytes must not be 0. With 100 bytes left and
  // 28 per record, 3 pass and 4 fail.
  if (static_cast<size_t>(count) > Left() / minBytes)
    return Fail(std::string(what) + " " + std::to_string(count) + " larger than the " +
                std::to_string(Left()) + " bytes left can hold");
  return true;
}

void CAtFileCursor::KeepPlainFileName(char (&name)[256]) {
  if (name[0] == '\0' || IsPlainFileName(name)) return;
  // A refused name is emptied and counted but does not fail the read.
  std::memset(name, 0, sizeof name);
  ++m_nRefusedNames;
}
