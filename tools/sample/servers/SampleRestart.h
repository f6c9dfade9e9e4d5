#pragma once

#include <chrono>
#include <memory>
#include <mutex>

#include "game/net/tests/support/GameTestServer.h"
#include "game/net/tests/support/LoginTestServer.h"
#include "tools/sample/servers/SampleGameChat.h"

// The sample world's GM command "restart": its login and game servers stop,
// as when the client that started them quits, and run again on their ports
// after the downtime, with the accounts and characters they held; the web
// server and the account kit's service run on. The command stops the servers
// that their owner attached once it made them (none before).
class CSampleRestart {
 public:
  static constexpr std::chrono::seconds kDowntime{3};

  // Null for both before the servers are destroyed.
  void Attach(nettest::CLoginTestServer* login, nettest::CGameTestServer* game);
  // The command, for the game script's GM table; it answers nothing.
  static SampleGmCommand Command(std::shared_ptr<CSampleRestart> restart);

 private:
  std::mutex m_Mutex;
  nettest::CLoginTestServer* m_pLogin = nullptr;
  nettest::CGameTestServer* m_pGame = nullptr;
};
