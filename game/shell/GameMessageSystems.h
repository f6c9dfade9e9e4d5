#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPack.h"

// Where the game-server dispatcher hands what it does not act on itself: the
// team, mail and skill systems, and the message families whose handlers live
// with their features (scene objects, items, companions, tasks, missions,
// rewards, activities, chat, dead war and rankings). Each feature installs
// itself; this one does nothing.
class CGameMessageSystems {
 public:
  virtual ~CGameMessageSystems() = default;

  virtual void DispatchTeamMessage(uint16_t /*id*/, const NFX30::MPackHeader& /*header*/) {}
  virtual void DispatchMailMessage(uint16_t /*id*/, const NFX30::MPackHeader& /*header*/) {}
  virtual void DispatchSkillMessage(uint16_t /*id*/, const uint8_t* /*payload*/, uint32_t /*length*/) {}
  // The team manager learns the own player and installs its notice callback.
  virtual void SetTeamSelf(uint32_t /*gid*/, const std::string& /*name*/) {}
  virtual void LeaveTeam() {}
  // A message of the dispatch table whose case belongs to a feature's family.
  virtual void OnFamilyMessage(uint16_t /*id*/, const NFX30::MPackHeader& /*header*/) {}
};
