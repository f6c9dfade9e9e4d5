#include "game/dialogs/tests/support/SendRecorder.h"

#include "game/net/SmNet.h"

namespace dialogkit {

CSendRecorder::CSendRecorder(CSmNet& net, ESide side) {
  const bool login = side == ESide::kLogin;
  if (!net.Connect("127.0.0.1", login ? m_Server.LoginPort() : m_Server.GamePort())) return;
  m_pConn = login ? m_Server.AcceptLogin() : m_Server.AcceptGame();
}

CSendRecorder::~CSendRecorder() = default;

std::vector<SSentMsg> CSendRecorder::WaitSent(size_t count) {
  std::vector<SSentMsg> sent;
  if (!m_pConn) return sent;
  m_pConn->WaitMessages(count);
  for (const nettest::SClientMsg& msg : m_pConn->Messages()) sent.push_back({msg.id, msg.payload});
  return sent;
}

}  // namespace dialogkit
