#pragma once

// A game server on 127.0.0.1 (an ephemeral port, or the one asked for) that
// plays the scripted game conversation on its own thread: one client
// connection at a time, a fresh session for each.

#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "game/net/tests/support/GameConversation.h"
#include "game/net/tests/support/LoopbackListener.h"

namespace nettest {

class CGameTestServer {
 public:
  explicit CGameTestServer(SGameScript script, uint16_t port = 0);
  ~CGameTestServer();
  CGameTestServer(const CGameTestServer&) = delete;
  CGameTestServer& operator=(const CGameTestServer&) = delete;

  uint16_t Port() const { return m_Listener.Port(); }
  // Every client message so far, over all connections, in arrival order.
  std::vector<SClientMsg> Requests() const;
  int Connections() const;

 private:
  void Run();
  void Serve(int fd);

  CLoopbackListener m_Listener;
  mutable std::mutex m_Mutex;  // the script, requests and counts
  SGameScript m_Script;
  std::vector<SClientMsg> m_Requests;
  int m_Connections = 0;
  bool m_bStop = false;
  std::thread m_Thread;
};

}  // namespace nettest
