#pragma once

// Hands a game server's messages to a client system as the game layer's
// dispatcher does, for tests that talk to a CGameTestServer.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/net/GameConnection.h"
#include "game/net/NetPack.h"
#include "game/net/tests/support/GameTestServer.h"

namespace nettest {

// A message as the dispatcher hands it over: the header, then the payload.
class CHeaderedMessage {
 public:
  CHeaderedMessage(uint16_t id, const Bytes& payload);
  const NFX30::MPackHeader& Header() const { return *reinterpret_cast<const NFX30::MPackHeader*>(m_Bytes.data()); }

 private:
  std::vector<uint8_t> m_Bytes;
};

using MessageHandler = std::function<void(uint16_t id, const NFX30::MPackHeader& header)>;

// Polls the connection `frames` times, 2 ms apart, handing each message
// received to `handle`.
void PollMessages(CGameConnection& connection, int frames, const MessageHandler& handle);

// Polls until the server has heard `count` requests (5 s at the most), then
// 50 frames more: the server answers in order, so the idle stretch settles
// the replies.
void SettleMessages(CGameConnection& connection, const CGameTestServer& server, size_t count,
                    const MessageHandler& handle);

}  // namespace nettest
