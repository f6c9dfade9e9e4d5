/*
 * Serves login clients one after another on a single thread, each connection with a new
 * conversation over the same script. The mutex guards the script, the recorded requests and the
 * counters, which other threads read as copies.
 */
#include "game/net/tests/support/LoginTestServer.h"

#include <utility>

namespace nettest {

namespace {
constexpr int kPollMs = 20;
}  // namespace

CLoginTestServer::CLoginTestServer(SLoginScript script, uint16_t port)
    : m_Listener(port), m_Script(std::move(script)) {
  m_Thread = std::thread(&CLoginTestServer::Run, this);
}

CLoginTestServer::~CLoginTestServer() {
  {
    std::lock_guard lock(m_Mutex);
    m_bStop = true;
  }
  // Wake ends the wait for connections; a connection being served sees the flag after its current
  // poll of at most 20 ms.
  m_Listener.Wake();
  m_Thread.join();
}

std::vector<SClientMsg> CLoginTestServer::Requests() const {
  std::lock_guard lock(m_Mutex);
  return m_Requests;
}

int CLoginTestServer::Connections() const {
  std::lock_guard lock(m_Mutex);
  return m_Connections;
}

SLoginScript CLoginTestServer::Script() const {
  std::lock_guard lock(m_Mutex);
  return m_Script;
}

void CLoginTestServer::Run() {
  for (int fd = m_Listener.Accept(); fd >= 0; fd = m_Listener.Accept()) {
    Serve(fd);
  }
}

void CLoginTestServer::Serve(int fd) {
  CServerConn conn(fd);
  CLoginConversation session(m_Script);
  {
    std::lock_guard lock(m_Mutex);
    ++m_Connections;
  }
  size_t answered = 0;
  for (;;) {
    conn.WaitMessages(answered + 1, kPollMs);
    // Taken only after the wait, so readers are not held up by an idle client. The script's
    // callbacks run under this lock.
    std::lock_guard lock(m_Mutex);
    for (; answered < conn.Messages().size(); ++answered) {
      const SClientMsg& msg = conn.Messages()[answered];
      m_Requests.push_back(msg);
      const Bytes reply = session.Answer(msg);
      if (!reply.empty() && !conn.Write(reply)) {
        return;
      }
    }
    if (m_bStop || conn.IsEnded()) {
      return;
    }
  }
}

}  // namespace nettest
