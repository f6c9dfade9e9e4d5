#pragma once

#include <cstdint>
#include <string>

struct STeamCallBack;

// The team system's notice function: each handled team message becomes
// system chat lines, a refreshed team room, the invitation box or an
// accepted application.
void OnTeamNotice(uint16_t code, STeamCallBack* notice);
// The last step of every notice: result 5 forgets the application sent to
// that player.
void OnTeamNoticeResult(uint32_t result, uint32_t playerID);
// Invites one player to the own team (a new team without one), writing
// why it cannot or whether the invitation went out.
void InvitePlayer(uint32_t playerID, const std::string& name);
