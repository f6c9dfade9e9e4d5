#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/net/tests/support/LoopbackServer.h"

class CSmNet;

namespace dialogkit {

// One request as the server received it.
struct SSentMsg {
  uint16_t m_nId = 0;
  std::vector<uint8_t> m_Payload;
};

// Records what a dialog sends: the client connection is connected to a
// loopback listener (login or game side) that keeps every message.
class CSendRecorder {
 public:
  enum class ESide { kLogin, kGame };

  // Connects net to the listener of that side; IsConnected tells whether it worked.
  CSendRecorder(CSmNet& net, ESide side);
  ~CSendRecorder();
  CSendRecorder(const CSendRecorder&) = delete;
  CSendRecorder& operator=(const CSendRecorder&) = delete;

  bool IsConnected() const { return m_pConn != nullptr; }
  // Waits until count messages in all have arrived; every message so far
  // (fewer when the wait ran out).
  std::vector<SSentMsg> WaitSent(size_t count);
  // What was sent since the last call: a marker request the test sends
  // closes the wait and is left out.
  std::vector<SSentMsg> TakeSent();

 private:
  nettest::CLoopbackServer m_Server;
  std::unique_ptr<nettest::CServerConn> m_pConn;
  size_t m_nTaken = 0;
};

}  // namespace dialogkit
