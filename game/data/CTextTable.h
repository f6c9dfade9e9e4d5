#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>
#include <string>

// The display texts of "Text.txt" by numeric id: column 0 the id, column 1 the
// text (GBK, converted by the caller for display); further columns are ignored.
class CTextTable : public CExcelTextTableMap<uint32_t, std::string> {
 public:
  void ReadDataFromMemery() override;
  // Assigns the id's text to out and returns true; false, out unchanged, for an
  // id the table does not hold.
  bool FillTextTableInfo(uint32_t id, std::string& out) const { return CopyRow(id, out); }
};

// The one text table.
CTextTable& GetTextTable();

// The text of the id, or "没有文本" (GBK) when the table has none.
std::string GetTextByID(uint32_t id);
