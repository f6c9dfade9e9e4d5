/*
 * Builds the window trees of three dialogs as plain data and writes them out as layout files that
 * the dialogs can load. Picture, Knob and Digits each make one leaf window; the three layout
 * functions gather such leaves under a single root. WriteHudLayouts turns each tree into XML and
 * stores it with the font the digits name. The files must be written before a dialog is built, and
 * the window names must match those the dialogs look up.
 */
#pragma once

// Layouts of the field-combat HUD ("zhandouJM.layout"), its direction pad
// ("zhandouJM_1.layout") and the auto-fight banner ("ui_GuaJiZhong.layout")
// for tests and benchmarks, over the test imageset "T" and the digits font.

#include <string>
#include <vector>

#include "game/ui/tests/LayoutXml.h"
#include "gx/testing/TempFolder.h"

namespace hudtest {

using dialog_test::SWnd;

// The four numbers are the left, top, right and bottom edges, not a size: 700, 540, 760, 600 is a
// window of 60 by 60 points.
inline SWnd Picture(const std::string& name, int l, int t, int r, int b, const char* image = "blue") {
  return SWnd{dialog_test::kImage, name, l, t, r, b, {{"Image", std::string("set:T image:") + image}}};
}
inline SWnd Knob(const std::string& name, int l, int t, int r, int b) {
  return SWnd{dialog_test::kImageButton, name, l, t, r, b,
              {{"NormalImage", "set:T image:red"}, {"PushedImage", "set:T image:green"}}};
}
// The Tooltip property carries the font's file name here. It must stay the same as the name
// WriteHudLayouts gives the font file.
inline SWnd Digits(const std::string& name, int l, int t, int r, int b) {
  return SWnd{dialog_test::kText, name, l, t, r, b, {{"InheritsAlpha", "False"}, {"Tooltip", "ui_fight_fu.fnt"}}};
}

// Skill buttons and pictures share rectangles, but not numbers: buttons 4, 6, 5 and 7 lie on
// pictures 1, 2, 0 and 3. Whoever moves one must move its partner.
inline std::vector<SWnd> HudLayout() {
  std::vector<SWnd> windows = {
      Knob("bt_Mengban", 0, 0, 10, 10),
      Knob("bt_gongji_aniu", 820, 500, 920, 600),
      Knob("bt_skill_4", 700, 540, 760, 600), Knob("bt_skill_6", 700, 470, 760, 530),
      Knob("bt_skill_5", 760, 420, 820, 480), Knob("bt_skill_7", 840, 400, 900, 460),
      Picture("pic_skill_1", 700, 540, 760, 600), Picture("pic_skill_2", 700, 470, 760, 530),
      Picture("pic_skill_0", 760, 420, 820, 480), Picture("pic_skill_3", 840, 400, 900, 460),
      Knob("bt_skill_8", 10, 300, 60, 350), Knob("bt_zidongzhandou", 880, 300, 940, 360),
      Knob("bt_YuiChu_0", 900, 10, 950, 60), Knob("bt_skill_51", 620, 560, 680, 620),
      Picture("pic_skill_21", 620, 560, 680, 620), Picture("pic_xuetiao_an", 620, 620, 680, 630, "white"),
      Picture("pic_xuetiao_liang", 620, 620, 680, 630, "green"),
      Picture("pic_tx_zhanshi", 10, 10, 90, 90), Picture("pic_XueTiao_0", 100, 20, 300, 40, "white"),
      Picture("pic_z_xuecao2", 100, 20, 300, 40, "red"), Picture("pic_z_xuecao4", 100, 45, 300, 55, "green"),
      Digits("lab_playerbloodtxt", 100, 20, 300, 40), Digits("lab_levelup_0", 40, 70, 90, 100),
      Picture("pic_zhandou_you", 560, 10, 890, 100, "white"), Picture("pic_y_xuecao", 600, 20, 800, 40, "white"),
      Picture("pix_tx_biankuang1", 800, 10, 890, 100, "white"), Picture("pic_tx_guaiwu", 810, 20, 880, 90),
      Picture("pic_y_xuecao5", 600, 20, 800, 40, "white"), Picture("pic_XueTiao_1", 600, 20, 800, 40, "white"),
      Picture("pic_y_xuecao6", 600, 20, 800, 40, "red"), Picture("pic_Lv_2", 760, 60, 790, 90, "white"),
      Digits("lab_levelup_1", 760, 60, 800, 90), Digits("lab_monsterbloodtxt", 600, 20, 800, 40),
  };
  return {dialog_test::Plain("wnd_zhandou", 0, 0, 960, 640, windows)};
}

// The stick area covers the lower-left corner; the knob is 50 points wide.
inline std::vector<SWnd> PadLayout() {
  // The shown knob stands in the middle of the stick area: (0 + 272) ÷ 2 = 136 across and (390 +
  // 640) ÷ 2 = 515 down, 25 points to each side.
  return {dialog_test::Plain("wnd_control", 0, 0, 960, 640,
                             {Knob("bt_control_direction", 0, 390, 272, 640),
                              Knob("bt_control_direction_child", 0, 390, 272, 640),
                              Knob("bt_show_control_pos", 111, 490, 161, 540)})};
}

inline std::vector<SWnd> BannerLayout() {
  // The children's numbers fit into the root's size of 200 by 40, not its place at 380, 150.
  return {dialog_test::Plain("wnd_guaji", 380, 150, 580, 190,
                             {Picture("pic_gua", 0, 0, 120, 40), Picture("pic_xun", 0, 0, 120, 40, "green"),
                              Picture("pic_fuhao", 130, 20, 145, 35, "white"),
                              Picture("pic_fuhao1", 150, 20, 165, 35, "white"),
                              Picture("pic_fuhao2", 170, 20, 185, 35, "white")})};
}

// The three layouts and the digits font; the test imageset must be written.
inline void WriteHudLayouts(const TempFolder& folder) {
  folder.write("Images/ui_datafiles/fonts/ui_fight_fu.fnt", dialog_test::BitmapFont());
  const std::string layouts = "Images/ui_datafiles/layouts/";
  folder.write(layouts + "zhandouJM.layout", dialog_test::LayoutXml(HudLayout()));
  folder.write(layouts + "zhandouJM_1.layout", dialog_test::LayoutXml(PadLayout()));
  folder.write(layouts + "ui_GuaJiZhong.layout", dialog_test::LayoutXml(BannerLayout()));
}

}  // namespace hudtest
