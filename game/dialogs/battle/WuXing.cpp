/*
 * Looks up restraints and pictures in two fixed tables indexed by element code, with codes beyond
 * the tables handled separately.
 */
#include "game/dialogs/battle/WuXing.h"

#include <iterator>

namespace {

// The element each element restrains, by code.
constexpr uint8_t kRestrains[] = {0, 2, 5, 4, 1, 3};

constexpr const char* kImages[] = {"set:SceneFight image:pic_none", "set:SceneFight image:pic_jin",
                                   "set:SceneFight image:pic_mu",   "set:SceneFight image:pic_shui",
                                   "set:SceneFight image:pic_huo",  "set:SceneFight image:pic_tu"};

}  // namespace

uint8_t GetWuXingKe(uint8_t a) { return a < std::size(kRestrains) ? kRestrains[a] : 0; }

// The test against 0 matters: without it, element 0 would count as restraining another 0.
bool CheckWuXingXiangKe(uint8_t a, uint8_t b) { return GetWuXingKe(a) != 0 && GetWuXingKe(a) == b; }

std::string GetWuXingImage(uint8_t element) { return element < std::size(kImages) ? kImages[element] : ""; }
