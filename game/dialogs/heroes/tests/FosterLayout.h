#pragma once

// The foster dialog's layout: the three mode check buttons, the foster,
// one-key, save and cancel buttons, five value rows (current and new digits,
// a bar), the ZhanHun and cost digits, the two ingot costs inside their
// pictures and the two free-count lines.

#include <string>
#include <vector>

#include "game/ui/tests/LayoutXml.h"

namespace dialog_test {

inline std::vector<SWnd> FosterLayout() {
  std::vector<SWnd> children = {
      Button("chk_foster_money", 20, 20, 120, 60),    Button("chk_foster_point", 140, 20, 240, 60),
      Button("chk_foster_VIP", 260, 20, 360, 60),     Button("bt_foster", 20, 400, 120, 440),
      Button("bt_Fastfoster", 140, 400, 240, 440),    Button("bt_save", 260, 400, 340, 440),
      Button("bt_cancel", 350, 400, 430, 440),        Digits("label_PlayerZhanHun", 20, 340, 200, 370),
      Digits("label_XHZH", 220, 340, 400, 370),       Image("pic_MDP3", 20, 300, 200, 330),
      Image("pic_ZZCW", 220, 300, 400, 330),          Text("lbl_vip_yuanbao_desc", 20, 450, 200, 470),
      Text("lbl_vip_zhizun_desc", 220, 450, 400, 470)};
  children[9].children = {Digits("lbl_point_num", 10, 0, 170, 30)};
  children[10].children = {Digits("lbl_Vip_point_Num", 10, 0, 170, 30)};
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i);
    const int y = 80 + 40 * i;
    children.push_back(Digits("label_have_" + n, 20, y, 120, y + 30));
    children.push_back(Digits("label_new_" + n, 130, y, 230, y + 30));
    children.push_back(SWnd{
        "WindowsLook/HorizontalScrollbar", "foster_line_" + n, 240, y, 440, y + 20, {{"Tooltip", "set:T image:bar"}}});
  }
  return {Plain("foster", 0, 0, 460, 480, children)};
}

}  // namespace dialog_test
