#include "game/data/CExcelTextTable.h"

#include "game/data/CharBoundary.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the cell scan reads words little-endian");

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The leading decimal number of text as strtoul reads it: white space, a sign,
// digits.
struct SDecimal {
  bool m_bNegative = false;
  uint64_t m_nMagnitude = 0;
};

SDecimal ReadDecimal(const char* text) {
  while (IsSpace(*text)) ++text;
  SDecimal number;
  if (*text == '+' || *text == '-') number.m_bNegative = *text++ == '-';
  for (; *text >= '0' && *text <= '9'; ++text) {
    // Past 2^40 the value is beyond every 32-bit limit: it stops growing there.
    if (number.m_nMagnitude < (uint64_t{1} << 40)) number.m_nMagnitude = number.m_nMagnitude * 10 + (*text - '0');
  }
  return number;
}

int32_t ToInt32(const char* text) {
  const SDecimal number = ReadDecimal(text);
  if (number.m_bNegative) {
    return number.m_nMagnitude >= 0x80000000u ? INT32_MIN : -static_cast<int32_t>(number.m_nMagnitude);
  }
  return number.m_nMagnitude > INT32_MAX ? INT32_MAX : static_cast<int32_t>(number.m_nMagnitude);
}

// A minus sign negates modulo 2^32; a magnitude beyond 32 bits gives all bits set.
uint32_t ToUInt32(const char* text) {
  const SDecimal number = ReadDecimal(text);
  if (number.m_nMagnitude > UINT32_MAX) return UINT32_MAX;
  const uint32_t magnitude = static_cast<uint32_t>(number.m_nMagnitude);
  return number.m_bNegative ? 0u - magnitude : magnitude;
}

// A plain decimal "digits[.digits]" without exponent, of at most 15
// significant digits and 22 decimals, as strtod reads it: the digits and the
// power of ten are exact doubles, so one division rounds exactly as strtod
// does. False, value untouched, for every other text.
bool ReadShortDecimal(const char* digits, bool negative, double* value) {
  constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  uint64_t mantissa = 0;
  int significant = 0;
  int decimals = 0;
  const char* p = digits;
  for (; *p >= '0' && *p <= '9'; ++p) {
    mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
    significant += mantissa != 0;
  }
  const bool whole = p != digits;
  if (*p == '.') {
    for (++p; *p >= '0' && *p <= '9'; ++p, ++decimals) {
      mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
      significant += mantissa != 0;
    }
  }
  if ((!whole && decimals == 0) || *p == 'e' || *p == 'E' || significant > 15 || decimals > 22) return false;
  const double magnitude = static_cast<double>(mantissa) / kPowersOfTen[decimals];
  *value = negative ? -magnitude : magnitude;
  return true;
}

// atof's value as a float. Decimal numbers (the tables' own) are read exactly
// as strtod rounds them, short ones directly, others through from_chars;
// hexadecimal numbers, infinities, NaNs and values beyond the double range
// take atof itself.
float ToFloat(const char* text) {
  const char* p = text;
  while (IsSpace(*p)) ++p;
  if (*p == '+' && p[1] != '+' && p[1] != '-') ++p;  // from_chars takes no plus sign
  const char* digits = p + (*p == '-');
  const bool decimal = (*digits >= '0' && *digits <= '9') || *digits == '.';
  if (!decimal || (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))) {
    return static_cast<float>(std::atof(text));
  }
  if (double value = 0; ReadShortDecimal(digits, *p == '-', &value)) return static_cast<float>(value);
  double value = 0;
  const auto [end, error] = std::from_chars(p, p + std::strlen(p), value);
  if (error == std::errc::invalid_argument) return 0.0f;
  if (error != std::errc()) return static_cast<float>(std::atof(text));
  return static_cast<float>(value);
}

// 0x80 in each byte of word that is TAB, LF or CR, and 0 in every other byte.
// Exact per byte: the sums never carry into the next byte.
uint64_t DelimiterMask(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  const auto zeroBytes = [](uint64_t x) { return ~(((x & kLow7) + kLow7) | x | kLow7); };
  return zeroBytes(word ^ (kOnes * '\t')) | zeroBytes(word ^ (kOnes * '\n')) | zeroBytes(word ^ (kOnes * '\r'));
}

template <class T, class Convert>
void ReadCell(const char* cell, T* out, T defaultValue, Convert convert) {
  *out = *cell ? static_cast<T>(convert(cell)) : defaultValue;
}

}  // namespace

CExcelTextTable::CExcelTextTable(int lineHint, int cellHint)
    : m_nInitLines(std::max(lineHint, 1)), m_nInitCols(std::max(cellHint, 1)), m_Text(1, '\0') {}

CExcelTextTable::~CExcelTextTable() { Clear(); }

void CExcelTextTable::Clear() {
  m_Lines.clear();
  m_CellOffsets.clear();
  m_Text.assign(1, '\0');
  m_nMaxLn = 0;
  m_nMaxCol = 0;
}

bool CExcelTextTable::Parse(std::string_view text, int firstLine, int lastLine) {
  if (firstLine >= 1 && lastLine >= 0 && lastLine < firstLine) return false;
  if (text.size() >= UINT32_MAX - m_Text.size()) return false;  // beyond the cell offsets
  int line = m_nMaxLn;
  int column = 0;
  int endedLines = 0;
  int skip = firstLine;  // below 1: nothing to skip
  bool comment = false;

  // The text is copied once; each cell is cut out of the copy in place: its
  // LF bytes are squeezed out and its delimiter becomes its terminating zero.
  const size_t base = m_Text.size();
  m_Text.reserve(base + text.size() + 1);
  m_Text.append(text);
  m_Text.push_back('\0');
  char* const bytes = m_Text.data();
  const size_t end = m_Text.size() - 1;

  // Cuts the cell [start, stop) out of the copy; returns where its text starts
  // and its length.
  const auto cutCell = [bytes](size_t start, size_t stop, bool hasLf) {
    if (hasLf) stop = std::remove(bytes + start, bytes + stop, '\n') - bytes;
    if (stop - start > kMaxCellBytes) {
      stop = start + CutAtCharBoundary(std::string_view(bytes + start, stop - start), kMaxCellBytes);
    }
    bytes[stop] = '\0';
    return std::pair(start, stop - start);
  };
  const auto closeCell = [&](size_t start) {
    if (skip >= 1) return;
    if (column == 0 && bytes[start] == '#') {
      comment = true;
    } else if (!comment) {
      // Cells after the first of a line end the cell list: appended in place.
      SLine* cells = column > 0 ? &m_Lines[line] : nullptr;
      if (cells && cells->m_nCount == static_cast<uint32_t>(column) &&
          cells->m_nFirst + cells->m_nCount == m_CellOffsets.size()) {
        m_CellOffsets.push_back(static_cast<uint32_t>(start));
        ++cells->m_nCount;
        m_nMaxCol = std::max(m_nMaxCol, column + 1);
      } else {
        StoreCell(line, column, static_cast<uint32_t>(start));
      }
    }
  };

  // The delimiters (TAB, CR, LF) are found a word at a time as a bit mask,
  // and the cells are walked from bit to bit: how long a cell is decides no
  // branch of the scan.
  size_t start = base;  // where the open cell begins
  bool hasLf = false;
  bool stopped = false;
  for (size_t word = base; word < end && !stopped; word += 8) {
    uint64_t bits = 0;
    std::memcpy(&bits, bytes + word, std::min<size_t>(8, end - word));  // zeros past the end
    for (uint64_t found = DelimiterMask(bits); found; found &= found - 1) {
      const size_t stop = word + std::countr_zero(found) / 8;
      const char delimiter = bytes[stop];
      if (delimiter == '\n') {
        hasLf = true;
        continue;
      }
      closeCell(cutCell(start, stop, hasLf).first);
      start = stop + 1;
      hasLf = false;
      if (delimiter == '\t') {
        ++column;
        continue;
      }
      if (skip >= 1) {
        --skip;
      } else if (comment) {
        comment = false;
      } else {
        ++line;
      }
      ++endedLines;
      column = 0;
      if (lastLine >= 0 && endedLines > lastLine) {
        stopped = true;
        break;
      }
    }
  }
  if (!stopped) {
    // A last cell counts when it holds something.
    const auto [cell, length] = cutCell(start, end, hasLf);
    if (length > 0) closeCell(cell);
  }
  if (endedLines > 0 && m_Lines.size() > static_cast<size_t>(m_nMaxLn)) m_Lines.resize(m_nMaxLn);
  return true;
}

bool CExcelTextTable::SetCell(int line, int column, const char* text) {
  if (line < 0 || column < 0 || !text) return false;
  const size_t length = std::strlen(text);
  if (length >= UINT32_MAX - m_Text.size()) return false;
  const uint32_t offset = static_cast<uint32_t>(m_Text.size());
  m_Text.append(text, length + 1);
  StoreCell(line, column, offset);
  return true;
}

void CExcelTextTable::StoreCell(int line, int column, uint32_t offset) {
  m_nMaxCol = std::max(m_nMaxCol, column + 1);
  m_nMaxLn = std::max(m_nMaxLn, line + 1);
  if (static_cast<size_t>(line) >= m_Lines.size()) {
    m_Lines.resize(line + 1 < m_nInitLines ? m_nInitLines : line + 1);
  }
  SLine& cells = m_Lines[line];
  if (static_cast<uint32_t>(column) >= cells.m_nCount) {
    const uint32_t count = column + 1 < m_nInitCols ? m_nInitCols : column + 1;
    if (cells.m_nCount == 0 || cells.m_nFirst + cells.m_nCount != m_CellOffsets.size()) {
      // Not the last line stored: its cells move to the end, where it can grow.
      const uint32_t first = static_cast<uint32_t>(m_CellOffsets.size());
      for (uint32_t i = 0; i < cells.m_nCount; ++i) m_CellOffsets.push_back(m_CellOffsets[cells.m_nFirst + i]);
      cells.m_nFirst = first;
    }
    m_CellOffsets.resize(cells.m_nFirst + count, 0);
    cells.m_nCount = count;
  }
  m_CellOffsets[cells.m_nFirst + column] = offset;
}

void CExcelTextTable::GetString(int line, int column, std::string* out, const char* defaultText) const {
  const char* cell = GetCell(line, column);
  *out = *cell ? cell : defaultText ? defaultText : "";
}

void CExcelTextTable::GetInt(int line, int column, int32_t* out, int32_t defaultValue) const {
  ReadCell(GetCell(line, column), out, defaultValue, ToInt32);
}

void CExcelTextTable::GetFloat(int line, int column, float* out, float defaultValue) const {
  ReadCell(GetCell(line, column), out, defaultValue, ToFloat);
}

void CExcelTextTable::GetULong(int line, int column, uint32_t* out, uint32_t defaultValue) const {
  ReadCell(GetCell(line, column), out, defaultValue, ToUInt32);
}

void CExcelTextTable::GetUChar(int line, int column, uint8_t* out, uint8_t defaultValue) const {
  ReadCell(GetCell(line, column), out, defaultValue, ToUInt32);
}

void CExcelTextTable::GetUShort(int line, int column, uint16_t* out, uint16_t defaultValue) const {
  ReadCell(GetCell(line, column), out, defaultValue, ToUInt32);
}
