#pragma once

#include "game/data/CExcelTextTable.h"

#include <cstdint>
#include <string>

// Reads the cells of one line into fields by the field's type, with the
// tables' usual defaults for an empty or missing cell: all bits set for
// integers (-1), 0 for floats, "" for texts.
class CTableLineReader {
 public:
  CTableLineReader(const CExcelTextTable& table, int line) : m_Table(table), m_nLine(line) {}

  void operator()(int column, uint32_t& out) const { m_Table.GetULong(m_nLine, column, &out, UINT32_MAX); }
  void operator()(int column, int32_t& out) const { m_Table.GetInt(m_nLine, column, &out, -1); }
  void operator()(int column, uint16_t& out) const { m_Table.GetUShort(m_nLine, column, &out, UINT16_MAX); }
  void operator()(int column, uint8_t& out) const { m_Table.GetUChar(m_nLine, column, &out, UINT8_MAX); }
  void operator()(int column, float& out) const { m_Table.GetFloat(m_nLine, column, &out, 0.0f); }
  void operator()(int column, std::string& out) const { m_Table.GetString(m_nLine, column, &out, ""); }

  // Consecutive columns from first into the elements of the array.
  template <class T, size_t N>
  void operator()(int first, T (&out)[N]) const {
    for (size_t i = 0; i < N; ++i) (*this)(first + static_cast<int>(i), out[i]);
  }

 private:
  const CExcelTextTable& m_Table;
  int m_nLine;
};

// Whether n is a line of the parsed table (for the tables read line by line).
inline bool IsTableLine(const CExcelTextTable& table, int n) { return n >= 0 && n < table.GetMaxLn(); }
