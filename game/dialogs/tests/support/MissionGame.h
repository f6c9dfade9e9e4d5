#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/ui/tests/SilentGameLayer.h"

namespace dialogkit {

// The game layer with the running mission as the test sets it: its kind,
// its players, and its abort and exit kind told to the test's listener.
// Everything else goes to the game layer given (the test's waiting game,
// whose connection is the one the requests go out on), so that this one
// opens no connection of its own.
class CMissionGame : public CSilentGameLayer {
 public:
  explicit CMissionGame(CGameLayerOps& game) : m_Game(game) {}

  CSmNet& GetNet() override { return m_Game.GetNet(); }
  bool DispatchNetMessage(uint16_t id, const uint8_t* payload, uint32_t length,
                          const NFX30::MPackHeader& header) override {
    return m_Game.DispatchNetMessage(id, payload, length, header);
  }
  bool UpdateMapLoading() override { return m_Game.UpdateMapLoading(); }
  bool IsMapLoading() const override { return m_Game.IsMapLoading(); }
  void ShowLoading(int progress) override { m_Game.ShowLoading(progress); }
  void CloseAllDlgs() override { m_Game.CloseAllDlgs(); }
  void ShowWaiting(bool show) override { m_Game.ShowWaiting(show); }
  void SetPlayerInfo(const SActCharacterInfo& character) override { m_Game.SetPlayerInfo(character); }

  bool IsMonsterMission() override { return m_bMonsterMission; }
  bool IsDeadWarMission() override { return m_bDeadWar; }
  bool IsPVPMission() override { return m_bPVP; }
  std::vector<uint32_t> GetMissionPlayers() override { return m_Players; }
  void AbortMission() override { Tell("abort"); }
  void SetMissionExitType(int kind) override { Tell("exit " + std::to_string(kind)); }

  bool m_bMonsterMission = false;
  bool m_bDeadWar = false;
  bool m_bPVP = false;
  std::vector<uint32_t> m_Players;
  std::function<void(const std::string& call)> m_OnCall;

 private:
  void Tell(const std::string& call) {
    if (m_OnCall) m_OnCall(call);
  }

  CGameLayerOps& m_Game;
};

}  // namespace dialogkit
