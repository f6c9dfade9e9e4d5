#pragma once

#include "game/data/CExcelTextTableClient.h"

#include <span>

// The folder of the data tables in the resource tree.
inline constexpr char kDataTableFolder[] = "Images/god_res/dataTable/";

// One file of the start-up load.
struct SDataTableFile {
  // File name inside the data-table folder.
  const char* m_szName;
  // The table object the file loads into; an entry without one is skipped.
  CExcelTextTableClient& (*m_pfnTable)();
  // Run right after the file is loaded, with the folder, or null: the battle
  // parameters after "RuleRelativePos.txt", the fight-process tables after the
  // last file.
  void (*m_pfnAfterLoad)(const char* folder);
};

// The data tables of the start-up load, in load order.
std::span<const SDataTableFile> GetDataTableCatalogue();

// Loads each file, folder + name, into its table, in order. A missing file
// leaves its table empty and loading goes on.
void LoadTableFiles(std::span<const SDataTableFile> files, const char* folder);

// Catalogue entry helpers: a table reached through its accessor, or a global table object.
template <auto& Accessor>
CExcelTextTableClient& TableByAccessor() {
  return Accessor();
}
template <auto& Table>
CExcelTextTableClient& TableObject() {
  return Table;
}
