/*
 * Passes mail, skill and team messages on to the client system that handles them, with the ID and
 * content unchanged. Nothing is queued or filtered here, so a message is handled within the
 * dispatcher's call.
 */
#include "game/shell/GameShellSystems.h"

#include "game/combat/skill/CClientSkillSystem.h"
#include "game/dialogs/social/CClientMail.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/dialogs/social/TeamNotices.h"

void CGameShellSystems::DispatchMailMessage(uint16_t id, const NFX30::MPackHeader& header) {
  GetClientMailSystem().OnNetMessage(id, header);
}

void CGameShellSystems::DispatchSkillMessage(uint16_t id, const uint8_t* payload, uint32_t length) {
  GetClientSkillSystem().HandleSkillMessage(id, payload, length);
}

void CGameShellSystems::DispatchTeamMessage(uint16_t id, const NFX30::MPackHeader& header) {
  GetTeamClientSystem()->OnRecvTeamMsg(id, &header);
}

// Names the own player to the team system and then installs OnTeamNotice; each call sets both
// again.
void CGameShellSystems::SetTeamSelf(uint32_t gid, const std::string& name) {
  CClientTeam* team = GetTeamClientSystem();
  team->SetSelfInfo(gid, name);
  team->SetNotifyCallBackFun(&OnTeamNotice);
}

void CGameShellSystems::LeaveTeam() { GetTeamClientSystem()->LeaveTeam(); }
