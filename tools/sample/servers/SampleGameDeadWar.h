#pragma once

#include <cstdint>

#include "game/net/tests/support/GameConversation.h"

// The sample world's dead war: the open request (30221) answers the run's
// overview (35221); entering or going on (30222) answers the entry (35222)
// and the next gate's groups (35223); a chosen group (30228) is fought as
// the scripted battle (35215, 35216, 35212 of the dead war's kind): the hard
// group loses and ends the run, the others win two stars and pass the gate,
// paying kDeadWarGateSilver into the purse (35153) as the dead war's rule text
// promises.
// The next go-on after a won gate offers the bonuses (35226) at one, two and
// three stars, after the second gate the last-day bonus (35225) for one of
// five attributes, or every third gate the lucky draw (35230; a pick, 30229,
// answers the award, 35231, and its close, 30230, the next gate); every
// fifth gate the star prize (35227) comes first. A bonus paid (30226) or
// chosen (30225) adds to its attribute and the next gate's groups follow.
namespace sample {
inline constexpr int kDeadWarRunsPerDay = 3;
inline constexpr int kDeadWarStarsPerGate = 2;
inline constexpr long long kDeadWarGateSilver = 100;
inline constexpr int kDeadWarStartStars = 6;
inline constexpr int kDeadWarBonuses[3] = {5, 3, 0};  // life, attack, defence
inline constexpr uint16_t kDeadWarBonusPrices[3] = {1, 2, 3};
inline constexpr int kDeadWarBonusStep = 5;
inline constexpr uint32_t kDeadWarDrawAward = 40;
inline constexpr uint16_t kDeadWarLastPrizeStars = 6;
inline constexpr uint32_t kDeadWarPrizeItem = 3001;
}  // namespace sample

void AddSampleDeadWar(nettest::SGameScript& script);
