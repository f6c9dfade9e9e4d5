/*
 * Loads the display texts and looks them up by id.
 */
#include "game/data/CTextTable.h"

void CTextTable::ReadDataFromMemery() {
  ReadRows([this](int line, std::string& text) { m_Table.GetString(line, 1, &text, ""); });
}

CTextTable& GetTextTable() {
  static CTextTable table;
  return table;
}

std::string GetTextByID(uint32_t id) {
  std::string text = "\xC3\xBB\xD3\xD0\xCE\xC4\xB1\xBE";  // 没有文本
  // A miss leaves text untouched, so the preset fallback is returned.
  GetTextTable().FillTextTableInfo(id, text);
  return text;
}
