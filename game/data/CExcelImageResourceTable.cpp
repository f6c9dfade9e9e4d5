/*
 * Maps image ids to image names read from a table file.
 */
#include "game/data/CExcelImageResourceTable.h"

#include "game/data/TableLineReader.h"

CExcelImageResourceTable g_ImageResourceTable;

void CExcelImageResourceTable::ReadDataFromMemery() {
  ReadRows([this](int line, SImageResource& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    cell(1, row.m_strText1);
    cell(2, row.m_strImage);
    cell(3, row.m_strText3);
  });
}

// Returns a copy that does not depend on the table. An empty result can also come from a row whose
// image text is empty.
std::string CExcelImageResourceTable::GetImageResource(uint32_t id) const {
  const auto found = m_Map.find(id);
  return found == m_Map.end() ? std::string() : found->second.m_strImage;
}
