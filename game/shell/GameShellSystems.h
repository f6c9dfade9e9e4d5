#pragma once

#include "game/shell/GameMessageSystems.h"

// The client's own feature systems as the dispatcher reaches them: the skill
// messages go to the client skill system, the mail messages to the mail system.
class CGameShellSystems : public CGameMessageSystems {
 public:
  void DispatchMailMessage(uint16_t id, const NFX30::MPackHeader& header) override;
  void DispatchSkillMessage(uint16_t id, const uint8_t* payload, uint32_t length) override;
};
