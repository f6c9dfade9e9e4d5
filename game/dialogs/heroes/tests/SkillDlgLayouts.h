/*
 * Builds the window trees of the skill dialog's frame, active page and passive page, which the
 * fixture writes out as layout files. Both pages start from the same panel windows and add their
 * skill buttons through one helper; the active page then adds a row of four put-on slots and a
 * second panel button. Windows are found by name, so names and their numbering matter more than
 * the exact places.
 */
#pragma once

// The skill dialog's fixtures: its three layouts in a compact form and the
// skill tables of one profession, written into a test's resource folder.

#include <map>
#include <string>
#include <vector>

#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/ui/tests/LayoutXml.h"

namespace skilldlgtest {

using dialog_test::Button;
using dialog_test::Digits;
using dialog_test::Image;
using dialog_test::Plain;
using dialog_test::SWnd;
using dialog_test::Text;

// Returns a fresh list that each page extends. The panel starts at x 500, clear of the button
// grid, whose last column ends at 10 + 3 * 110 + 80 = 420.
inline std::vector<SWnd> PanelWindows() {
  std::vector<SWnd> windows = {Image("cur_sel_skill_pic", 500, 20, 568, 88), Text("selskillname", 580, 20, 860, 50),
                               Digits("selskilllevel", 580, 55, 700, 85), Text("skill_text", 500, 100, 860, 260),
                               Digits("skill_need_level", 640, 270, 760, 300), Digits("skill_money", 640, 305, 760, 335),
                               Digits("skill_rongyu", 640, 340, 760, 370), Digits("skill_cur_rongyu", 640, 375, 760, 405),
                               Button("skill_up", 500, 420, 600, 460, {}, "X")};
  // These captions count from 1 and line up with the digit rows: i = 1 gives 270 to 300, beside
  // skill_need_level, and i = 4 gives 375 to 405, beside skill_cur_rongyu.
  for (int i = 1; i <= 4; ++i) {
    windows.push_back(Text("skill_need_level" + std::to_string(i), 500, 235 + i * 35, 630, 265 + i * 35));
  }
  return windows;
}

// A skill button with its icon, frame, not-learnt mark, lock and level, and
// its name label.
inline void AddSkillButton(std::vector<SWnd>& windows, int i, const std::string& frameName, int x, int y) {
  const std::string n = std::to_string(i);
  windows.push_back(Button("bt_skill_num" + n, x, y, x + 80, y + 80,
                           {Image("pic_skill_num" + n, 6, 6, 74, 74, "set:T image:white"),
                            Image(frameName, 0, 0, 80, 80, "set:T image:green"),
                            Image("pic_skill_un_learn_" + n, 50, 0, 80, 30, "set:T image:red"),
                            Image("pic_lock_" + n, 0, 50, 30, 80, "set:T image:red"), Text("lab_level_" + n, 0, 60, 80, 80)}));
  // The name is a sibling of the button, not a child, so it uses page coordinates. It ends at y +
  // 100, which is the least row spacing a grid can use.
  windows.push_back(Text("lab_mingcheng" + n, x, y + 82, x + 80, y + 100));
}

inline std::vector<SWnd> ActivePageLayout() {
  std::vector<SWnd> windows = PanelWindows();
  for (int i = 0; i < 8; ++i) {
    // Four to a row: button 5 is in column 1 of row 1, at 120, 120.
    AddSkillButton(windows, i, "pic_skill_num" + std::to_string(i) + "_sel", 10 + (i % 4) * 110, 10 + (i / 4) * 110);
  }
  for (int slot = 0; slot < 4; ++slot) {
    const std::string n = std::to_string(slot);
    const int x = 10 + slot * 110;
    windows.push_back(Image("pic_curskill_" + n, x, 260, x + 80, 340, "set:T image:white"));
    windows.push_back(Button("bt_curskill_" + n, x, 260, x + 80, 340, {Text("lab_curLevel_" + n, 0, 60, 80, 80)}));
    // The grid has already used name labels 0 to 7, so the put-on slots continue with 8 to 11.
    windows.push_back(Text("lab_mingcheng" + std::to_string(8 + slot), x, 342, x + 80, 360));
  }
  windows.push_back(Button("skill_down", 620, 420, 720, 460, {}, "X"));
  return {Plain("skill_child1", 0, 0, 880, 480, windows)};
}

inline std::vector<SWnd> PassivePageLayout() {
  std::vector<SWnd> windows = PanelWindows();
  for (int i = 0; i < 16; ++i) {
    // Here the index follows "sel", as in pic_skill_num0_sel3, where the active page has
    // pic_skill_num3_sel. Buttons 12 to 15 exceed the page's twelve slots, and a test presses
    // them.
    AddSkillButton(windows, i, "pic_skill_num0_sel" + std::to_string(i), 10 + (i % 4) * 110, 10 + (i / 4) * 105);
  }
  return {Plain("skill_child2", 0, 0, 880, 480, windows)};
}

// The area of lab_skillchild_dlg is 880 by 480, the size of both page roots. Each arrow is centred
// under its tab button, at x 120 and x 300.
inline std::vector<SWnd> FrameLayout() {
  return {Plain("skill_dlg", 0, 0, 960, 640,
                {Button("bt_close", 900, 4, 950, 54), Text("lab_skillchild_dlg", 40, 120, 920, 600),
                 Button("bt_skill_zhudong", 40, 40, 200, 100,
                        {Image("pic_zhudong", 0, 0, 160, 60), Image("pic_zhudong_xiao", 20, 10, 140, 50)}),
                 Button("bt_skill_beidong", 220, 40, 380, 100,
                        {Image("pic_beidong", 0, 0, 160, 60), Image("pic_beidong_xiao", 20, 10, 140, 50)}),
                 Image("pic_jiantou1", 100, 100, 140, 118), Image("pic_jiantou", 280, 100, 320, 118)})};
}

}  // namespace skilldlgtest
