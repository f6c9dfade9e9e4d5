#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

#include "game/net/BigPackManager.h"
#include "game/net/NetPack.h"
#include "game/net/ODSocket.h"
#include "gx/platform/CSmSem.h"

namespace NFX30 {

// The receive thread's buffer: bytes held from the socket, not yet framed.
struct SNFXClientRecvData {
  uint8_t data[MAX_LPACK_SIZE] = {};
  uint32_t RecvRemain = 0;  // bytes held
  uint32_t IoSize = 0;      // bytes of the last read
};

}  // namespace NFX30

// One TCP connection to a server with its send thread and receive thread.
// The main thread queues framed messages with Send and takes received
// messages with TakeRecvList; the send thread writes the send list to the
// socket, the receive thread frames what arrives, puts big messages back
// together, drops pings and queues the rest. Every public operation is called
// on the main thread.
class CSmNet {
 public:
  CSmNet() = default;
  CSmNet(const CSmNet&) = delete;
  CSmNet& operator=(const CSmNet&) = delete;
  virtual ~CSmNet();

  // Disconnects, opens the connection (a bounded wait, see ODSocket) and
  // starts both threads; false, with a log line, when it cannot.
  bool Connect(const char* ip, unsigned short port);
  // Marks the connection cut, wakes and joins both threads, closes the socket.
  void Disconnect();
  // Frames one message (one packet up to 439 payload bytes, else big-message
  // pieces of 440) and queues it for the send thread, whatever the state.
  bool Send(uint16_t id, const void* data, uint32_t length);
  // Moves every received message (MPack at offset 4) to the end of `list`,
  // also those that arrived before a cut; false while the connection is cut.
  bool TakeRecvList(NFX30::LPackList& list);
  // Connections opened so far; tells a cut of a new connection from one
  // already seen.
  uint32_t GetConnectCount() const { return m_nConnects; }

  bool IsNetCut() const;
  bool IsBuild() const { return !IsNetCut(); }
  void SetNetCut(bool cut);

  // Receive steps, run by the receive thread (and by tests on a connection
  // without threads). 1: another LPack may follow; 0: wait for more bytes;
  // -1: malformed, end the connection.
  int SplitRecvLPack(NFX30::SNFXClientRecvData& data);
  void RecvBigPackPiece(const NFX30::MPackHeader& piece, NFX30::LPackList& out);

 private:
  void SendThreadProc();
  void RecvThreadProc();
  void AppendRecv(NFX30::LPackList& packets);

  std::thread m_SendThread;
  std::thread m_RecvThread;
  std::mutex m_RecvListMutex;
  std::mutex m_SendListMutex;
  NFX30::LPackList m_RecvList;
  NFX30::LPackList m_SendList;
  CBigPackManager m_BigPackMng;
  ODSocket m_Socket;
  CSmSem m_SendSem;
  std::atomic<bool> m_bStop{false};
  std::atomic<bool> m_bConnected{false};
  std::atomic<bool> m_bNetCut{true};
  std::atomic<bool> m_bThreadsStarted{false};
  uint32_t m_nConnects = 0;
};

// Frames the bytes held in `data` into messages for `net`: 0 to read on, 78 to
// end the connection (with a log line saying why).
int PushRecvDataToRecvList(CSmNet* net, NFX30::SNFXClientRecvData& data);
