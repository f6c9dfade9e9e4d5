#pragma once

#include <cstdint>

#include "game/net/NetPack.h"
#include "game/shell/NetMessageProcessor.h"

class CGameLayerOps;
struct SPacketUniteSystem;

// The main-thread side of both connections, run by the game layer on every
// frame: hands each received message to the router (the login connection's
// first), reacts once to each cut of the game connection, and unpacks united
// packets. While a map preloads nothing is dispatched; a message that starts
// a preload holds the rest of its batch back until the map is ready.
class CNetPoll {
 public:
  CNetPoll(CGameLayerOps& game, CNetMessageProcessor& router) : m_Game(game), m_Router(router) {}
  CNetPoll(const CNetPoll&) = delete;
  CNetPoll& operator=(const CNetPoll&) = delete;

  void UpdateNet(float delta);
  // Dispatches every inner message of a united packet (35170) in three
  // passes: objects becoming active (35171), the others, objects leaving (35173).
  void OnPacketUnite(SPacketUniteSystem& record, const NFX30::MPackHeader& header);

 private:
  // Dispatches held messages in order; false when a map preload started.
  bool Dispatch(NFX30::LPackList& held);
  // The game connection is cut: shows the loading screen, closes the dialogs
  // and lets the login dialog log in again.
  void OnNetCut();

  CGameLayerOps& m_Game;
  CNetMessageProcessor& m_Router;
  NFX30::LPackList m_LoginHeld;  // taken, not yet dispatched
  NFX30::LPackList m_GameHeld;
  uint32_t m_nCutHandled = 0;    // the game connection (by connect count) whose cut was handled
};

// The pass of an inner message of a united packet: 0 for 35171, 2 for 35173,
// 1 for every other id.
int GetPacketUniteOrder(uint16_t id);
