#include "tools/sample/servers/SampleRestart.h"

#include <utility>

void CSampleRestart::Attach(nettest::CLoginTestServer* login, nettest::CGameTestServer* game) {
  std::lock_guard lock(m_Mutex);
  m_pLogin = login;
  m_pGame = game;
}

SampleGmCommand CSampleRestart::Command(std::shared_ptr<CSampleRestart> restart) {
  return [restart = std::move(restart)](nettest::SGameScript&, const std::string&) {
    std::lock_guard lock(restart->m_Mutex);
    // The login server first: by the time the game connection ends, the
    // client that logs in again finds it stopped.
    if (restart->m_pLogin != nullptr) restart->m_pLogin->Stop(kDowntime);
    if (restart->m_pGame != nullptr) restart->m_pGame->Stop(kDowntime);
    return std::vector<std::pair<uint16_t, nettest::Bytes>>{};
  };
}
