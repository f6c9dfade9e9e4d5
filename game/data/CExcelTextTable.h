#pragma once

#include <string>
#include <vector>

// A parsed tab-separated text table: lines of cells, each a byte string.
class CExcelTextTable {
 public:
  // Hints below 1 are raised to 1.
  CExcelTextTable(int lineHint, int cellHint);
  virtual ~CExcelTextTable();

  // Drops every line; the hints stay.
  void Clear();
  // Highest stored line index + 1.
  int GetMaxLn() const { return m_nMaxLn; }
  int GetNumLines() const { return static_cast<int>(m_Lines.size()); }

 private:
  int m_nMaxLn = 0;
  int m_nMaxCol = 0;
  int m_nInitLines;
  int m_nInitCols;
  std::vector<std::vector<std::string>> m_Lines;
};
