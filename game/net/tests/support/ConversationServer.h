#pragma once

// A server on 127.0.0.1 (an ephemeral or a chosen port) that plays a scripted
// conversation: each client connection on a thread of its own, a fresh
// session (TConversation over the script) for each, so a client that comes
// back after a cut starts a new one while what the script holds carries over,
// and two clients play at once over one script. Sessions answer one message
// at a time under the server's lock, so the script's replies never overlap;
// a session with Pending() also writes, between answers, what waits for it,
// and one with End() is told under the lock when its connection ends. The
// server can be stopped for a while and run again on its port (Stop).

#include <atomic>
#include <chrono>
#include <condition_variable>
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
    {
      // A stop asked meanwhile or later is not waited for.
      std::lock_guard lock(m_DownMutex);
      m_bDownAsked = false;
      m_bEnded = true;
    }
    m_DownDone.notify_all();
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
  // Stops the server for the time given, as when its program ends, and runs
  // it again on its port: from the return on, connects are refused, and every
  // connection ends (one whose session is answering, after its answer) until
  // the time has passed. The script carries over. A session's answer may call it.
  void Stop(std::chrono::milliseconds downtime) {
    std::unique_lock lock(m_DownMutex);
    if (m_bEnded) return;
    m_UpAt = std::chrono::steady_clock::now() + downtime;
    m_bDownAsked = true;
    m_DownDone.wait(lock, [this] { return !m_bDownAsked; });
  }

 private:
  static constexpr int kPollMs = 20;

  void Run() {
    while (!m_Listener.IsWoken()) {
      const int fd = m_Listener.Accept(kPollMs);
      if (fd >= 0) {
        m_ConnectionThreads.emplace_back(&CConversationServer::Serve, this, fd, m_nStops.load());
        continue;
      }
      std::unique_lock lock(m_DownMutex);
      if (!m_bDownAsked) continue;
      m_Listener.Close();
      ++m_nStops;
      m_bDownAsked = false;
      const auto upAt = m_UpAt;
      lock.unlock();
      m_DownDone.notify_all();
      while ((std::chrono::steady_clock::now() < upAt || !m_Listener.Reopen()) && !m_Listener.IsWoken()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
      }
    }
  }
  // stops: the stops before the connection was taken.
  void Serve(int fd, unsigned stops) {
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
      if (!Play(conn, session, answered) || m_bStop || conn.IsEnded() || m_nStops != stops) {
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
  std::mutex m_DownMutex;  // a stop asked and when the server runs again
  std::condition_variable m_DownDone;
  bool m_bDownAsked = false;
  bool m_bEnded = false;  // the server is being destroyed
  std::chrono::steady_clock::time_point m_UpAt;
  std::atomic<unsigned> m_nStops = 0;  // stops so far: a connection older than the last ends
  std::thread m_Thread;                         // accepts
  std::vector<std::thread> m_ConnectionThreads;  // one a connection; only the accepting thread adds
};

}  // namespace nettest
