/*
 * Loads fight processes in two stages: a configuration table lists process numbers, and each
 * number names a table file of its own. The configuration must be loaded before
 * LoadFightProcessTables runs, since an empty one registers nothing. The registry then owns the
 * tables and finds them by process number.
 */
#include "game/data/CExcelFightProcessTable.h"

#include "game/data/TableLineReader.h"
#include "game/data/TextFormat.h"

#include <string>

CExcelFightProcessCfgTable g_FightProcessCfgTable;
CHoleFightProcessData g_HoleFightProcessData;

void CExcelFightProcessCfgTable::ReadDataFromMemery() {
  ReadRows([this](int line, SExcelFightProcessCfg& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    cell(1, row.m_nProcess);
  });
}

void CExcelFightProcessTable::ReadDataFromMemery() {
  ReadRows([this](int line, SExcelFightProcess& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    cell(1, row.m_nValues);
    // Group g starts at column 6 + 5g, so the last group fills 31 to 35.
    for (int g = 0; g < 6; ++g) cell(6 + 5 * g, row.m_nGroups[g]);
  });
}

// Replacing a table ends the life of pointers that GetTable returned for that number.
void CHoleFightProcessData::AddTable(uint32_t process, std::unique_ptr<CExcelFightProcessTable> table) {
  if (table) m_Tables[process] = std::move(table);
}

const CExcelFightProcessTable* CHoleFightProcessData::GetTable(uint32_t process) const {
  const auto found = m_Tables.find(process);
  return found == m_Tables.end() ? nullptr : found->second.get();
}

void LoadFightProcessTables(const char* folder, CHoleFightProcessData& registry) {
  // Two rows with the same process number load its file twice, and the later table stays.
  for (const auto& [id, row] : g_FightProcessCfgTable.GetMap()) {
    auto table = std::make_unique<CExcelFightProcessTable>();
    // The folder must bring its own trailing separator, because the name is joined straight onto
    // it.
    const std::string name =
        FormatToString("%sFightProcess_%d.txt", folder, static_cast<int>(row.m_nProcess));
    table->LoadTableFile(name.c_str());
    registry.AddTable(row.m_nProcess, std::move(table));
  }
}
