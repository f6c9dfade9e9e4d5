/*
 * Loads numbered texts, id and string, into one shared table that is built on first use.
 */
#include "game/data/CScriptInfoTable.h"

#include "game/data/TableLineReader.h"

void CScriptInfoTable::ReadDataFromMemery() {
  ReadRows([this](int line, SScriptInfo& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    cell(1, row.m_strText);
  });
}

CScriptInfoTable& GetScriptInfoTable() {
  static CScriptInfoTable table;
  return table;
}
