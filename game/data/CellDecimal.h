#pragma once

#include <cstdint>

// Decimal integers of table cells as the C library's atoi and strtoul read
// them on a 32-bit platform: leading white space skipped, a sign accepted,
// reading stops at the first byte that is not a digit, no digits read 0.
// Inline, as the typed readers of every row call them column by column.

// The white space that C's number readers skip.
inline bool IsCellSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The sign and the magnitude of the leading number.
struct SCellDecimal {
  bool m_bNegative = false;
  uint64_t m_nMagnitude = 0;
};

inline SCellDecimal ReadCellDecimal(const char* text) {
  while (IsCellSpace(*text)) ++text;
  SCellDecimal number;
  if (*text == '+' || *text == '-') number.m_bNegative = *text++ == '-';
  for (; *text >= '0' && *text <= '9'; ++text) {
    // Past 2^40 the value is beyond every 32-bit limit: it stops growing there.
    if (number.m_nMagnitude < (uint64_t{1} << 40)) number.m_nMagnitude = number.m_nMagnitude * 10 + (*text - '0');
  }
  return number;
}

// Too large a number gives the type's limit.
inline int32_t CellToInt32(const char* text) {
  const SCellDecimal number = ReadCellDecimal(text);
  if (number.m_bNegative) {
    return number.m_nMagnitude >= 0x80000000u ? INT32_MIN : -static_cast<int32_t>(number.m_nMagnitude);
  }
  return number.m_nMagnitude > INT32_MAX ? INT32_MAX : static_cast<int32_t>(number.m_nMagnitude);
}

// A minus sign negates modulo 2^32; a magnitude beyond 32 bits gives all bits set.
inline uint32_t CellToUInt32(const char* text) {
  const SCellDecimal number = ReadCellDecimal(text);
  if (number.m_nMagnitude > UINT32_MAX) return UINT32_MAX;
  const uint32_t magnitude = static_cast<uint32_t>(number.m_nMagnitude);
  return number.m_bNegative ? 0u - magnitude : magnitude;
}
