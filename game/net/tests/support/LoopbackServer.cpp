/*
 * Builds and reads the game's wire format over loopback sockets. A packet is a 4-byte header
 * (length, count) followed by messages, each with a 14-byte header; a long payload travels as type
 * 3 messages that carry pieces. MPack, BigPieces and LPack build these from the inside out, while
 * CServerConn gathers received bytes and FrameReceived takes them apart again. CLoopbackServer
 * offers a login and a game port, and the functions at the end wait on a CSmNet or feed it
 * directly.
 */
#include "game/net/tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "game/net/SmNet.h"

namespace nettest {

namespace {

// Writes the low `n` bytes of v, little-endian.
void Store(uint8_t* p, uint32_t v, int n) {
  // Store(p, 0x1234, 2) writes 34 12; bits above the n bytes are dropped.
  for (int i = 0; i < n; ++i) {
    p[i] = static_cast<uint8_t>(v >> (8 * i));
  }
}

uint32_t Get16(const uint8_t* p) { return p[0] | p[1] << 8; }
uint32_t Get32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16) | static_cast<uint32_t>(p[3]) << 24;
}

using Clock = std::chrono::steady_clock;

// Held at 0 because poll takes a negative timeout as no limit, which would turn a passed deadline
// into an endless wait.
int MillisLeft(Clock::time_point deadline) {
  return static_cast<int>(
      std::max<long long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count()));
}

// The port is left 0 in the address, so bind picks a free one and getsockname has to follow it to
// learn which.
int Listen(uint16_t& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof addr;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 4) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size) != 0) {
    throw std::runtime_error("loopback listener");
  }
  port = ntohs(addr.sin_port);
  return fd;
}

}  // namespace

Bytes MPack(uint16_t id, const Bytes& payload, uint8_t type) {
  Bytes b(14 + payload.size());
  // The length counts the header and takes the low 24 bits, the type the top byte: 10 payload
  // bytes with type 3 give 0x03000018.
  Store(b.data(), (static_cast<uint32_t>(payload.size()) + 14) | static_cast<uint32_t>(type) << 24, 4);
  Store(b.data() + 4, id, 2);
  Store(b.data() + 6, 0x01020304, 4);
  Store(b.data() + 10, 0, 4);
  std::copy(payload.begin(), payload.end(), b.begin() + 14);
  return b;
}

Bytes Ping() { return MPack(0, {}, 4); }

// A count or total of 0 or more is written as given, even if it disagrees with the body; a
// negative one is worked out from the messages. Both fields are 16 bits wide.
Bytes LPack(const std::vector<Bytes>& mpacks, int count, int total) {
  const Bytes body = Concat(mpacks);
  Bytes b(body.size() + 4);
  Store(b.data(), total >= 0 ? static_cast<uint32_t>(total) : static_cast<uint32_t>(body.size() + 4), 2);
  Store(b.data() + 2, count >= 0 ? static_cast<uint32_t>(count) : static_cast<uint32_t>(mpacks.size()), 2);
  std::copy(body.begin(), body.end(), b.begin() + 4);
  return b;
}

// 2500 bytes in pieces of 1000 give offsets 0, 1000 and 2000 with sizes 1000, 1000 and 500. Each
// piece repeats the whole length and the send id, by which the receiver joins them. An empty
// payload gives no pieces, and pieceSize must be above 0 or the loop would not advance.
std::vector<Bytes> BigPieces(uint16_t id, const Bytes& payload, uint32_t sendID, uint32_t pieceSize) {
  std::vector<Bytes> pieces;
  const auto total = static_cast<uint32_t>(payload.size());
  for (uint32_t offset = 0, index = 0; offset < total; offset += pieceSize, ++index) {
    const uint32_t size = std::min(pieceSize, total - offset);
    Bytes piece(16 + size);
    Store(piece.data(), total, 4);
    Store(piece.data() + 4, size, 2);
    Store(piece.data() + 6, index, 2);
    Store(piece.data() + 8, offset, 4);
    Store(piece.data() + 12, sendID, 4);
    std::copy_n(payload.begin() + offset, size, piece.begin() + 16);
    pieces.push_back(MPack(id, piece, 3));
  }
  return pieces;
}

Bytes Concat(const std::vector<Bytes>& parts) {
  Bytes all;
  for (const auto& p : parts) {
    all.insert(all.end(), p.begin(), p.end());
  }
  return all;
}

Bytes Filled(size_t size, uint8_t seed) {
  Bytes b(size);
  for (size_t i = 0; i < size; ++i) {
    // Seed 250 gives 250, 7, 20 and so on. As 13 is odd, 256 bytes in a row all differ, so lost or
    // shifted bytes show up in a comparison.
    b[i] = static_cast<uint8_t>(seed + i * 13);
  }
  return b;
}

// ---- CServerConn ----

CServerConn::CServerConn(int fd) : m_fd(fd) {
  // Without this, small writes such as those of WriteSplit could be held back and merged while
  // earlier data is unacknowledged.
  const int on = 1;
  ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

CServerConn::~CServerConn() { Close(); }

bool CServerConn::Write(const Bytes& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a closed
    // peer into a false result instead of a signal that ends the process.
    const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    sent += static_cast<size_t>(n);
  }
  return true;
}

// Ten bytes with cuts 3, 3 and 7 go out as 3, 4 and 3 bytes; a cut at or before the last one is
// skipped. Cuts must lie within the bytes.
bool CServerConn::WriteSplit(const Bytes& bytes, const std::vector<size_t>& cuts) {
  size_t from = 0;
  for (size_t cut : cuts) {
    if (cut > from && !Write(Bytes(bytes.begin() + from, bytes.begin() + cut))) {
      return false;
    }
    from = std::max(from, cut);
  }
  return Write(Bytes(bytes.begin() + from, bytes.end()));
}

void CServerConn::Close() {
  if (m_fd >= 0) {
    ::close(m_fd);
    // Lets Close run again, as the destructor does after an explicit Close or Abort.
    m_fd = -1;
  }
}

void CServerConn::Abort() {
  if (m_fd >= 0) {
    // Lingering for zero seconds makes close reset the connection and drop unsent data, so it must
    // be set before Close.
    const linger reset{1, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  }
  Close();
}

// The count is of messages since the connection began, not of new ones, and the timeout covers the
// whole wait. A timeout returns false but leaves the connection usable; only an end, a read error
// or bad framing marks it ended.
bool CServerConn::WaitMessages(size_t count, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (m_nReceived < count) {
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, MillisLeft(deadline)) <= 0) {
      return false;
    }
    uint8_t chunk[4096];
    const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      m_bEnded = true;
      return false;
    }
    m_Held.insert(m_Held.end(), chunk, chunk + n);
    if (!FrameReceived()) {
      m_bEnded = true;
      return false;
    }
  }
  return true;
}

// Takes the complete packets off the front of the held bytes; false means the framing is broken.
// With 60 bytes held of a packet of 100 it returns true and leaves them for the next read.
bool CServerConn::FrameReceived() {
  while (m_Held.size() >= 4) {
    const uint32_t total = Get16(m_Held.data());
    if (total < 4 || total > NFX30::MAX_LPACK_SIZE) {
      return false;
    }
    if (m_Held.size() < total) {
      return true;
    }
    for (uint32_t offset = 4; offset < total;) {
      const uint8_t* m = m_Held.data() + offset;
      const uint32_t length = Get32(m) & 0xFFFFFF;
      if (length < 14 || offset + length > total) {
        return false;
      }
      SClientMsg msg;
      msg.type = m[3];
      msg.id = static_cast<uint16_t>(Get16(m + 4));
      msg.word = Get32(m + 6);
      msg.packetSizes.push_back(total);
      // 30 is the message header of 14 and the piece header of 16.
      if (msg.type == 3 && length >= 30) {
        const uint8_t* piece = m + 14;
        const uint32_t whole = Get32(piece);
        const uint32_t size = Get16(piece + 4);
        const uint32_t at = Get32(piece + 8);
        msg.sendID = Get32(piece + 12);
        auto partial = std::find_if(m_Partial.begin(), m_Partial.end(),
                                    [&](const SClientMsg& p) { return p.sendID == msg.sendID; });
        if (partial == m_Partial.end()) {
          // The first piece reserves the whole payload, and each piece is then copied to its own
          // offset.
          msg.payload.assign(whole, 0);
          m_Partial.push_back(msg);
          // push_back may move the list, so the iterator is taken anew.
          partial = m_Partial.end() - 1;
        } else {
          partial->packetSizes.push_back(total);
        }
        if (at + size > partial->payload.size() || size + 30 > length) {
          return false;
        }
        std::copy_n(piece + 16, size, partial->payload.begin() + at);
        if (at + size == whole) {  // the client sends pieces in order
          Received(*partial);
          m_Partial.erase(partial);
        }
      } else {
        if (m_bKeep) msg.payload.assign(m + 14, m + length);
        Received(msg);
      }
      offset += length;
    }
    // Only now, because the message pointers above point into these bytes.
    m_Held.erase(m_Held.begin(), m_Held.begin() + total);
  }
  return true;
}

void CServerConn::Received(const SClientMsg& msg) {
  // Counted even when messages are not kept, since WaitMessages goes by this number.
  ++m_nReceived;
  if (m_bKeep) m_Messages.push_back(msg);
}

// ---- CLoopbackServer ----

CLoopbackServer::CLoopbackServer() {
  m_LoginFd = Listen(m_LoginPort);
  m_GameFd = Listen(m_GamePort);
}

CLoopbackServer::~CLoopbackServer() {
  ::close(m_LoginFd);
  ::close(m_GameFd);
}

// Null on timeout or a failed accept; otherwise the returned connection owns the socket.
std::unique_ptr<CServerConn> CLoopbackServer::Accept(int listenFd, int timeoutMs) {
  pollfd p{listenFd, POLLIN, 0};
  if (::poll(&p, 1, timeoutMs) <= 0) {
    return nullptr;
  }
  const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
  return fd < 0 ? nullptr : std::make_unique<CServerConn>(fd);
}

// Binds a port the system picks and frees it at once. Nothing reserves it afterwards, so another
// program may take it.
uint16_t UnusedPort() {
  uint16_t port = 0;
  ::close(Listen(port));
  return port;
}

// ---- client-side waits ----

bool WaitRecv(CSmNet& net, size_t count, NFX30::LPackList& out, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // Taking comes before the deadline check, so even a timeout of 0 collects what has already
    // arrived.
    net.TakeRecvList(out);
    if (out.size() >= count) {
      return true;
    }
    if (Clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

bool WaitCut(CSmNet& net, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!net.IsNetCut()) {
    if (Clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

Bytes PayloadOf(const NFX30::LPack& packet) {
  const NFX30::MPackHeader* mpack = packet.GetMPack();
  return Bytes(mpack->GetMPackData(), mpack->GetMPackData() + mpack->GetMPackLength());
}

// Feeds the bytes to the client without a socket, one packet per call, cut by each packet's length
// field: packets of 18 and 30 bytes are pushed as 18, then 30.
bool Receive(CSmNet& net, const Bytes& packets) {
  for (size_t at = 0; at < packets.size();) {
    NFX30::SNFXClientRecvData data;
    const size_t n = std::min<size_t>(packets.size() - at, NFX30::MAX_LPACK_SIZE);
    // The length field is limited to the bytes left and to the largest packet, so the copy stays
    // within both buffers' bounds.
    const size_t held = at + 4 <= packets.size() ? std::min<size_t>(Get16(packets.data() + at), n) : n;
    std::copy_n(packets.begin() + static_cast<long>(at), held, data.data);
    data.RecvRemain = data.IoSize = static_cast<uint32_t>(held);
    // A length below 4 is refused, since 0 would keep the loop in place; so is a packet the client
    // did not consume whole.
    if (held < 4 || PushRecvDataToRecvList(&net, data) != 0 || data.RecvRemain != 0) {
      return false;
    }
    at += held;
  }
  return true;
}

}  // namespace nettest
