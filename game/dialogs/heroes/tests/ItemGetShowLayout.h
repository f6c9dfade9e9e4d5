#pragma once

// The item-obtained display's layout: a 960 × 640 area with its fifteen
// icons, all but the one left out (-1: none).

#include <string>
#include <vector>

#include "game/ui/tests/LayoutXml.h"

namespace dialog_test {

inline std::vector<SWnd> ItemGetShowLayout(int leftOut = -1) {
  std::vector<SWnd> icons;
  for (int i = 0; i < 15; ++i) {
    if (i != leftOut) icons.push_back(Image("pic_item_" + std::to_string(i), 0, 0, 80, 80));
  }
  return {Plain("itemgetshow", 0, 0, 960, 640, icons)};
}

}  // namespace dialog_test
