#pragma once

#include <cstdint>
#include <vector>

#include "game/net/NetPack.h"

class CSmNet;
struct SActCharacterInfo;

// What code below the game shell (the router, the network poll, dialogs, the
// scene) asks of the main game layer and the parts it owns (the game-server
// dispatcher, the map preloading, the UI root). The game layer implements it;
// this is the one way those parts reach it.
class CGameLayerOps {
 public:
  virtual ~CGameLayerOps() = default;

  // The game-server connection (the centre server's messages travel on it too).
  virtual CSmNet& GetNet() = 0;
  // Reads and applies one game-server or centre-server message.
  virtual bool DispatchNetMessage(uint16_t id, const uint8_t* payload, uint32_t length,
                                  const NFX30::MPackHeader& header) = 0;
  // Advances a map preload by one tileset; false while a map is preloading.
  virtual bool UpdateMapLoading() = 0;
  // A map preload is under way (started by a message just dispatched, say).
  virtual bool IsMapLoading() const = 0;

  // The loading screen shown at the given progress (percent).
  virtual void ShowLoading(int progress) = 0;
  // Every feature dialog closed.
  virtual void CloseAllDlgs() = 0;
  // The waiting box shown or hidden.
  virtual void ShowWaiting(bool show) = 0;
  // The character chosen to enter the game becomes the own player's record.
  virtual void SetPlayerInfo(const SActCharacterInfo& character) = 0;
  // The own player walks to an NPC by its union id, changing map first when
  // it stands on another one.
  virtual void AutoWalkToNpc(int npc) = 0;
  // The server asked to move the player to a map, with the loading screen
  // up; nothing for the shown map.
  virtual void ChangeMap(int mapId) = 0;

  // The running mission scene: a monster mission, a dead war, a PVP fight;
  // the CRIDs of its other players (the PVP opponent's figures), smallest
  // first; the mission given up; the exit kind it leaves by.
  virtual bool IsMonsterMission() = 0;
  virtual bool IsDeadWarMission() = 0;
  virtual bool IsPVPMission() = 0;
  virtual std::vector<uint32_t> GetMissionPlayers() = 0;
  virtual void AbortMission() = 0;
  virtual void SetMissionExitType(int kind) = 0;
  // The story of the new-player guide goes on with its next step.
  virtual void ContinueStory() = 0;
  // The player confirmed quitting: the game ends.
  virtual void QuitGame() = 0;
};

// The game layer while it exists; null before it is made and once it goes.
CGameLayerOps* GetGameLayerOps();
void SetGameLayerOps(CGameLayerOps* game);
// The game layer's waiting box shown or hidden; nothing before the layer
// exists.
void ShowGameWaiting(bool show);
