#pragma once

#include "game/data/CellDecimal.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A parsed tab-separated text table (data tables, the server and version
// lists): lines of cells, each a byte string; GBK text passes through
// unchanged. A cell ends at TAB and a line at CR; LF bytes are dropped
// wherever they stand. A line whose first cell begins with '#' is a comment:
// nothing of it is stored and it takes no line number. An empty line is a line
// of one empty cell. The last line needs no CR. A cell holds at most 511
// bytes; a longer one is cut on a character boundary.
class CExcelTextTable {
 public:
  static constexpr size_t kMaxCellBytes = 511;

  // Hints of the lines made at once when a line is added and of the cells
  // made at once when SetCell adds a cell; below 1 they are raised to 1.
  CExcelTextTable(int lineHint, int cellHint);
  virtual ~CExcelTextTable();

  // Drops every line; the hints stay.
  void Clear();
  // Appends the lines of text after the stored ones. A firstLine of 1 or more
  // skips that many CR-ended lines (comments and empty lines count); a
  // lastLine of 0 or more is the index, over all CR-ended lines of the text,
  // of the last line read. False, with nothing changed, only when both are set
  // and lastLine < firstLine, or when the table would pass 4 GB.
  bool Parse(std::string_view text, int firstLine, int lastLine);

  // Stores a copy of text in the cell, adding empty lines and cells before it;
  // false, nothing changed, for a negative index or a null text.
  bool SetCell(int line, int column, const char* text);
  // The cell's text, valid until the table next changes; "" for a negative
  // index or a cell beyond the stored ones.
  const char* GetCell(int line, int column) const {
    if (line < 0 || column < 0 || static_cast<size_t>(line) >= m_Lines.size()) return "";
    const SLine& cells = m_Lines[line];
    if (static_cast<uint32_t>(column) >= cells.m_nCount) return "";
    return m_Text.c_str() + m_CellOffsets[cells.m_nFirst + column];
  }

  // Highest stored line index + 1: row readers loop over lines 0 to GetMaxLn() - 1.
  int GetMaxLn() const { return m_nMaxLn; }
  // Highest stored column index + 1, over all lines.
  int GetMaxCol() const { return m_nMaxCol; }
  int GetNumLines() const { return static_cast<int>(m_Lines.size()); }

  // Typed readers: a cell that is empty or out of range gives the default;
  // any other cell is converted as the C library's atoi, strtoul and atof do
  // on a 32-bit platform (leading white space skipped, a sign accepted,
  // reading stops at the first byte that is not part of the number, no number
  // reads 0, too large a number gives the type's limit). GetUChar and
  // GetUShort keep the low bits of the unsigned 32-bit value, so "-1" reads
  // all bits set.
  void GetString(int line, int column, std::string* out, const char* defaultText) const;
  void GetFloat(int line, int column, float* out, float defaultValue) const;
  void GetInt(int line, int column, int32_t* out, int32_t defaultValue) const {
    ReadCell(line, column, out, defaultValue, CellToInt32);
  }
  void GetULong(int line, int column, uint32_t* out, uint32_t defaultValue) const {
    ReadCell(line, column, out, defaultValue, CellToUInt32);
  }
  void GetUChar(int line, int column, uint8_t* out, uint8_t defaultValue) const {
    ReadCell(line, column, out, defaultValue, CellToUInt32);
  }
  void GetUShort(int line, int column, uint16_t* out, uint16_t defaultValue) const {
    ReadCell(line, column, out, defaultValue, CellToUInt32);
  }

 private:
  // The converted cell, or the default for an empty or missing one.
  template <class T, class Convert>
  void ReadCell(int line, int column, T* out, T defaultValue, Convert convert) const {
    const char* cell = GetCell(line, column);
    *out = *cell ? static_cast<T>(convert(cell)) : defaultValue;
  }
  // A line's cells: offsets into m_Text, m_nCount of them from m_nFirst on in
  // m_CellOffsets.
  struct SLine {
    uint32_t m_nFirst = 0;
    uint32_t m_nCount = 0;
  };

  // Stores the zero-terminated text at offset as the cell.
  void StoreCell(int line, int column, uint32_t offset);

  int m_nMaxLn = 0;
  int m_nMaxCol = 0;
  int m_nInitLines;
  int m_nInitCols;
  std::vector<SLine> m_Lines;
  // Every cell's text, zero-terminated, in one buffer whose first byte is the
  // empty cell; cells between stored ones point there.
  std::string m_Text;
  std::vector<uint32_t> m_CellOffsets;
};
