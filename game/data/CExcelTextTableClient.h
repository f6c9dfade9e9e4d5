#pragma once

#include "game/data/CExcelTextTable.h"

// The base of every data table: LoadTableFile reads one text-table file into
// m_Table and ReadDataFromMemery, overridden by each table, turns its lines into
// row records. Tables are single objects that live until the process ends
// (a global, or a function-level static behind a Get<Table> accessor).
class CExcelTextTableClient {
 public:
  CExcelTextTableClient() = default;
  virtual ~CExcelTextTableClient() = default;
  CExcelTextTableClient(const CExcelTextTableClient&) = delete;
  CExcelTextTableClient& operator=(const CExcelTextTableClient&) = delete;

  // Clear, then reads the file (a name relative to the resource root, resolved
  // and read through the file utilities, so a downloaded package overrides the
  // bundle), parses it whole and calls ReadDataFromMemery. A file that is
  // missing or cannot be read leaves the table empty, without a message.
  virtual void LoadTableFile(const char* fileName);
  // Turns the lines of m_Table into rows; the base keeps none.
  virtual void ReadDataFromMemery() {}
  // Empties the parsed lines; tables that keep rows or other loaded state
  // override it to empty those too (calling this one), so that a reload never
  // brings back rows of an earlier file.
  virtual void Clear() { m_Table.Clear(); }

  const CExcelTextTable& GetTable() const { return m_Table; }

 protected:
  CExcelTextTable m_Table{1, 1};
};
