#pragma once

// The fate dialog's layout on the whole 960 × 640 stage: the buttons, the
// role card with its attribute panel, eight 60-point soul slots in a row
// with their locked pictures on the same places, nine bag cells in a row
// below and the two tip positions.

#include <string>
#include <vector>

#include "game/ui/tests/LayoutXml.h"

namespace dialog_test {

inline std::vector<SWnd> MingGeLayout() {
  std::vector<SWnd> children = {
      Button("bt_compose", 20, 560, 100, 600),        Button("bt_zhaohun", 120, 560, 200, 600),
      Button("pic_bt_page_left", 220, 560, 300, 600),  Button("pic_bt_page_right", 320, 560, 400, 600),
      Button("bt_hunpo_page_pre", 420, 560, 500, 600), Button("bt_hunpo_page_next", 520, 560, 600, 600),
      Button("bt_compose1", 620, 560, 700, 600),       Image("pic_card", 700, 20, 820, 160),
      Image("pic_wuxing", 830, 20, 860, 50),           Image("pic_pinjie", 870, 20, 900, 50),
      Text("lbl_roleName", 700, 170, 900, 190),        Image("pic_card_desc_bottom", 700, 200, 940, 260),
      Text("label_HunPo_ItemTips_Pos", 500, 400, 510, 410), Text("label_HuoPo_EquipTips_pos", 600, 400, 610, 410)};
  for (const char* attr : {"lbl_shengming", "lbl_sudu", "lbl_wugong", "lbl_wufang", "lbl_fagong", "lbl_fafang"}) {
    const int x = 5 + 40 * static_cast<int>(children[11].children.size());
    children[11].children.push_back(Digits(attr, x, 10, x + 35, 40));
  }
  for (int i = 0; i < 8; ++i) {
    const int x = 20 + 70 * i;
    children.push_back(Image("pic_live_roll_back" + std::to_string(i + 1), x, 100, x + 60, 160));
    children.push_back(Image("PICpic_live_roll_" + std::to_string(i + 1), x, 100, x + 60, 160));
  }
  for (int i = 0; i < 9; ++i) {
    const int x = 20 + 70 * i;
    children.push_back(Image("PICpic_live_roll_0" + std::to_string(i + 1), x, 300, x + 60, 360));
  }
  return {Plain("lifege", 0, 0, 960, 640, children)};
}

}  // namespace dialog_test
