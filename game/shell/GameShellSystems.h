#pragma once

#include "game/shell/GameMessageSystems.h"

// The client's own feature systems as the dispatcher reaches them: the skill
// messages go to the client skill system, the mail messages to the mail
// system, the team messages and the own player's leave to the team system.
class CGameShellSystems : public CGameMessageSystems {
 public:
  void DispatchTeamMessage(uint16_t id, const NFX30::MPackHeader& header) override;
  void SetTeamSelf(uint32_t gid, const std::string& name) override;
  void LeaveTeam() override;
  void DispatchMailMessage(uint16_t id, const NFX30::MPackHeader& header) override;
  void DispatchSkillMessage(uint16_t id, const uint8_t* payload, uint32_t length) override;
};
