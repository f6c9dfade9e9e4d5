#include "game/data/CExcelTextTable.h"

#include "game/data/CharBoundary.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace {

int32_t ToInt32(const char* text) {
  return static_cast<int32_t>(std::clamp<long long>(std::strtoll(text, nullptr, 10), INT32_MIN, INT32_MAX));
}

// strtoul of a 32-bit platform: a minus sign negates modulo 2^32, a magnitude
// beyond 32 bits gives all bits set.
uint32_t ToUInt32(const char* text) {
  const char* start = text;
  while (std::isspace(static_cast<unsigned char>(*start))) ++start;
  const bool negative = *start == '-';
  errno = 0;
  const unsigned long long value = std::strtoull(start, nullptr, 10);
  const unsigned long long magnitude = negative ? 0 - value : value;
  if (errno == ERANGE || magnitude > UINT32_MAX) return UINT32_MAX;
  return negative ? 0u - static_cast<uint32_t>(magnitude) : static_cast<uint32_t>(magnitude);
}

template <class T, class Convert>
void ReadCell(const char* cell, T* out, T defaultValue, Convert convert) {
  *out = *cell ? static_cast<T>(convert(cell)) : defaultValue;
}

}  // namespace

CExcelTextTable::CExcelTextTable(int lineHint, int cellHint)
    : m_nInitLines(std::max(lineHint, 1)), m_nInitCols(std::max(cellHint, 1)) {}

CExcelTextTable::~CExcelTextTable() { Clear(); }

void CExcelTextTable::Clear() {
  m_Lines.clear();
  m_nMaxLn = 0;
  m_nMaxCol = 0;
}

bool CExcelTextTable::Parse(std::string_view text, int firstLine, int lastLine) {
  if (firstLine >= 1 && lastLine >= 0 && lastLine < firstLine) return false;
  int line = m_nMaxLn;
  int column = 0;
  int endedLines = 0;
  int skip = firstLine;  // below 1: nothing to skip
  bool comment = false;
  std::string withoutLf;

  const auto closeCell = [&](std::string_view cell) {
    if (skip >= 1) return;
    if (column == 0 && !cell.empty() && cell.front() == '#') {
      comment = true;
    } else if (!comment) {
      StoreCell(line, column, cell);
    }
  };

  const char* pos = text.data();
  const char* const end = pos + text.size();
  for (;;) {
    const char* stop = pos;
    while (stop != end && *stop != '\t' && *stop != '\r') ++stop;
    std::string_view cell(pos, static_cast<size_t>(stop - pos));
    if (cell.find('\n') != std::string_view::npos) {
      withoutLf.clear();
      for (char c : cell) {
        if (c != '\n') withoutLf += c;
      }
      cell = withoutLf;
    }
    if (cell.size() > kMaxCellBytes) cell = cell.substr(0, CutAtCharBoundary(cell, kMaxCellBytes));
    if (stop == end) {
      if (!cell.empty()) closeCell(cell);
      break;
    }
    closeCell(cell);
    pos = stop + 1;
    if (*stop == '\t') {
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
    if (lastLine >= 0 && endedLines > lastLine) break;
  }
  if (endedLines > 0 && m_Lines.size() > static_cast<size_t>(m_nMaxLn)) m_Lines.resize(m_nMaxLn);
  return true;
}

bool CExcelTextTable::SetCell(int line, int column, const char* text) {
  if (line < 0 || column < 0 || !text) return false;
  StoreCell(line, column, text);
  return true;
}

void CExcelTextTable::StoreCell(int line, int column, std::string_view text) {
  if (static_cast<size_t>(line) >= m_Lines.size()) {
    m_Lines.resize(line + 1 < m_nInitLines ? m_nInitLines : line + 1);
  }
  std::vector<std::string>& cells = m_Lines[line];
  if (static_cast<size_t>(column) >= cells.size()) {
    cells.resize(column + 1 < m_nInitCols ? m_nInitCols : column + 1);
  }
  cells[column].assign(text);
  m_nMaxCol = std::max(m_nMaxCol, column + 1);
  m_nMaxLn = std::max(m_nMaxLn, line + 1);
}

const char* CExcelTextTable::GetCell(int line, int column) const {
  if (line < 0 || column < 0 || static_cast<size_t>(line) >= m_Lines.size()) return "";
  const std::vector<std::string>& cells = m_Lines[line];
  if (static_cast<size_t>(column) >= cells.size()) return "";
  return cells[column].c_str();
}

void CExcelTextTable::GetString(int line, int column, std::string* out, const char* defaultText) const {
  const char* cell = GetCell(line, column);
  *out = *cell ? cell : defaultText ? defaultText : "";
}

void CExcelTextTable::GetInt(int line, int column, int32_t* out, int32_t defaultValue) const {
  ReadCell(GetCell(line, column), out, defaultValue, ToInt32);
}

void CExcelTextTable::GetFloat(int line, int column, float* out, float defaultValue) const {
  ReadCell(GetCell(line, column), out, defaultValue, [](const char* cell) { return std::atof(cell); });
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
