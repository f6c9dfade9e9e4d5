#pragma once

// A scripted loopback server for the network tests: a login and a game
// listener on 127.0.0.1 (ephemeral ports). Each test accepts the client's
// connection and drives it step by step: writes packets built by the server's
// own writers (split at any byte, several at once, pings, big messages in any
// order, malformed framing, abrupt closes) and records every client message
// (or only counts them, for a long run).

#include <cstdint>
#include <memory>
#include <vector>

#include "game/net/NetPack.h"

class CSmNet;

namespace nettest {

using Bytes = std::vector<uint8_t>;

// ---- the server's writers (independent of the client's framing code) ----

// One message: header (length, type, id, two words) and payload.
Bytes MPack(uint16_t id, const Bytes& payload, uint8_t type = 0);
Bytes Ping();
// One packet around the messages; the header's count and total can be forced.
Bytes LPack(const std::vector<Bytes>& mpacks, int count = -1, int total = -1);
// The type-3 messages of a big message cut into `pieceSize` pieces.
std::vector<Bytes> BigPieces(uint16_t id, const Bytes& payload, uint32_t sendID, uint32_t pieceSize = 440);
Bytes Concat(const std::vector<Bytes>& parts);
Bytes Filled(size_t size, uint8_t seed = 1);

// ---- one accepted connection ----

// A message as the client sent it: one per packet (big pieces are collected
// into their whole message, `pieces` counting them).
struct SClientMsg {
  uint16_t id = 0;
  uint8_t type = 0;
  uint32_t word = 0;
  Bytes payload;
  std::vector<size_t> packetSizes;  // LPack total of each packet that carried it
  uint32_t sendID = 0;              // big messages only
};

class CServerConn {
 public:
  explicit CServerConn(int fd);
  ~CServerConn();
  CServerConn(const CServerConn&) = delete;
  CServerConn& operator=(const CServerConn&) = delete;

  bool Write(const Bytes& bytes);
  // Writes the bytes in several writes, cut at the given offsets.
  bool WriteSplit(const Bytes& bytes, const std::vector<size_t>& cuts);
  // Orderly close, or a close that resets the connection.
  void Close();
  void Abort();
  // Reads until the client has sent `count` whole messages in all; false when
  // the deadline passes, the client closes or sends bytes that don't frame.
  bool WaitMessages(size_t count, int timeoutMs = 5000);
  const std::vector<SClientMsg>& Messages() const { return m_Messages; }
  // Whether each whole message is kept for Messages() (from the start) or
  // only counted, so that a long run's server holds no more as it goes.
  void KeepMessages(bool keep) { m_bKeep = keep; }
  // The whole messages received in all, kept or not.
  size_t ReceivedCount() const { return m_nReceived; }
  // The client closed the connection or sent bytes that don't frame.
  bool IsEnded() const { return m_bEnded; }

 private:
  bool FrameReceived();

  // A whole message received: kept, or only counted.
  void Received(const SClientMsg& msg);

  int m_fd;
  bool m_bEnded = false;
  bool m_bKeep = true;
  size_t m_nReceived = 0;
  Bytes m_Held;
  std::vector<SClientMsg> m_Messages;
  std::vector<SClientMsg> m_Partial;  // big messages still missing pieces
};

class CLoopbackServer {
 public:
  CLoopbackServer();
  ~CLoopbackServer();
  CLoopbackServer(const CLoopbackServer&) = delete;
  CLoopbackServer& operator=(const CLoopbackServer&) = delete;

  uint16_t LoginPort() const { return m_LoginPort; }
  uint16_t GamePort() const { return m_GamePort; }
  // Waits for the client's connection; null when none comes in time.
  std::unique_ptr<CServerConn> AcceptLogin(int timeoutMs = 5000) { return Accept(m_LoginFd, timeoutMs); }
  std::unique_ptr<CServerConn> AcceptGame(int timeoutMs = 5000) { return Accept(m_GameFd, timeoutMs); }

 private:
  static std::unique_ptr<CServerConn> Accept(int listenFd, int timeoutMs);

  int m_LoginFd = -1;
  int m_GameFd = -1;
  uint16_t m_LoginPort = 0;
  uint16_t m_GamePort = 0;
};

// A port on 127.0.0.1 where nothing listens.
uint16_t UnusedPort();

// ---- client-side waits ----

// Takes received messages from `net` until `count` have arrived.
bool WaitRecv(CSmNet& net, size_t count, NFX30::LPackList& out, int timeoutMs = 5000);
// Waits until `net` reports a cut.
bool WaitCut(CSmNet& net, int timeoutMs = 5000);
// Payload bytes of a received element.
Bytes PayloadOf(const NFX30::LPack& packet);
// Frames whole packets into the receive list of `net` as its receive thread
// would, without a socket; false when they don't frame.
bool Receive(CSmNet& net, const Bytes& packets);

}  // namespace nettest
