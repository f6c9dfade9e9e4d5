#include "game/data/CExcelTextTable.h"

#include <algorithm>

CExcelTextTable::CExcelTextTable(int lineHint, int cellHint)
    : m_nInitLines(std::max(lineHint, 1)), m_nInitCols(std::max(cellHint, 1)) {}

CExcelTextTable::~CExcelTextTable() { Clear(); }

void CExcelTextTable::Clear() {
  m_Lines.clear();
  m_nMaxLn = 0;
  m_nMaxCol = 0;
}
