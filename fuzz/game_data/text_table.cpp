// Text tables (data tables, server and version lists from HTTP): the parser
// and the typed readers, with line bounds from the first two bytes.
#include "game/data/CExcelTextTable.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int firstLine = static_cast<int8_t>(data[0]) % 4;
  const int lastLine = static_cast<int8_t>(data[1]) % 8;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  CExcelTextTable table(1, 1);
  const bool parsed = table.Parse(text, firstLine, lastLine);
  if (!parsed && table.GetMaxLn() != 0) __builtin_trap();
  if (table.GetNumLines() != table.GetMaxLn()) __builtin_trap();
  for (int line = 0; line < table.GetMaxLn(); ++line) {
    for (int column = 0; column <= table.GetMaxCol(); ++column) {
      const char* cell = table.GetCell(line, column);
      const size_t length = std::strlen(cell);
      if (length > CExcelTextTable::kMaxCellBytes || std::strpbrk(cell, "\t\r\n")) __builtin_trap();
      if (column == 0 && cell[0] == '#') __builtin_trap();  // comments are never stored
      int32_t i;
      uint32_t u;
      uint8_t b;
      uint16_t s;
      float f;
      std::string string;
      table.GetInt(line, column, &i, -1);
      table.GetULong(line, column, &u, UINT32_MAX);
      table.GetUChar(line, column, &b, 255);
      table.GetUShort(line, column, &s, 65535);
      table.GetFloat(line, column, &f, 0);
      table.GetString(line, column, &string, nullptr);
    }
  }
  return 0;
}
