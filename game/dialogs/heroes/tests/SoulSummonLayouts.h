#pragma once

// The summon and devour dialogs' layouts on the 960 × 640 stage. Summon:
// the buttons, six level buttons with their cost digits, the money and level
// texts, the result labels, the summoned soul's picture and nine 60-point
// bag cells. Devour: fourteen cells in two rows of seven, each with its worn
// mark, the selected soul's slot with the experience frame, bar and digits,
// the floating result labels and the page and sort buttons.

#include <string>
#include <vector>

#include "game/ui/tests/LayoutXml.h"

namespace dialog_test {

inline std::vector<SWnd> ZhaoHunLayout() {
  std::vector<SWnd> children = {
      Button("bt_compose", 20, 560, 100, 600),         Button("bt_zhuangbei", 120, 560, 200, 600),
      Button("bt_hunpo_page_pre", 220, 560, 300, 600), Button("bt_hunpo_page_next", 320, 560, 400, 600),
      Button("bt_junhunfan", 420, 560, 500, 600),      Button("chk_junhun_10", 520, 560, 580, 600),
      Button("chk_junhun_100", 590, 560, 650, 600),    Button("bt_junhunfan1", 660, 560, 740, 600),
      Button("bt_compose1", 750, 560, 830, 600),       Digits("lbl_yuanbao", 20, 20, 140, 50),
      Digits("lbl_jinbi", 160, 20, 280, 50),           Digits("lbl_YuanBao_Consume", 420, 520, 500, 550),
      Image("pic_Lv", 300, 20, 360, 50),               Image("pic_live_roll_out", 420, 100, 520, 200),
      Text("label_HunPo_ItemTips_Pos", 500, 400, 510, 410),
      Text("label_zhaohun_success", 380, 220, 580, 250), Text("label_zhaohun_fail", 380, 220, 580, 250),
      Text("lbl_vip_juhun_desc", 20, 500, 300, 520),   Text("lbl_vip_juhunfan_desc", 420, 500, 700, 520)};
  children[12].children = {Text("lbl_lv", 5, 5, 55, 25)};
  for (int i = 0; i < 6; ++i) {
    const int x = 20 + 150 * i;
    children.push_back(Button("bt_junhun_" + std::to_string(i), x, 60, x + 80, 90));
    children.push_back(Digits("text_" + std::to_string(i + 1), x, 92, x + 80, 110));
  }
  for (int i = 0; i < 9; ++i) {
    const int x = 20 + 70 * i;
    children.push_back(Image("pic_live_roll_0" + std::to_string(i + 1), x, 300, x + 60, 360));
  }
  return {Plain("junhungu", 0, 0, 960, 640, children)};
}

inline std::vector<SWnd> HeChengLayout() {
  std::vector<SWnd> children = {
      Button("bt_zhuangbei", 20, 560, 100, 600),       Button("bt_hunpo_page_pre", 120, 560, 200, 600),
      Button("bt_hunpo_page_next", 220, 560, 300, 600), Button("bt_compose1", 320, 560, 400, 600),
      Image("PICpic_live_roll_00", 600, 60, 680, 140), Image("pic_DJXX", 590, 50, 690, 150),
      Image("pic_exp_frame", 560, 160, 720, 180),       Text("lbl_desc", 560, 200, 900, 220),
      Digits("lbl_hunpo_exp", 560, 185, 720, 205),      Text("lbl_ExpAddDesc", 300, 250, 500, 270),
      Text("lbl_ExpAddLvUpDesc", 300, 280, 500, 300),
      SWnd{"WindowsLook/HorizontalScrollbar", "bar_hunpo_exp", 562, 162, 718, 178, {{"Tooltip", "set:T image:bar"}}}};
  for (int i = 0; i < 14; ++i) {
    const int x = 20 + 75 * (i % 7);
    const int y = 320 + 100 * (i / 7);
    SWnd cell = Image("PICpic_live_roll_0" + std::to_string(i + 1), x, y, x + 60, y + 60);
    cell.children = {Image("pic_equip_" + std::to_string(i + 1), 40, 0, 60, 20)};
    children.push_back(cell);
  }
  return {Plain("hunpohecheng", 0, 0, 960, 640, children)};
}

}  // namespace dialog_test
