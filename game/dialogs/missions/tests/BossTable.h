#pragma once

// A world boss table for tests: the rows given, written to a test's
// resource folder and loaded, with their texts in the text table.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/CExcelWorldBossActivityTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "gx/testing/TempFolder.h"

namespace bosstest {

// A world boss activity row of the table: id, start, level, three text ids.
struct SBossRow {
  uint32_t m_ID, m_Start, m_Level;
};

// "WorldBoss.txt" of the rows (texts 100 + id, 200 + id, 300 + id, picture
// "set:T image:red"), loaded, with the texts in the text table. The table
// is the process's: the test clears it (g_WorldBossActivityTable.Clear()).
inline void WriteBossTable(const TempFolder& folder, const std::vector<SBossRow>& rows) {
  std::string table;
  std::vector<std::pair<int, std::string>> texts;
  for (const SBossRow& row : rows) {
    const std::string id = std::to_string(row.m_ID);
    table += id + "\t" + std::to_string(row.m_Start) + "\t" + std::to_string(row.m_Level) + "\t" +
             std::to_string(100 + row.m_ID) + "\t" + std::to_string(200 + row.m_ID) + "\t" +
             std::to_string(300 + row.m_ID) + "\tset:T image:red\r\n";
    texts.push_back({static_cast<int>(100 + row.m_ID), "首领" + id});
    texts.push_back({static_cast<int>(200 + row.m_ID), "描述" + id});
    texts.push_back({static_cast<int>(300 + row.m_ID), "奖励" + id});
  }
  folder.write(std::string(kDataTableFolder) + "WorldBoss.tx_", table);
  g_WorldBossActivityTable.LoadTableFile((std::string(kDataTableFolder) + "WorldBoss.txt").c_str());
  dialogkit::WriteTextTable(folder, texts);
}

}  // namespace bosstest
