#pragma once

// A login server on 127.0.0.1 (an ephemeral or a chosen port) that plays the scripted login
// conversation on its own thread: one client connection at a time, a fresh
// session for each (a client that logs in again after a cut gets a new one;
// accounts and characters carry over in the script).

#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "game/net/tests/support/LoginConversation.h"
#include "game/net/tests/support/LoopbackListener.h"

namespace nettest {

class CLoginTestServer {
 public:
  // On an ephemeral port, or on port when it is not 0 (throws when taken).
  explicit CLoginTestServer(SLoginScript script, uint16_t port = 0);
  ~CLoginTestServer();
  CLoginTestServer(const CLoginTestServer&) = delete;
  CLoginTestServer& operator=(const CLoginTestServer&) = delete;

  uint16_t Port() const { return m_Listener.Port(); }
  // Every client message so far, over all connections, in arrival order.
  std::vector<SClientMsg> Requests() const;
  // Connections accepted so far.
  int Connections() const;
  // The script as the conversation has changed it (registered accounts,
  // created and deleted characters).
  SLoginScript Script() const;

 private:
  void Run();
  void Serve(int fd);

  CLoopbackListener m_Listener;
  mutable std::mutex m_Mutex;  // the script, requests and counts
  SLoginScript m_Script;
  std::vector<SClientMsg> m_Requests;
  int m_Connections = 0;
  bool m_bStop = false;
  std::thread m_Thread;
};

}  // namespace nettest
