/*
 * Loads the level bands and the stage opponents of the dead war, each into its own shared table.
 * Rows are stored by id, and the line lookups parse the table again on each call, through the same
 * ReadLine that the load uses. Walking the lines therefore shows repeated ids that the map would
 * merge.
 */
#include "game/data/CDeadWarTable.h"

#include "game/data/TableLineReader.h"

void CDeadWarTable::ReadLine(int line, SDeadWar& row) const {
  const CTableLineReader cell(m_Table, line);
  cell(0, row.m_nID);
  cell(1, row.m_nMinLevel);
  cell(2, row.m_nMaxLevel);
  // The two values of a group sit side by side, so group 2 reads columns 7 and 8.
  for (int g = 0; g < 3; ++g) {
    cell(3 + 2 * g, row.m_nFirstValues[g]);
    cell(4 + 2 * g, row.m_nSecondValues[g]);
  }
  cell(9, row.m_fFactors);
}

void CDeadWarTable::ReadDataFromMemery() {
  ReadRows([this](int line, SDeadWar& row) { ReadLine(line, row); });
}

// Fails before reading a cell, so out keeps its content when n is not a line.
bool CDeadWarTable::GetDeadWarByLine(int n, SDeadWar& out) const {
  if (!IsTableLine(m_Table, n)) return false;
  ReadLine(n, out);
  return true;
}

void CDeadWarConfigTable::ReadLine(int line, DeadWarConfig& row) const {
  const CTableLineReader cell(m_Table, line);
  cell(0, row.m_nID);
  cell(1, row.m_nStage);
  cell(2, row.m_nSlot);
  // Each candidate takes three neighbouring columns; the last, k = 4, reads 15, 16 and 17.
  for (int k = 0; k < 5; ++k) {
    cell(3 + 3 * k, row.m_nFirstValues[k]);
    cell(4 + 3 * k, row.m_nSecondValues[k]);
    cell(5 + 3 * k, row.m_nWeights[k]);
  }
}

void CDeadWarConfigTable::ReadDataFromMemery() {
  ReadRows([this](int line, DeadWarConfig& row) { ReadLine(line, row); });
}

bool CDeadWarConfigTable::GetDeadWarConfigByLine(int n, DeadWarConfig& out) const {
  if (!IsTableLine(m_Table, n)) return false;
  ReadLine(n, out);
  return true;
}

// Constructed on the first call, so it exists whichever source file's initialisers run first.
CDeadWarTable& GetDeadWarTable() {
  static CDeadWarTable table;
  return table;
}

CDeadWarConfigTable& GetDeadWarConfigTable() {
  static CDeadWarConfigTable table;
  return table;
}

bool GetDeadWarByLine(int n, SDeadWar& out) { return GetDeadWarTable().GetDeadWarByLine(n, out); }

bool GetDeadWarConfigByLine(int n, DeadWarConfig& out) {
  return GetDeadWarConfigTable().GetDeadWarConfigByLine(n, out);
}
