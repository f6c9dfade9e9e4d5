#pragma once

#include <cstdint>
#include <vector>

class CSmBattleUnit;

// What the field-combat HUD and its pad ask of the map scene, the running
// mission scene and the chat window, which install their answers. This set
// finds units on the map scene, knows no mission scene (no monster,
// dead-war or PVP mission, no players) and no chat window.
class CBattleHudHooks {
 public:
  virtual ~CBattleHudHooks() = default;

  // The own player's unit, and a unit by CRID; null when there is none.
  virtual CSmBattleUnit* GetSelfUnit();
  virtual CSmBattleUnit* GetUnit(uint32_t id);

  // The kind of the running mission.
  virtual bool IsMonsterMission() { return false; }
  virtual bool IsDeadWarMission() { return false; }
  virtual bool IsPVPMission() { return false; }
  // The CRIDs of the mission's players, smallest first.
  virtual std::vector<uint32_t> GetMissionPlayers() { return {}; }
  virtual void AbortMission() {}

  // The chat window: whether it shows, and its show or hide.
  virtual bool IsChatVisible() { return false; }
  virtual void ShowChat(bool /*show*/) {}
};

// The installed hooks; a do-nothing set until another is installed (null
// puts it back).
CBattleHudHooks& GetBattleHudHooks();
void SetBattleHudHooks(CBattleHudHooks* hooks);
