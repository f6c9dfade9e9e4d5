#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/CExcelTextTable.h"

// The server list as the web server hands it out: a text table (GBK) with one
// row a game world. Columns read: 0 the id, 2 the name shown to the player,
// 5 the login server's dotted IPv4 address, 6 its port, 8 the state. A world
// is listed (shown, chosen by default, matched by the recent buttons) only in
// the states 3 and 30; the address lookup by id ignores the state.

// One listed world: its id (-1 when none was found) and GBK name.
struct SServerListEntry {
  int m_nId = -1;
  std::string m_strName;
};

// Clears the table and reads the text into it, every line, no limit. False
// when the text cannot be read as a table.
bool ParseServerList(CExcelTextTable& table, std::string_view text);

bool IsListedServerRow(const CExcelTextTable& table, int row);
int CountListedServers(const CExcelTextTable& table);
// The listed world numbered index (0 first, counting listed rows only).
SServerListEntry GetListedServer(const CExcelTextTable& table, int index);
// The first listed world with that id.
SServerListEntry FindListedServer(const CExcelTextTable& table, int id);
// The first world from the top in state 30, else the first in state 3.
SServerListEntry FindDefaultServer(const CExcelTextTable& table);
// The first row whose id equals id, whatever its state: its address and port.
// False, both left as they were, when no row has the id.
bool FindServerAddress(const CExcelTextTable& table, uint32_t id, std::string& address, uint16_t& port);
