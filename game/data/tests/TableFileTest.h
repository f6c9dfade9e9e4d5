#pragma once

#include "game/data/CExcelTextTableClient.h"
#include "game/data/DataTableCatalogue.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>

// Data-table files written into a bundle folder of the test's own, in the
// form the bundle holds them ("Name.txt" as "Name.tx_", lines ended by CR LF).
class TableFileTest : public testing::Test {
 protected:
  void SetUp() override { gx::gxSetBundleFolder(bundle.path()); }
  void TearDown() override { gx::gxSetBundleFolder(""); }

  void Write(const std::string& name, std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    bundle.write(kDataTableFolder + name.substr(0, name.size() - 4) + ".tx_", text);
  }
  // Writes the file and loads it into the table.
  void Load(CExcelTextTableClient& table, const std::string& name, std::initializer_list<std::string> lines) {
    Write(name, lines);
    table.LoadTableFile((kDataTableFolder + name).c_str());
  }

  TempFolder bundle;
};

// The cells joined by TAB.
inline std::string Cells(std::initializer_list<std::string> cells) {
  std::string line;
  for (const std::string& cell : cells) line += (&cell == cells.begin() ? "" : "\t") + cell;
  return line;
}

// A line of count cells numbered from first: every column a value of its own.
inline std::string Numbered(int first, int count) {
  std::string line = std::to_string(first);
  for (int i = 1; i < count; ++i) line += "\t" + std::to_string(first + i);
  return line;
}

// A line of that many cells, empty but for the given ones (by column).
inline std::string TableRow(int columns, const std::map<int, std::string>& cells) {
  std::string line;
  for (int c = 0; c < columns; ++c) {
    if (c) line += "\t";
    const auto found = cells.find(c);
    if (found != cells.end()) line += found->second;
  }
  return line;
}
