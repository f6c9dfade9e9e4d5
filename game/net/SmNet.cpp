/*
 * Runs one connection with two worker threads. Send frames a message into packets, puts them on
 * the send list and posts the semaphore; the send thread then takes the list and writes it to the
 * socket. The receive thread collects bytes in a buffer of its own, cuts complete LPacks off the
 * front and queues their messages for TakeRecvList. Each list has its own mutex, while atomic
 * flags carry the stop and cut states between threads.
 */
#include "game/net/SmNet.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "gx/platform/GxLog.h"
#include "gx/platform/GxThread.h"

using namespace NFX30;

namespace {

constexpr int kKeepReading = 0;
constexpr int kEndConnection = 78;
constexpr uint32_t kSentWord = 0xFFFFFFFF;

// A whole outgoing LPack around one MPack whose payload (or piece) is already in place.
void FrameOutgoing(LPack& packet, uint32_t mpackLength, uint8_t type, uint16_t id) {
  auto* mpack = reinterpret_cast<MPackHeader*>(packet.GetData() + LPACK_HEADER_SIZE);
  // The MPack length counts its own header, and the LPack total adds the outer header on top.
  mpack->Set(mpackLength, type, id, kSentWord, 0);
  packet.GetHeader()->Set(static_cast<uint16_t>(mpackLength + LPACK_HEADER_SIZE), 1);
}

}  // namespace

CSmNet::~CSmNet() { Disconnect(); }

bool CSmNet::Connect(const char* ip, unsigned short port) {
  // The old threads must be joined first: assigning to a std::thread that is still joinable ends
  // the process.
  Disconnect();
  const int init = m_Socket.Init();
  if (init != 0) {
    gx::GxLog("Socket.Init() faild (%d)", init);
    return false;
  }
  if (!m_Socket.Create(AF_INET, SOCK_STREAM, 0)) {
    gx::GxLog("Socket.Create() faild");
    return false;
  }
  if (!m_Socket.Connect(ip, port)) {
    gx::GxLog("Socket.Connect() faild.ip(%s) port(%d)", ip ? ip : "", port);
    m_Socket.Close();
    return false;
  }
  if (!m_SendSem.Create()) {
    gx::GxLog("GxTextureCache async thread semaphore init error1: \n");
    m_Socket.Close();
    return false;
  }
  {
    // Messages left from the previous connection are dropped here and not in Disconnect, so those
    // received before a cut can still be taken after it.
    std::lock_guard lock(m_RecvListMutex);
    m_RecvList.clear();
  }
  {
    std::lock_guard lock(m_SendListMutex);
    m_SendList.clear();
  }
  // SetNetCut does nothing while this is false, so it is set before either thread can report a
  // cut.
  m_bThreadsStarted = true;
  m_BigPackMng.Clear();
  m_bNetCut = false;
  m_bConnected = true;
  // The flags must be reset before the threads start; a thread that still saw the stop flag would
  // end at its first wake-up.
  m_bStop = false;
  ++m_nConnects;
  m_SendThread = std::thread(&CSmNet::SendThreadProc, this);
  m_RecvThread = std::thread(&CSmNet::RecvThreadProc, this);
  return true;
}

void CSmNet::Disconnect() {
  SetNetCut(true);
  m_bConnected = false;
  // The stop flag goes up before the post and the shutdown that wake the threads; otherwise a
  // woken send thread could miss it and wait again. The socket is closed after the joins, so
  // neither thread can use a descriptor number the system has given to something else.
  m_bStop = true;
  m_SendSem.Post();
  m_Socket.Shutdown();
  if (m_SendThread.joinable()) {
    m_SendThread.join();
  }
  if (m_RecvThread.joinable()) {
    m_RecvThread.join();
  }
  m_Socket.Close();
  m_Socket.Clean();
  m_BigPackMng.Clear();
  m_SendSem.Destroy();
}

bool CSmNet::Send(uint16_t id, const void* data, uint32_t length) {
  LPackList packets;
  if (length > MAX_SINGLE_PAYLOAD) {
    gx::GxLog("==== big bao");
    // A payload of 1000 bytes becomes pieces of 440, 440 and 120, framed below under the same
    // message id. Their data and piece headers are already in place.
    packets = m_BigPackMng.SplitBigPack(static_cast<const uint8_t*>(data), length);
    for (auto& piece : packets) {
      const auto* header =
          reinterpret_cast<const BigPackHeader*>(piece->GetData() + LPACK_HEADER_SIZE + MPACK_HEADER_SIZE);
      FrameOutgoing(*piece, header->GetPieceLength() + MPACK_HEADER_SIZE + BIGPACK_HEADER_SIZE, eMPackBigPiece, id);
    }
  } else {
    auto packet = std::make_unique<LPack>(MAX_LPACK_SIZE);
    if (length > 0 && data != nullptr) {
      std::memcpy(packet->GetData() + LPACK_HEADER_SIZE + MPACK_HEADER_SIZE, data, length);
    }
    FrameOutgoing(*packet, length + MPACK_HEADER_SIZE, eMPackNormal, id);
    packets.push_back(std::move(packet));
  }
  {
    std::lock_guard lock(m_SendListMutex);
    // Moving the group under one lock keeps the pieces of a message in order and next to each
    // other.
    m_SendList.splice(m_SendList.end(), packets);
  }
  m_SendSem.Post();
  return true;
}

bool CSmNet::TakeRecvList(LPackList& list) {
  {
    std::lock_guard lock(m_RecvListMutex);
    list.splice(list.end(), m_RecvList);
  }
  return IsBuild();
}

bool CSmNet::IsNetCut() const {
  if (!m_bConnected || !m_bThreadsStarted) {
    return true;
  }
  return m_bNetCut;
}

void CSmNet::SetNetCut(bool cut) {
  if (m_bThreadsStarted) {
    m_bNetCut = cut;
  }
}

void CSmNet::SendThreadProc() {
  gx::GxThread thread;
  thread.createAutoreleasePool();
  for (;;) {
    if (m_SendSem.Wait() < 0) {
      if (errno == EINTR) {
        continue;
      }
      gx::GxLog("Gx async thread semaphore error\n");
      SetNetCut(true);
      break;
    }
    if (m_bStop) {
      SetNetCut(true);
      break;
    }
    if (IsNetCut()) {
      break;
    }
    LPackList batch;
    {
      std::lock_guard lock(m_SendListMutex);
      // One wake-up takes everything queued, so a later post may find the list empty; the loop
      // then just waits again.
      batch.splice(batch.end(), m_SendList);
    }
    bool failed = false;
    for (const auto& packet : batch) {
      // After a failed send the rest of the batch is dropped with a log line per packet. The
      // thread itself ends at its next wake-up, when it finds the connection cut.
      if (!failed && m_Socket.Send(packet->GetData(), packet->GetHeader()->GetTotalLength(), 0) < 0) {
        failed = true;
        SetNetCut(true);
      }
      if (failed) {
        gx::GxLog("disconnect 3");
      }
    }
  }
}

void CSmNet::RecvThreadProc() {
  gx::GxThread thread;
  thread.createAutoreleasePool();
  SNFXClientRecvData data;
  for (;;) {
    // Read up to a whole LPack: packets of up to 512 bytes are legal.
    const int want = static_cast<int>(MAX_LPACK_SIZE - data.RecvRemain);
    const int got = want > 0 ? m_Socket.Recv(data.data + data.RecvRemain, want, 0) : -1;
    // A read that ends, also the one a Disconnect ends, says so first.
    if (got <= 0) {
      gx::GxLog("disconnect 1");
      SetNetCut(true);
      break;
    }
    if (m_bStop) {
      SetNetCut(true);
      break;
    }
    data.RecvRemain += static_cast<uint32_t>(got);
    data.IoSize = static_cast<uint32_t>(got);
    if (PushRecvDataToRecvList(this, data) != kKeepReading) {
      gx::GxLog("disconnect 2");
      SetNetCut(true);
      break;
    }
  }
}

void CSmNet::AppendRecv(LPackList& packets) {
  if (!packets.empty()) {
    std::lock_guard lock(m_RecvListMutex);
    m_RecvList.splice(m_RecvList.end(), packets);
  }
}

// The LPack at the start of the held bytes may be taken.
static bool CheckLPackHeader(const SNFXClientRecvData& data) {
  const auto* header = reinterpret_cast<const LPackHeader*>(data.data);
  if (header->GetTotalLength() > MAX_LPACK_SIZE || header->GetCount() > MAX_LPACK_MPACKS) {
    gx::GxLog("Pack Size > MAX_LPACK_SIZE(%d), Pack count(%d)", header->GetTotalLength(), header->GetCount());
    return false;
  }
  return true;
}

int PushRecvDataToRecvList(CSmNet* net, SNFXClientRecvData& data) {
  if (data.IoSize > MAX_LPACK_SIZE || data.RecvRemain > MAX_LPACK_SIZE) {
    gx::GxLog("PushRecvDataToRecvList Param Invalid RecvRemain %d IoSize %d", data.RecvRemain, data.IoSize);
    return kEndConnection;
  }
  // The length and count cannot be read until the whole header is here.
  if (data.RecvRemain < LPACK_HEADER_SIZE) {
    gx::GxLog("date less sizeof(LPackHeader) ");
    return kKeepReading;
  }
  // Only the LPack at the start of the held bytes is checked here; one behind
  // it that announces more than a packet holds waits for bytes and is
  // refused once a later read brings it to the start.
  if (!CheckLPackHeader(data)) {
    return kEndConnection;
  }
  int step = 1;
  // With 300 bytes held and LPacks of 100, 150 and 120 in a row, two steps return 1 and leave 50
  // bytes; the third returns 0 because 50 is less than 120.
  while (step == 1) {
    step = net->SplitRecvLPack(data);
  }
  return step == 0 ? kKeepReading : kEndConnection;
}

int CSmNet::SplitRecvLPack(SNFXClientRecvData& data) {
  const auto* header = reinterpret_cast<const LPackHeader*>(data.data);
  const uint32_t total = header->GetTotalLength();
  if (data.RecvRemain < total) {
    return 0;
  }
  // The announced messages must fill the LPack exactly.
  uint32_t offset = LPACK_HEADER_SIZE;
  // A total below the header size is refused; a total of 0 would otherwise remove nothing and
  // repeat forever.
  bool fits = total >= LPACK_HEADER_SIZE;
  for (uint32_t i = 0; fits && i < header->GetCount(); ++i) {
    fits = offset + MPACK_HEADER_SIZE <= total;
    if (fits) {
      const uint32_t length = reinterpret_cast<const MPackHeader*>(data.data + offset)->GetLength();
      // A length must cover at least its own header, so the offset moves on with each message. The
      // second loop has no bounds checks and relies on this one.
      fits = length >= MPACK_HEADER_SIZE && offset + length <= total;
      offset += length;
    }
  }
  if (!fits || offset != total) {
    gx::GxLog("Size error!");
    return -1;
  }

  LPackList received;
  for (offset = LPACK_HEADER_SIZE; offset < total;) {
    const auto* mpack = reinterpret_cast<const MPackHeader*>(data.data + offset);
    const uint32_t length = mpack->GetLength();
    if (mpack->GetType() == eMPackBigPiece) {
      RecvBigPackPiece(*mpack, received);
    } else if (mpack->GetType() == eMPackPing) {
      gx::GxLog("RecvPingPack!!!!!");
    } else {
      auto packet = std::make_unique<LPack>(MAX_LPACK_SIZE);
      // The copy leaves room for an LPack header, so the MPack sits at the same offset as in a
      // rebuilt big message.
      std::memcpy(packet->GetData() + LPACK_HEADER_SIZE, mpack, length);
      received.push_back(std::move(packet));
    }
    offset += length;
  }
  AppendRecv(received);

  data.RecvRemain -= total;
  // Source and target can overlap, hence memmove: taking 100 of 300 bytes moves 200 bytes down by
  // 100.
  std::memmove(data.data, data.data + total, data.RecvRemain);
  return data.RecvRemain >= LPACK_HEADER_SIZE ? 1 : 0;
}

void CSmNet::RecvBigPackPiece(const MPackHeader& piece, LPackList& out) {
  // Null means the message is still incomplete or the piece was refused; neither ends the
  // connection.
  auto whole = m_BigPackMng.AddBigPackPiece(piece.GetMPackData(), piece.GetMPackLength());
  if (whole == nullptr) {
    return;
  }
  const uint32_t total = static_cast<uint32_t>(whole->GetSize()) - LPACK_HEADER_SIZE - MPACK_HEADER_SIZE;
  // The rebuilt message gets one header for its full payload; id, word and reserved value come
  // from the piece that completed it.
  whole->GetMPack()->Set(total + MPACK_HEADER_SIZE, eMPackBigPiece, piece.GetMsgID(), piece.GetWord(),
                         piece.GetReserved());
  out.push_back(std::move(whole));
}
