#pragma once

#include <cstdint>
#include <vector>

#include "game/ui/GameLayerOps.h"

// The game layer of a test: every message read, no map loading, no screens
// or dialogs, no mission, every request dropped. The connection its
// messages go out on is each test's own (GetNet). Test doubles override what
// they watch.
class CSilentGameLayer : public CGameLayerOps {
 public:
  bool DispatchNetMessage(uint16_t /*id*/, const uint8_t* /*payload*/, uint32_t /*length*/,
                          const NFX30::MPackHeader& /*header*/) override {
    return true;
  }
  bool UpdateMapLoading() override { return true; }
  bool IsMapLoading() const override { return false; }
  void ShowLoading(int /*progress*/) override {}
  void CloseAllDlgs() override {}
  void ShowWaiting(bool /*show*/) override {}
  void SetPlayerInfo(const SActCharacterInfo& /*character*/) override {}
  void AutoWalkToNpc(int /*npc*/) override {}
  void ChangeMap(int /*mapId*/) override {}
  bool IsMonsterMission() override { return false; }
  bool IsDeadWarMission() override { return false; }
  bool IsPVPMission() override { return false; }
  std::vector<uint32_t> GetMissionPlayers() override { return {}; }
  void AbortMission() override {}
  void SetMissionExitType(int /*kind*/) override {}
  void ContinueStory() override {}
  void QuitGame() override {}
};
