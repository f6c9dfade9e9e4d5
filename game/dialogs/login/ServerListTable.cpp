/*
 * Reads the server list table and answers questions about it by scanning the rows from the top.
 * The lookups that return an entry share FirstListed, which skips unlisted rows before it asks the
 * caller's condition. An entry with id -1 means that nothing was found, and FindDefaultServer
 * relies on this to go on to its second search.
 */
#include "game/dialogs/login/ServerListTable.h"

namespace {

constexpr int kColId = 0;
constexpr int kColName = 2;
constexpr int kColAddress = 5;
constexpr int kColPort = 6;
constexpr int kColState = 8;
constexpr int kStateOpen = 3;
constexpr int kStateNew = 30;

int RowState(const CExcelTextTable& table, int row) {
  int32_t state = 0;
  table.GetInt(row, kColState, &state, 0);
  return state;
}

SServerListEntry EntryOf(const CExcelTextTable& table, int row) {
  SServerListEntry entry;
  uint32_t id = 0;
  table.GetULong(row, kColId, &id, 0);
  entry.m_nId = static_cast<int>(id);
  table.GetString(row, kColName, &entry.m_strName, "");
  return entry;
}

// The first listed row for which match holds, as an entry.
template <typename Match>
SServerListEntry FirstListed(const CExcelTextTable& table, Match match) {
  for (int row = 0; row < table.GetMaxLn(); ++row) {
    // The order of the two tests matters: GetListedServer's condition counts its calls, so it must
    // not run for unlisted rows.
    if (IsListedServerRow(table, row) && match(row)) return EntryOf(table, row);
  }
  return {};
}

}  // namespace

bool ParseServerList(CExcelTextTable& table, std::string_view text) {
  table.Clear();
  return table.Parse(text, 0, -1);
}

bool IsListedServerRow(const CExcelTextTable& table, int row) {
  const int state = RowState(table, row);
  return state == kStateOpen || state == kStateNew;
}

int CountListedServers(const CExcelTextTable& table) {
  int count = 0;
  for (int row = 0; row < table.GetMaxLn(); ++row) count += IsListedServerRow(table, row) ? 1 : 0;
  return count;
}

SServerListEntry GetListedServer(const CExcelTextTable& table, int index) {
  if (index < 0) return {};
  int seen = 0;
  // With states 3, 0, 30 and index 1, the first row is counted as 0, the second is never asked,
  // and the third matches.
  return FirstListed(table, [&seen, index](int) { return seen++ == index; });
}

SServerListEntry FindListedServer(const CExcelTextTable& table, int id) {
  return FirstListed(table, [&table, id](int row) { return EntryOf(table, row).m_nId == id; });
}

SServerListEntry FindDefaultServer(const CExcelTextTable& table) {
  SServerListEntry entry = FirstListed(table, [&table](int row) { return RowState(table, row) == kStateNew; });
  if (entry.m_nId != -1) return entry;
  return FirstListed(table, [&table](int row) { return RowState(table, row) == kStateOpen; });
}

// Scans the rows directly instead of through FirstListed, since that would drop rows in other
// states. The port is cut to 16 bits.
bool FindServerAddress(const CExcelTextTable& table, uint32_t id, std::string& address, uint16_t& port) {
  for (int row = 0; row < table.GetMaxLn(); ++row) {
    uint32_t rowId = 0;
    table.GetULong(row, kColId, &rowId, 0);
    if (rowId != id) continue;
    uint32_t rowPort = 0;
    table.GetString(row, kColAddress, &address, "");
    table.GetULong(row, kColPort, &rowPort, 0);
    port = static_cast<uint16_t>(rowPort);
    return true;
  }
  return false;
}
