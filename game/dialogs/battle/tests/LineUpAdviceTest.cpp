// The line-up advice's scores and swaps, without a screen.
#include "game/dialogs/battle/LineUpAdvice.h"
#include "game/dialogs/battle/tests/FiveElements.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

namespace {

using namespace battletest;

// Checks the advice on plain tables of elements. MatchUpScore rates one fighter against the enemy
// facing it, FindAdvantageSwaps lists the swaps of two own places that raise their joint score,
// and BestSwap picks one from that list. Places and AsRows only turn short lists into the types
// these take and return into rows that compare easily.
PlaceElements Places(std::initializer_list<std::optional<uint8_t>> elements) {
  PlaceElements places;
  size_t i = 0;
  for (const std::optional<uint8_t>& element : elements) places[i++] = element;
  return places;
}

std::vector<std::vector<int>> AsRows(const std::vector<SAdvantageStrategy>& swaps) {
  std::vector<std::vector<int>> rows;
  for (const SAdvantageStrategy& swap : swaps) rows.push_back({swap.m_nFrom, swap.m_nTo, swap.m_nScore});
  return rows;
}

TEST(LineUpAdvice, AMatchUpScoresTwoWhenRestrainingNoneWhenRestrainedElseOne) {
  const struct {
    uint8_t own;
    std::optional<uint8_t> enemy;
    int score;
  } cases[] = {{kMetal, kWood, 2}, {kMetal, kFire, 0}, {kMetal, kMetal, 1}, {kMetal, kEarth, 1},
               {kNone, kFire, 1},  {kWater, std::nullopt, 1}, {kFire, kNone, 1}};
  for (const auto& c : cases) EXPECT_EQ(MatchUpScore(c.own, c.enemy), c.score) << int(c.own);
}

// A swap's score is the new total of its two places, not the gain. Metal and water against fire
// and wood score 0 + 1; swapped, water meets fire and metal meets wood, 2 + 2, so the row is {0,
// 1, 4}.
TEST(LineUpAdvice, SwapsThatGainAreFoundInOrderAndTheFirstBestIsChosen) {
  const struct {
    const char* what;
    PlaceElements own, enemies;
    std::vector<std::vector<int>> swaps;  // from, to, score
  } cases[] = {
      {"metal and water against fire and wood: 4 against 1", Places({kMetal, kWater}), Places({kFire, kWood}),
       {{0, 1, 4}}},
      {"a restrained fighter moved away for a lost restraint: no gain", Places({kMetal, kWood}),
       Places({kFire, kEarth}), {}},
      {"a short line-up: the missing place takes no part", Places({kMetal}), Places({kFire, kWood}), {}},
      {"a place without an enemy starts no swap", Places({kWater, kMetal}), Places({std::nullopt, kFire}),
       {}},
      {"facing nobody still counts one", Places({kNone, kWater}), Places({kFire}), {{0, 1, 3}}},
      {"two equal gains", Places({kMetal, kMetal, kWood}), Places({kFire, kFire, kNone}), {{0, 2, 2}, {1, 2, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<SAdvantageStrategy> swaps = FindAdvantageSwaps(c.own, c.enemies);
    EXPECT_EQ(AsRows(swaps), c.swaps);
    const SAdvantageStrategy* best = BestSwap(swaps);
    EXPECT_EQ(best == nullptr, c.swaps.empty());
    if (best) EXPECT_EQ(best, &swaps.front());
  }
}

TEST(LineUpAdvice, ALaterSwapIsChosenOnlyForAStrictlyGreaterScore) {
  const std::vector<SAdvantageStrategy> swaps = {{0, 1, 2}, {0, 2, 3}, {1, 2, 3}, {2, 3, 2}};
  // Index 1 and index 2 both score 3, and the earlier one stays. The result points into the given
  // vector, which must outlive it; an empty list gives null.
  EXPECT_EQ(BestSwap(swaps), &swaps[1]);
  EXPECT_EQ(BestSwap({}), nullptr);
}

}  // namespace
