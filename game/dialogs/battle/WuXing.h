#pragma once

#include <cstdint>
#include <string>

// The five elements a fighter carries (0 none, 1 metal, 2 wood, 3 water,
// 4 fire, 5 earth) and the fixed cycle in which one restrains another:
// metal wood, wood earth, water fire, fire metal, earth water.

// True exactly when a restrains b.
bool CheckWuXingXiangKe(uint8_t a, uint8_t b);
// The element a restrains; 0 for none or any value outside 1 to 5.
uint8_t GetWuXingKe(uint8_t a);
// The element's picture in the "SceneFight" imageset; empty above 5.
std::string GetWuXingImage(uint8_t element);
