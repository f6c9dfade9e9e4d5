#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// A row of "FightProcessCfg.txt": the key and the number of a process file.
struct SExcelFightProcessCfg {
  void Clear() { *this = SExcelFightProcessCfg(); }

  uint32_t m_nID = UINT32_MAX;
  uint32_t m_nProcess = UINT32_MAX;  // names "FightProcess_<n>.txt"
};

// A row of a process table: the key, five numbers and six groups of five
// (group g, item i in column 6 + 5g + i).
struct SExcelFightProcess {
  SExcelFightProcess() {
    for (auto& group : m_nGroups)
      for (uint32_t& item : group) item = UINT32_MAX;
  }
  void Clear() { *this = SExcelFightProcess(); }

  uint32_t m_nID = UINT32_MAX;
  uint32_t m_nValues[5] = {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};
  uint32_t m_nGroups[6][5];
};

class CExcelFightProcessCfgTable : public CExcelTextTableMap<uint32_t, SExcelFightProcessCfg> {
 public:
  void ReadDataFromMemery() override;
};

class CExcelFightProcessTable : public CExcelTextTableMap<uint32_t, SExcelFightProcess> {
 public:
  void ReadDataFromMemery() override;
};

// The process tables by process number. It keeps every table it was given for
// the process's life; a second table under one number takes the number over.
class CHoleFightProcessData {
 public:
  // A null table changes nothing; a table registered again under its number
  // replaces (and frees) the one before, so a reload does not pile tables up.
  void AddTable(uint32_t process, std::unique_ptr<CExcelFightProcessTable> table);
  // The table of the number, or null.
  const CExcelFightProcessTable* GetTable(uint32_t process) const;

 private:
  std::map<uint32_t, std::unique_ptr<CExcelFightProcessTable>> m_Tables;
};

extern CExcelFightProcessCfgTable g_FightProcessCfgTable;
extern CHoleFightProcessData g_HoleFightProcessData;

// For every configuration row in key order: a new process table loaded from
// folder + "FightProcess_<n>.txt", registered in registry under n (a missing
// file gives an empty table).
void LoadFightProcessTables(const char* folder, CHoleFightProcessData& registry);
// The start-up load's: into g_HoleFightProcessData.
inline void LoadFightProcessTables(const char* folder) { LoadFightProcessTables(folder, g_HoleFightProcessData); }
