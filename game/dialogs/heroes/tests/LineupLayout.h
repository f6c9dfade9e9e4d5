#pragma once

// The line-up dialog's layout on the whole 960 × 640 stage: six 80-point
// places in a row at the top with their names, ten bench heads in a row
// below with theirs, the page and refine buttons and the companion card.

#include <string>
#include <vector>

#include "game/ui/tests/LayoutXml.h"

namespace dialog_test {

inline std::vector<SWnd> LineupLayout() {
  std::vector<SWnd> children = {
      Button("bt_left", 20, 420, 100, 460),     Button("bt_right", 120, 420, 200, 460),
      Button("bt_del_buddy", 220, 420, 300, 460), Text("lbl_RoleName", 20, 480, 200, 500),
      Digits("Label_Level", 220, 480, 300, 500),  Image("pic_Buddy_Icon", 320, 480, 400, 560),
      Image("pic_5xing", 420, 480, 450, 510),     Image("pic_pinjie", 460, 480, 490, 510),
      Image("pic_card_desc_bottom", 520, 480, 940, 620)};
  for (const char* attr : {"lbl_shengming", "lbl_sudu", "lbl_wugong", "lbl_wufang", "lbl_fagong", "lbl_fafang"}) {
    const int x = 10 + 70 * static_cast<int>(children.back().children.size());
    children.back().children.push_back(Digits(attr, x, 10, x + 60, 40));
  }
  for (int p = 0; p < 6; ++p) {
    const int x = 20 + 100 * p;
    children.push_back(Image("PIClineup_head_null_" + std::to_string(p + 1), x, 40, x + 80, 120));
    children.push_back(Text("lbl_RoleNameLineUp_" + std::to_string(p), x, 125, x + 80, 145));
  }
  for (int i = 0; i < 10; ++i) {
    const int x = 20 + 90 * i;
    children.push_back(Image("PICbuddy_head_" + std::to_string(i + 1), x, 260, x + 80, 340));
    children.push_back(Text("pic_text_name_buddy_" + std::to_string(i + 1), x, 345, x + 80, 365));
  }
  return {Plain("lineup", 0, 0, 960, 640, children)};
}

}  // namespace dialog_test
