#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "tools/sample/servers/SampleGameRole.h"

// Field combat's part of the sample game server. Once the map is built it
// sends the own figure's attributes (37193): the hero's life as the role page
// shows it (with what the hero wears), so that the HUD has the own HP to
// show, and the magic attack and defence and hit rate its strikes fight with. The HP that strikes take are the damage reports'
// (SampleGameHit.h).
namespace sample {
// The bandit's full HP, as the client works it out from its table rows
// (MonsterAttr.txt, RoleAttrBase.txt).
inline constexpr int kBanditHp = 422;
}  // namespace sample

void AddSampleHud(nettest::SGameScript& script, const SSampleRoleOf& role);
