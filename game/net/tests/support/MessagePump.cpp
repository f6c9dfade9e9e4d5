/*
 * Builds single framed messages and drains a connection's receive list into a test's handler, one
 * short frame at a time. Settling is the same polling driven by the server's request count,
 * followed by a fixed idle stretch.
 */
#include "game/net/tests/support/MessagePump.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace nettest {

CHeaderedMessage::CHeaderedMessage(uint16_t id, const Bytes& payload)
    : m_Bytes(NFX30::MPACK_HEADER_SIZE + payload.size()) {
  // The buffer already has its full size, so this pointer stays valid; the length set below counts
  // the header too.
  auto* header = reinterpret_cast<NFX30::MPackHeader*>(m_Bytes.data());
  header->Set(static_cast<uint32_t>(m_Bytes.size()), 0, id, 0, 0);
  std::copy(payload.begin(), payload.end(), header->GetMPackData());
}

void PollMessages(CGameConnection& connection, int frames, const MessageHandler& handle) {
  for (int i = 0; i < frames; ++i) {
    NFX30::LPackList received;
    connection.GetNet().TakeRecvList(received);
    for (const auto& pack : received) {
      const NFX30::MPackHeader* header = pack->GetMPack();
      handle(header->GetMsgID(), *header);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void SettleMessages(CGameConnection& connection, const CGameTestServer& server, size_t count,
                    const MessageHandler& handle) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Reaching the deadline reports nothing, so the caller must check the request count itself.
  while (server.Requests().size() < count && std::chrono::steady_clock::now() < deadline) {
    PollMessages(connection, 1, handle);
  }
  PollMessages(connection, 50, handle);
}

}  // namespace nettest
