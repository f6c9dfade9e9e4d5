/*
 * Accepts the client's connection on a loopback server and reads back what the client sent.
 * WaitSent returns the whole history, while TakeSent sends a marker to the game server and returns
 * what arrived after its previous call and before that marker.
 */
#include "game/dialogs/tests/support/SendRecorder.h"

#include <algorithm>

#include "game/net/SmNet.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/SendMsg.h"

namespace dialogkit {

namespace {

// The marker: a sort request of no panel (255), which no dialog sends.
bool IsMarker(const SSentMsg& msg) {
  return msg.m_nId == NMSG_C_GS_Item_PanelSort && msg.m_Payload == std::vector<uint8_t>{1, 255};
}

}  // namespace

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

std::vector<SSentMsg> CSendRecorder::TakeSent() {
  SCC2GS_Item_PanelSort marker;
  SendMsgClientToGameServer(NMSG_C_GS_Item_PanelSort, marker, false);
  std::vector<SSentMsg> sent;
  // Each round waits for one message more, until the marker is last or the wait runs out. With
  // m_nTaken at 3 and two new requests, the rounds ask for 4, 5 and 6, and the sixth message is
  // the marker.
  for (size_t count = m_nTaken + 1;; ++count) {
    sent = WaitSent(count);
    if (sent.size() < count || IsMarker(sent.back())) break;
  }
  std::vector<SSentMsg> fresh(sent.begin() + static_cast<std::ptrdiff_t>(std::min(m_nTaken, sent.size())), sent.end());
  m_nTaken = sent.size();
  if (!fresh.empty()) fresh.pop_back();
  return fresh;
}

}  // namespace dialogkit
