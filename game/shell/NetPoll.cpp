#include "game/shell/NetPoll.h"

#include <algorithm>
#include <list>
#include <vector>

#include "game/dialogs/login/CSmUILogin.h"
#include "game/net/LoginConnection.h"
#include "game/net/PacketUnite.h"
#include "game/net/SendFrontEnds.h"
#include "game/net/SmNet.h"
#include "game/ui/GameLayerOps.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr uint16_t NMSG_GS_C_GSActiveObj = 35171;
constexpr uint16_t NMSG_GS_C_GSDisableActiveObj = 35173;
constexpr int kCutLoadingProgress = 5;

}  // namespace

int GetPacketUniteOrder(uint16_t id) {
  if (id == NMSG_GS_C_GSActiveObj) {
    return 0;
  }
  return id == NMSG_GS_C_GSDisableActiveObj ? 2 : 1;
}

void CNetPoll::UpdateNet(float) {
  if (!m_Game.UpdateMapLoading()) {
    return;
  }
  if (CLoginConnection* login = GetLoginConnection()) {
    login->GetLoginNet().TakeRecvList(m_LoginHeld);
  }
  if (!Dispatch(m_LoginHeld)) {
    return;
  }
  CSmNet& net = m_Game.GetNet();
  net.TakeRecvList(m_GameHeld);
  if (!Dispatch(m_GameHeld)) {
    return;
  }
  // A connection that was opened and is now cut, whether or not a scene was
  // built on it. Its threads are ended first so that whatever it received
  // before the cut is dispatched before the cut is handled.
  if (net.IsNetCut() && net.GetConnectCount() != m_nCutHandled) {
    net.Disconnect();
    net.TakeRecvList(m_GameHeld);
    if (!Dispatch(m_GameHeld)) {
      return;
    }
    m_nCutHandled = net.GetConnectCount();
    OnNetCut();
  }
}

bool CNetPoll::Dispatch(NFX30::LPackList& held) {
  while (!held.empty()) {
    const std::unique_ptr<NFX30::LPack> packet = std::move(held.front());
    held.pop_front();
    const NFX30::MPackHeader& header = *packet->GetMPack();
    m_Router.DoProcess(header.GetMsgID(), header.GetMPackData(), header.GetMPackLength(), header);
    if (m_Game.IsMapLoading()) {
      return false;
    }
  }
  return true;
}

void CNetPoll::OnNetCut() {
  m_Game.ShowLoading(kCutLoadingProgress);
  m_Game.CloseAllDlgs();
  m_Game.ShowWaiting(false);
  CSmUILogin* login = m_Router.GetLoginDialog();
  if (login == nullptr) {
    gx::GxLog("OnNetCut: no login dialog to log in again");
    return;
  }
  login->SetReConn(1);
  login->ConnectLoginServer(false);
}

void CNetPoll::OnPacketUnite(SPacketUniteSystem& record, const NFX30::MPackHeader& header) {
  std::list<SPacketUniteInfo> inner;
  SPacketUniteSystem::Unpack(record, inner);
  for (int pass = 0; pass < 3; ++pass) {
    for (auto it = inner.begin(); it != inner.end();) {
      if (GetPacketUniteOrder(it->m_MsgID) != pass) {
        ++it;
        continue;
      }
      // Each inner message gets a header of its own: the united message's
      // type and words, its own id and length.
      const uint32_t length = it->m_Buffer.GetLength();
      std::vector<uint8_t> message(NFX30::MPACK_HEADER_SIZE + length);
      auto* own = reinterpret_cast<NFX30::MPackHeader*>(message.data());
      own->Set(NFX30::MPACK_HEADER_SIZE + length, header.GetType(), it->m_MsgID, header.GetWord(),
               header.GetReserved());
      if (length > 0) {
        std::copy_n(it->m_Buffer.GetData(), length, own->GetMPackData());
      }
      m_Game.DispatchNetMessage(it->m_MsgID, own->GetMPackData(), length, *own);
      it = inner.erase(it);
    }
  }
}
