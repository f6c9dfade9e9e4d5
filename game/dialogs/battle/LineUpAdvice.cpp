/*
 * Rates own fighters against the enemies facing them and lists pairwise swaps that raise the
 * rating, from which BestSwap picks one.
 */
#include "game/dialogs/battle/LineUpAdvice.h"

#include "game/dialogs/battle/WuXing.h"

int MatchUpScore(uint8_t own, std::optional<uint8_t> enemy) {
  if (!enemy) return 1;
  if (CheckWuXingXiangKe(own, *enemy)) return 2;
  if (CheckWuXingXiangKe(*enemy, own)) return 0;
  return 1;
}

std::vector<SAdvantageStrategy> FindAdvantageSwaps(const PlaceElements& own, const PlaceElements& enemies) {
  std::vector<SAdvantageStrategy> swaps;
  const int places = static_cast<int>(own.size());
  for (int a = 0; a < places; ++a) {
    if (!own[a] || !enemies[a]) continue;
    for (int b = a + 1; b < places; ++b) {
      if (!own[b]) continue;
      const int now = MatchUpScore(*own[a], enemies[a]) + MatchUpScore(*own[b], enemies[b]);
      // Own 1 and 3 facing 4 and 2 score 0 + 1 now and 2 + 2 swapped, so the swap is kept with
      // score 4.
      const int swapped = MatchUpScore(*own[a], enemies[b]) + MatchUpScore(*own[b], enemies[a]);
      if (swapped - now >= 1) swaps.push_back({a, b, swapped});
    }
  }
  return swaps;
}

const SAdvantageStrategy* BestSwap(const std::vector<SAdvantageStrategy>& swaps) {
  const SAdvantageStrategy* best = nullptr;
  for (const SAdvantageStrategy& swap : swaps) {
    // Strictly greater keeps the earliest of equals; the pointer refers into the caller's vector,
    // which must outlive it.
    if (!best || swap.m_nScore > best->m_nScore) best = &swap;
  }
  return best;
}
