#pragma once

#include <string>
#include <utility>
#include <vector>

// A data-table line of that many cells, empty but for the given ones, ended
// by CR LF: the benchmarks write their tables with it.
inline std::string BenchTableLine(int columns, const std::vector<std::pair<int, std::string>>& cells) {
  std::vector<std::string> line(static_cast<size_t>(columns));
  for (const auto& [column, text] : cells) line[static_cast<size_t>(column)] = text;
  std::string text;
  for (int c = 0; c < columns; ++c) text += (c ? "\t" : "") + line[static_cast<size_t>(c)];
  return text + "\r\n";
}
