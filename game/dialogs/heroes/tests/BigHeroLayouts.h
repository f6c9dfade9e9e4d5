/*
 * Builds the window trees that the fixture writes out as layout files for the big-hero dialog and
 * its two pages. Each function returns a list with one root window, and children are nested in it
 * with coordinates that count from their parent's corner. Dialogs and tests find the windows by
 * name, so a name changed here must change there too. A list takes a single row window, the
 * pattern for its cells.
 */
#pragma once

// The big-hero dialog's three layouts: the frame with its tabs, the hero
// page (list rows and detail page) and the chapter page (ten chapter
// buttons and three idle ones, the mission rows and the mission panel).

#include <string>
#include <vector>

#include "game/ui/tests/LayoutXml.h"

namespace bigherotest {

using dialog_test::Button;
using dialog_test::Image;
using dialog_test::List;
using dialog_test::Plain;
using dialog_test::SWnd;
using dialog_test::Text;

inline std::vector<SWnd> FrameLayout() {
  // lab_chuangti measures 920 by 540, the same as the root windows of the two pages.
  return {Plain("daxia_dlg", 0, 0, 960, 640,
                {Button("bt_close", 900, 4, 950, 54), Text("lab_chuangti", 20, 90, 940, 630),
                 Button("bt_daxia", 40, 20, 200, 80), Button("bt_lilian", 220, 20, 380, 80)})};
}

inline std::vector<SWnd> HeroPageLayout() {
  // pic_chakan and pic_baifang are children of the button and not of the row, so a search among
  // the row's own windows is not enough to find them. The mengban window ends at 600 and leaves
  // the button, which starts at 700, uncovered.
  const SWnd row = Plain("hero_row", 0, 0, 880, 100,
                         {Image("pic_3dren", 0, 0, 100, 100), Plain("lin_huangkuang", 0, 0, 880, 100),
                          Image("pic_mingcheng1", 110, 10, 250, 40), Image("pic_yijie", 260, 10, 300, 40),
                          Image("pic_weijie", 310, 10, 350, 40), Image("pic_chuzhan", 360, 10, 400, 40),
                          Text("lab_xueyi", 410, 10, 500, 40), Text("lab_jishu", 510, 10, 600, 40),
                          Plain("mengban", 0, 0, 600, 100), Text("lab_mingzi1", 110, 50, 500, 90),
                          Button("bt_chakan", 700, 20, 860, 80,
                                 {Image("pic_chakan", 0, 0, 80, 60), Image("pic_baifang", 80, 0, 160, 60)})});
  const std::vector<SWnd> detail = {
      Image("pic_hvtu", 100, 300, 400, 320), Text("lab_dongfang", 20, 10, 300, 40), Image("ren", 20, 50, 300, 280),
      Button("bt_gold", 500, 300, 580, 380), Button("bt_yaoqing", 600, 480, 740, 530),
      Text("lab_miaoshu1", 320, 10, 600, 40), Text("lab_jingyan", 320, 50, 600, 80),
      Text("lab_wnben1", 320, 90, 900, 120), Text("lab_wenben2", 320, 130, 900, 160),
      Text("lab_miaoshu12", 320, 170, 600, 200), Text("lab_miaoshu13", 320, 210, 600, 240),
      Text("lab_miaoshu14", 320, 250, 600, 280), Image("cur_sel_skill_pic", 620, 170, 700, 250),
      Text("selskillname", 710, 170, 900, 200), Button("bt_xueyi", 300, 480, 440, 530),
      Button("bt_qianduo", 450, 480, 590, 530), Button("bt_fanhui", 760, 480, 900, 530)};
  // The list and the detail fill the same area, so the page has to show one and hide the other.
  return {Plain("daxia_a1", 0, 0, 920, 540,
                {Plain("A1_zuo", 0, 0, 920, 540, {List("scroll_list", 10, 10, 910, 530, row)}),
                 Plain("DaXiaA2_dlg", 0, 0, 920, 540, detail)})};
}

inline std::vector<SWnd> ChapterPageLayout() {
  std::vector<SWnd> chapters;
  // Seven buttons to a line: button 8 has 8 % 7 = 1 and 8 / 7 = 1, so it starts at x 150 and y
  // 140. Button 12 is the last, at x 670 on the second line.
  for (int i = 0; i <= 12; ++i) {
    const int x = 20 + 130 * (i % 7);
    const int y = 20 + 120 * (i / 7);
    chapters.push_back(Button("bt_" + std::to_string(i), x, y, x + 120, y + 100));
  }
  std::vector<SWnd> top = {Text("lab_wenben1", 10, 10, 400, 40), Text("lab_wenben2", 10, 50, 400, 80),
                           Text("lab_wenben7", 10, 90, 600, 120), Text("lab_wenben4", 620, 10, 700, 40),
                           Text("lab_wenben6", 710, 10, 900, 40)};
  // Steps of 90 with buttons 80 wide leave gaps of 10: gold1 covers 420 to 500 and gold4 covers
  // 690 to 770.
  for (int n = 1; n <= 4; ++n) top.push_back(Button("gold" + std::to_string(n), 420 + 90 * (n - 1), 130, 500 + 90 * (n - 1), 210));
  // bt_sel ends at 680 and bt_zhandou starts at 700, so the two buttons of a row do not overlap.
  const SWnd row = Plain("mission_row", 0, 0, 880, 60,
                         {Image("pic_tupian1", 0, 0, 60, 60), Button("bt_zhandou", 700, 5, 790, 55),
                          Button("bt_sel", 0, 0, 680, 60), Image("pic_xingxing1", 300, 10, 330, 40),
                          Image("pic_xingxing2", 340, 10, 370, 40), Image("pic_xingxing3", 380, 10, 410, 40),
                          Text("lab_zi1", 420, 10, 520, 40), Text("lab_zi2", 70, 10, 290, 40),
                          Image("kuang2", 0, 0, 880, 4)});
  // B1 and B2 share the same area, while bt_fanhui hangs on the root and so does not vanish when
  // either is hidden. Within B2 the top part of 220 and the lower part of 320 add up to the full
  // 540.
  return {Plain("daxia_b1", 0, 0, 920, 540,
                {Plain("B1", 0, 0, 920, 540, chapters),
                 Plain("B2", 0, 0, 920, 540,
                       {Plain("B2_top", 0, 0, 920, 220, top),
                        Plain("B2_xia", 0, 220, 920, 540, {List("scroll_list", 10, 0, 910, 320, row)})}),
                 Button("bt_fanhui", 820, 500, 910, 540)})};
}

}  // namespace bigherotest
