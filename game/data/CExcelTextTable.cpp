#include "game/data/CExcelTextTable.h"

#include "game/data/CharBoundary.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iterator>

static_assert(std::endian::native == std::endian::little, "the cell scan reads words little-endian");

namespace {

// A plain decimal "digits[.digits]" without exponent, of at most 15
// significant digits and 22 decimals, as strtod reads it: the digits and the
// power of ten are exact doubles, so one division rounds exactly as strtod
// does. False, value untouched, for every other text.
bool ReadShortDecimal(const char* digits, bool negative, double* value) {
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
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

// The scan's stride: the bytes whose delimiters one mask shows.
constexpr size_t kScanBytes = 64;

// Bit i set where text[i] is TAB, LF or CR, over the 64 bytes from text (none
// past end).
uint64_t FindDelimiters(const char* text, const char* end) {
  TextBlock blocks[kScanBytes / 16] = {};
  if (static_cast<size_t>(end - text) >= kScanBytes) {
    std::memcpy(blocks, text, kScanBytes);
  } else {
    std::memcpy(blocks, text, static_cast<size_t>(end - text));
  }
  uint64_t mask = 0;
  for (size_t i = 0; i < std::size(blocks); ++i) {
    const auto found = (blocks[i] == '\t') | (blocks[i] == '\n') | (blocks[i] == '\r');  // all bits set where found
    uint64_t words[2];
    std::memcpy(words, &found, sizeof words);
    for (size_t half = 0; half < 2; ++half) {
      // The top bit of each byte gathered into eight bits, byte k's into bit k.
      const uint64_t bits = (words[half] & 0x8080808080808080ull) * 0x0002040810204081ull >> 56;
      mask |= bits << (16 * i + 8 * half);
    }
  }
  return mask;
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

  // The text is copied once; each cell is cut out of the copy in place: its
  // delimiter becomes its terminating zero.
  const size_t base = m_Text.size();
  m_Text.reserve(base + text.size() + 1);
  m_Text.append(text);
  m_Text.push_back('\0');
  char* const bytes = m_Text.data();
  const size_t end = m_Text.size() - 1;

  // Lines from m_nMaxLn on hold no cells, so each stored line is new: its
  // cells are appended to the offsets as they close and the line is recorded
  // when it ends.
  int line = m_nMaxLn;
  int column = 0;
  int endedLines = 0;
  int skip = firstLine;  // below 1: nothing to skip
  bool keep = false;     // the open line is stored: decided when its first cell closes
  size_t lineCells = m_CellOffsets.size();  // where the open line's cells begin
  size_t start = base;                      // where the open cell begins
  bool hasLf = false;                       // an LF inside the open cell

  // The open cell ends at stop: its LF bytes are squeezed out, it is cut to
  // the cell limit and terminated; its length.
  const auto cutCell = [&](size_t stop) {
    if (hasLf) stop = std::remove(bytes + start, bytes + stop, '\n') - bytes;
    if (stop - start > kMaxCellBytes) {
      stop = start + CutAtCharBoundary(std::string_view(bytes + start, stop - start), kMaxCellBytes);
    }
    bytes[stop] = '\0';
    return stop - start;
  };
  // A line is stored unless it is skipped or its first cell begins with '#'.
  const auto closeCell = [&] {
    if (column == 0) keep = skip < 1 && bytes[start] != '#';
    if (keep) m_CellOffsets.push_back(static_cast<uint32_t>(start));
  };
  const auto storeLine = [&] {
    const auto count = static_cast<uint32_t>(m_CellOffsets.size() - lineCells);
    if (static_cast<size_t>(line) >= m_Lines.size()) m_Lines.resize(std::max(line + 1, m_nInitLines));
    m_Lines[line] = {static_cast<uint32_t>(lineCells), count};
    m_nMaxLn = line + 1;
    m_nMaxCol = std::max(m_nMaxCol, static_cast<int>(count));
  };

  // The delimiters (TAB, CR, LF) are found 64 bytes at a time as a bit mask,
  // and the cells are walked from bit to bit: how long a cell is decides no
  // branch of the scan.
  bool stopped = false;
  for (size_t block = base; block < end && !stopped; block += kScanBytes) {
    for (uint64_t found = FindDelimiters(bytes + block, bytes + end); found; found &= found - 1) {
      const size_t stop = block + static_cast<size_t>(std::countr_zero(found));
      const char delimiter = bytes[stop];
      if (delimiter == '\n') {
        // Dropped: at a cell's start (after CR in CR LF ends) by moving the start.
        if (stop == start) {
          ++start;
        } else {
          hasLf = true;
        }
        continue;
      }
      cutCell(stop);
      closeCell();
      start = stop + 1;
      hasLf = false;
      if (delimiter == '\t') {
        ++column;
        continue;
      }
      if (skip >= 1) {
        --skip;
      } else if (keep) {
        storeLine();
        ++line;
      }
      column = 0;
      lineCells = m_CellOffsets.size();
      ++endedLines;
      if (lastLine >= 0 && endedLines > lastLine) {
        stopped = true;
        break;
      }
    }
  }
  if (!stopped) {
    // A last cell counts when it holds something.
    if (cutCell(end) > 0) closeCell();
    if (keep && m_CellOffsets.size() > lineCells) storeLine();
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
