#include "game/shell/GameShellSystems.h"

#include "game/battle/combat/skill/CClientSkillSystem.h"
#include "game/dialogs/social/CClientMail.h"

void CGameShellSystems::DispatchMailMessage(uint16_t id, const NFX30::MPackHeader& header) {
  GetClientMailSystem().OnNetMessage(id, header);
}

void CGameShellSystems::DispatchSkillMessage(uint16_t id, const uint8_t* payload, uint32_t length) {
  GetClientSkillSystem().HandleSkillMessage(id, payload, length);
}
