#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/net/tests/support/GameConversation.h"

// Field combat's part of the sample game server. Once the map is built it
// sends the own figure's attributes (37193), the hero's life among them, so
// that the HUD has the own HP to show. In the bandit's encounter each skill
// use of the own player (32134) strikes the bandit: its HP drops by a fixed
// amount, which the server sends back as the bandit's HP attribute (37184).
namespace sample {
// The bandit's full HP, as the client works it out from its table rows
// (MonsterAttr.txt, RoleAttrBase.txt), and what one strike takes.
inline constexpr int kBanditHp = 422;
inline constexpr int kStrikeDamage = 150;
}  // namespace sample

void AddSampleHud(nettest::SGameScript& script);

// The answer to one strike of the own player: the bandit's HP lowered from
// banditHp (which it updates), never below 0.
std::vector<std::pair<uint16_t, nettest::Bytes>> BanditHpAfterStrike(int& banditHp);
