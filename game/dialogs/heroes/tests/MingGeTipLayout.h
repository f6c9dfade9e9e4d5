/*
 * Builds the window tree that the tip's tests write out as ui_MingGeTip.layout: one plain root
 * with four buttons, three pictures and nine labels under it.
 */
#pragma once

// The fate-soul tip's layout: 300 wide, labels 20 high, buttons 40 high.

#include <string>
#include <vector>

#include "game/ui/tests/LayoutXml.h"

namespace dialog_test {

inline std::vector<SWnd> MingGeTipLayout() {
  // Every child starts at the top edge, 0, so the stacked positions the tests expect come from the
  // tip's own code.
  std::vector<SWnd> children = {Button("bt_equip", 20, 0, 120, 40),   Button("bt_unequip", 20, 0, 120, 40),
                                Button("bt_drop", 160, 0, 280, 40),   Button("bt_sell", 160, 0, 280, 40),
                                Image("pic_pinjie", 260, 0, 280, 20), Image("bar_1", 0, 0, 300, 4),
                                Image("bar_2", 0, 0, 300, 4)};
  for (const char* name : {"label_price", "label_name", "label_equip_level", "label_equip_attr_0", "label_equip_attr_1",
                           "label_equip_attr_2", "label_equip_limit_0", "label_equip_limit_1", "label_equip_limit_2"}) {
    children.push_back(Text(name, 10, 0, 290, 20));
  }
  return {Plain("mingetip", 0, 0, 300, 400, children)};
}

}  // namespace dialog_test
