#include "game/shell/GameShellSystems.h"

#include "game/battle/combat/skill/CClientSkillSystem.h"

void CGameShellSystems::DispatchSkillMessage(uint16_t id, const uint8_t* payload, uint32_t length) {
  GetClientSkillSystem().HandleSkillMessage(id, payload, length);
}
