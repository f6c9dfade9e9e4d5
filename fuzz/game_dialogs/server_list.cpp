// The server list from the web server: read into the table, then every
// lookup the login dialog and the selection dialog make.
#include "../FuzzFrame.h"
#include "game/dialogs/login/ServerListTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  CExcelTextTable table(4, 4);
  if (!ParseServerList(table, std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
  const int listed = CountListedServers(table);
  for (int i = -1; i <= listed && i < 64; ++i) {
    const SServerListEntry entry = GetListedServer(table, i);
    FindListedServer(table, entry.m_nId);
    std::string address;
    uint16_t port = 0;
    FindServerAddress(table, static_cast<uint32_t>(entry.m_nId), address, port);
  }
  FindDefaultServer(table);
  return 0;
}
