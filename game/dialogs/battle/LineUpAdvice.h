#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The line-up advice's arithmetic: how well each own fighter fares against
// the enemy in front of it by the five elements, and which swaps of two
// places improve that.

// The element of the fighter at each of the six places; none for a place
// without a fighter.
using PlaceElements = std::array<std::optional<uint8_t>, 6>;

// One improving swap of two places (from < to) and the score of the two
// places after it.
struct SAdvantageStrategy {
  int m_nFrom;
  int m_nTo;
  int m_nScore;
};

// 2 when the own fighter restrains the enemy, 0 when the enemy restrains
// it, else 1 (also facing nobody).
int MatchUpScore(uint8_t own, std::optional<uint8_t> enemy);
// Every swap of a place a, with an own fighter facing an enemy, and a later
// place b with an own fighter, that raises the two places' score by at
// least 1; in the order found.
std::vector<SAdvantageStrategy> FindAdvantageSwaps(const PlaceElements& own, const PlaceElements& enemies);
// The first of the swaps with the greatest score; null for none.
const SAdvantageStrategy* BestSwap(const std::vector<SAdvantageStrategy>& swaps);
