/*
 * Looks up the game or login connection and passes a serialised message to its CSmNet, refusing
 * when there is no connection or it is cut.
 */
#include "game/net/SendFrontEnds.h"

#include "game/net/GameConnection.h"
#include "game/net/LoginConnection.h"
#include "game/net/MemoryBuffer.h"
#include "gx/platform/GxLog.h"

bool _SendMsgClientToGameServer(uint16_t id, CMemoryBuffer& buffer) {
  CGameConnection* game = GetGameConnection();
  if (game == nullptr) {
    gx::GxLog("_SendMsgClientToGameServer failed! GetGame() null!");
    return false;
  }
  CSmNet& net = game->GetNet();
  if (net.IsNetCut()) {
    return false;
  }
  // True means the message was queued, not that it was sent: the send thread writes it later.
  return net.Send(id, buffer.GetData(), buffer.GetLength());
}

bool _SendMsgClientToLoginServer(uint16_t id, CMemoryBuffer& buffer) {
  CLoginConnection* login = GetLoginConnection();
  if (login == nullptr) {
    gx::GxLog("_SendMsgClientToLoginServer failed! GetUILogin() null!");
    return false;
  }
  CSmNet& net = login->GetLoginNet();
  if (net.IsNetCut()) {
    return false;
  }
  return net.Send(id, buffer.GetData(), buffer.GetLength());
}
