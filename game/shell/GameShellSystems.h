#pragma once

#include "game/shell/GameMessageSystems.h"

// The client's own feature systems as the dispatcher reaches them: the skill
// messages go to the client skill system.
class CGameShellSystems : public CGameMessageSystems {
 public:
  void DispatchSkillMessage(uint16_t id, const uint8_t* payload, uint32_t length) override;
};
