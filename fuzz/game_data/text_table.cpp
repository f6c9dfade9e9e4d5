// Text tables (data tables, server and version lists from HTTP): the parser
// and the typed readers, with line bounds from the first two bytes. The cells
// are compared with a plain byte-by-byte reading of the format.
#include "game/data/CExcelTextTable.h"
#include "game/data/CharBoundary.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace {

using Cells = std::map<std::pair<int, int>, std::string>;

// The format read one byte at a time: the cells that the parser must store.
Cells ReadPlainly(std::string_view text, int firstLine, int lastLine) {
  Cells cells;
  int line = 0, column = 0, ended = 0, skip = firstLine;
  bool comment = false;
  std::string cell;
  const auto close = [&] {
    cell.resize(CutAtCharBoundary(cell, CExcelTextTable::kMaxCellBytes));
    cell.resize(std::strlen(cell.c_str()));  // a cell's text ends at a NUL byte
    if (skip >= 1) return;
    if (column == 0 && !cell.empty() && cell[0] == '#') {
      comment = true;
    } else if (!comment) {
      cells[{line, column}] = cell;
    }
  };
  for (const char c : text) {
    if (c == '\n') continue;
    if (c != '\t' && c != '\r') {
      cell += c;
      continue;
    }
    close();
    cell.clear();
    if (c == '\t') {
      ++column;
      continue;
    }
    if (skip >= 1) {
      --skip;
    } else if (comment) {
      comment = false;
    } else {
      ++line;
    }
    column = 0;
    if (lastLine >= 0 && ++ended > lastLine) return cells;
  }
  if (!cell.empty()) close();
  return cells;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int firstLine = static_cast<int8_t>(data[0]) % 4;
  const int lastLine = static_cast<int8_t>(data[1]) % 8;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  CExcelTextTable table(1, 1);
  if (!table.Parse(text, firstLine, lastLine)) {
    if (table.GetMaxLn() != 0 || firstLine < 1 || lastLine < 0 || lastLine >= firstLine) __builtin_trap();
    return 0;
  }
  if (table.GetNumLines() != table.GetMaxLn()) __builtin_trap();

  const Cells expected = ReadPlainly(text, firstLine, lastLine);
  size_t stored = 0;
  for (int line = 0; line < table.GetMaxLn(); ++line) {
    for (int column = 0; column <= table.GetMaxCol(); ++column) {
      const char* cell = table.GetCell(line, column);
      const auto found = expected.find({line, column});
      if (found != expected.end()) {
        ++stored;
        if (found->second != cell) __builtin_trap();
      } else if (*cell) {
        __builtin_trap();
      }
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
  if (stored != expected.size()) __builtin_trap();
  return 0;
}
