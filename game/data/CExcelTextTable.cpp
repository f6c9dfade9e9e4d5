#include "game/data/CExcelTextTable.h"

#include "game/data/CharBoundary.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the cell scan reads words little-endian");

namespace {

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
  while (IsCellSpace(*p)) ++p;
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

// Sixteen bytes of text, compared all at once (GCC and Clang turn the vector
// operations into the target's SIMD instructions).
using TextBlock = char __attribute__((vector_size(16)));

// The sixteen bytes at text (zeros past end) as two little-endian words, and
// for each word 0x80 in every byte that is TAB, LF or CR and 0 in the others.
struct SDelimiters {
  uint64_t m_Words[2];
  uint64_t m_Masks[2];
};

SDelimiters FindDelimiters(const char* text, const char* end) {
  TextBlock block{};
  if (end - text >= 16) {
    std::memcpy(&block, text, sizeof block);
  } else {
    std::memcpy(&block, text, static_cast<size_t>(end - text));
  }
  const auto delimiters = (block == '\t') | (block == '\n') | (block == '\r');  // all bits set where found
  SDelimiters found;
  std::memcpy(found.m_Words, &block, sizeof found.m_Words);
  std::memcpy(found.m_Masks, &delimiters, sizeof found.m_Masks);
  for (uint64_t& mask : found.m_Masks) mask &= 0x8080808080808080ull;
  return found;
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
  // A line whose first cell was the last one stored and whose cell list holds
  // only it takes its further cells appended at the end of the offsets: they
  // are counted here and the count is stored when the line ends.
  bool appending = false;
  uint32_t appended = 0;
  const auto closeCell = [&](size_t start) {
    if (appending) {
      m_CellOffsets.push_back(static_cast<uint32_t>(start));
      ++appended;
      return;
    }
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
        const SLine& stored = m_Lines[line];
        appending = column == 0 && stored.m_nCount == 1 && stored.m_nFirst + 1 == m_CellOffsets.size();
      }
    }
  };
  const auto endLine = [&] {
    if (!appending) return;
    SLine& cells = m_Lines[line];
    cells.m_nCount += appended;
    m_nMaxCol = std::max(m_nMaxCol, static_cast<int>(cells.m_nCount));
    appending = false;
    appended = 0;
  };

  // The delimiters (TAB, CR, LF) are found sixteen bytes at a time as bit
  // masks, and the cells are walked from bit to bit: how long a cell is
  // decides no branch of the scan.
  size_t start = base;  // where the open cell begins
  bool hasLf = false;
  bool stopped = false;
  for (size_t block = base; block < end && !stopped; block += 16) {
    const SDelimiters delimiters = FindDelimiters(bytes + block, bytes + end);
    for (size_t half = 0; half < 2 && !stopped; ++half) {
      const size_t word = block + 8 * half;
      const uint64_t bits = delimiters.m_Words[half];
      for (uint64_t found = delimiters.m_Masks[half]; found; found &= found - 1) {
        const int bit = std::countr_zero(found);
        const size_t stop = word + bit / 8;
        const char delimiter = static_cast<char>(bits >> (bit & ~7));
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
        endLine();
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
  }
  if (!stopped) {
    // A last cell counts when it holds something.
    const auto [cell, length] = cutCell(start, end, hasLf);
    if (length > 0) closeCell(cell);
    endLine();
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

void CExcelTextTable::GetFloat(int line, int column, float* out, float defaultValue) const {
  ReadCell(line, column, out, defaultValue, ToFloat);
}
