#pragma once

// A server on 127.0.0.1 (an ephemeral or a chosen port) that plays a scripted
// conversation: each client connection on a thread of its own, a fresh
// session (TConversation over the script) for each, so a client that comes
// back after a cut starts a new one while what the script holds carries over,
// and two clients play at once over one script. Sessions answer one message
// at a time under the server's lock, so the script's replies never overlap;
// a session with Pending() also writes, between answers, what waits for it,
// and one with End() is told under the lock when its connection ends.

#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "game/net/tests/support/LoopbackListener.h"
#include "game/net/tests/support/LoopbackServer.h"

namespace nettest {

template <class TConversation, class TScript>
class CConversationServer {
 public:
  // On an ephemeral port, or on port when it is not 0 (throws when taken).
  explicit CConversationServer(TScript script, uint16_t port = 0) : m_Listener(port), m_Script(std::move(script)) {
    m_Thread = std::thread(&CConversationServer::Run, this);
  }
  ~CConversationServer() {
    {
      std::lock_guard lock(m_Mutex);
      m_bStop = true;
    }
    m_Listener.Wake();
    m_Thread.join();
    // No connection is accepted any more: the list stays as it is.
    for (std::thread& connection : m_ConnectionThreads) connection.join();
  }
  CConversationServer(const CConversationServer&) = delete;
  CConversationServer& operator=(const CConversationServer&) = delete;

  uint16_t Port() const { return m_Listener.Port(); }
  // Every client message so far, over all connections, in arrival order.
  std::vector<SClientMsg> Requests() const {
    std::lock_guard lock(m_Mutex);
    return m_Requests;
  }
  // Connections accepted so far.
  int Connections() const {
    std::lock_guard lock(m_Mutex);
    return m_Connections;
  }
  // The script as the conversation has changed it.
  TScript Script() const {
    std::lock_guard lock(m_Mutex);
    return m_Script;
  }

 private:
  static constexpr int kPollMs = 20;

  void Run() {
    for (int fd = m_Listener.Accept(); fd >= 0; fd = m_Listener.Accept()) {
      m_ConnectionThreads.emplace_back(&CConversationServer::Serve, this, fd);
    }
  }
  void Serve(int fd) {
    CServerConn conn(fd);
    TConversation session(m_Script);
    {
      std::lock_guard lock(m_Mutex);
      ++m_Connections;
    }
    size_t answered = 0;
    for (;;) {
      conn.WaitMessages(answered + 1, kPollMs);
      std::lock_guard lock(m_Mutex);
      if (!Play(conn, session, answered) || m_bStop || conn.IsEnded()) {
        // Still under the lock: the session's end may change the script.
        if constexpr (requires { session.End(); }) session.End();
        return;
      }
    }
  }
  // Under the lock: answers the messages come since, then writes what waits
  // for the session (another session's doing); false when a write failed.
  bool Play(CServerConn& conn, TConversation& session, size_t& answered) {
    for (; answered < conn.Messages().size(); ++answered) {
      const SClientMsg& msg = conn.Messages()[answered];
      m_Requests.push_back(msg);
      const Bytes reply = session.Answer(msg);
      if (!reply.empty() && !conn.Write(reply)) return false;
    }
    if constexpr (requires { session.Pending(); }) {
      const Bytes pending = session.Pending();
      if (!pending.empty() && !conn.Write(pending)) return false;
    }
    return true;
  }

  CLoopbackListener m_Listener;
  mutable std::mutex m_Mutex;  // the script, requests and counts
  TScript m_Script;
  std::vector<SClientMsg> m_Requests;
  int m_Connections = 0;
  bool m_bStop = false;
  std::thread m_Thread;                         // accepts
  std::vector<std::thread> m_ConnectionThreads;  // one a connection; only the accepting thread adds
};

}  // namespace nettest
