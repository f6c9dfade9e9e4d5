#pragma once

#include <cstdint>

#include "game/net/tests/support/GameConversation.h"

// The sample world's dead war: the open request (30221) answers the run's
// overview (35221); entering or going on (30222) answers the entry (35222)
// and the next gate's groups (35223); a chosen group (30228) is fought as
// the scripted battle, won with two stars (35215, 35216, 35212 of the dead
// war's kind), which passes the gate. The next go-on after a won gate
// offers the bonuses (35226) at one, two and three stars; a bonus paid
// (30226) adds to its attribute and the next gate's groups follow.
namespace sample {
inline constexpr int kDeadWarRunsPerDay = 3;
inline constexpr int kDeadWarStarsPerGate = 2;
inline constexpr int kDeadWarStartStars = 6;
inline constexpr int kDeadWarBonuses[3] = {5, 3, 0};  // life, attack, defence
inline constexpr uint16_t kDeadWarBonusPrices[3] = {1, 2, 3};
inline constexpr int kDeadWarBonusStep = 5;
}  // namespace sample

void AddSampleDeadWar(nettest::SGameScript& script);
