/*
 * Describes each reward dialog's windows as a tree of SWnd values and writes it as a layout file
 * into the given resource folder, from which the dialogs are then built. The window names are the
 * contract: dialogs and tests look windows up by them, so a renamed window is no longer found.
 * Numbered names are made in loops, and their indices must run on without gaps. Where several
 * windows share one rectangle, they are alternatives of which the code under test shows the
 * fitting one.
 */
#pragma once

// The reward dialogs' test layouts (over the shops' imageset): the welfare
// with its five chests of three cells and its clipped roll, the login-day
// rewards with eight chests and a list of six-item rows, the reward centre's
// and the little aide's rows, and the gift-code box.

#include <string>
#include <vector>

#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/ui/tests/LayoutXml.h"

namespace activitiestest {

// Must run before a dialog is built from one of these layouts. Coordinates are left, top, right
// and bottom, and those of a child count from its parent's corner.
inline void WriteRewardLayouts(const TempFolder& folder) {
  using dialog_test::Button;
  using dialog_test::Digits;
  using dialog_test::Image;
  using dialog_test::List;
  using dialog_test::Plain;
  using dialog_test::SWnd;
  using dialog_test::Text;
  const auto n = [](const char* prefix, int i) { return prefix + std::to_string(i); };

  std::vector<SWnd> fuli = {Image("pic_bg", 0, 0, 700, 500, "set:T image:white"), Button("close_bt", 640, 10, 690, 50),
                            Text("login_day", 20, 20, 200, 50), Button("bt_qiandao", 20, 60, 200, 100),
                            Button("package_grid_16", 220, 60, 300, 140)};
  // Chests stand 130 apart and are 120 wide: chest 1 runs from 150 to 270. Each carries its own
  // mark as a child.
  for (int c = 0; c < 5; ++c) {
    fuli.push_back(Button(n("bt_fuli_", c), 20 + 130 * c, 200, 140 + 130 * c, 260,
                          {Image(n("pic_fuli_ok_", c), 0, 0, 30, 30, "set:T image:green")}));
    for (int k = 0; k < 3; ++k) {
      const int x = 20 + 130 * c + 40 * k;
      // The cells are numbered through all chests, so chest 4 ends with cell 3 * 4 + 2 = 14. Cell
      // 16 is the single one placed above.
      fuli.push_back(Button(n("package_grid_", 3 * c + k), x, 270, x + 36, 306));
    }
  }
  // The window is exactly as large as its two 91 wide frames side by side, 182 by 91, so a frame
  // that rolls on leaves its area.
  fuli.push_back(Plain("pic_fuli_background", 320, 60, 502, 151,
                       {Image("gif_frame_image_0_0", 0, 0, 91, 91, "set:T image:red"),
                        Image("gif_frame_image_0_1", 91, 0, 182, 91, "set:T image:blue")}));
  dialogkit::WriteLayout(folder, "ui_fuli_dlg.layout", {Plain("fuli", 100, 60, 800, 560, fuli)});

  // The claim button and the image lab_YiLinQu cover the same place, as a row shows one or the
  // other. The button's two pictures overlap in the same way.
  std::vector<SWnd> row = {Text("lab_tianshu_1", 0, 0, 100, 30), Image("lab_YiLinQu", 600, 10, 680, 50),
                           Button("bt_lingqu", 600, 10, 680, 50,
                                  {Image("pic_LingQu", 0, 0, 80, 40, "set:T image:green"),
                                   Image("pic_LingQu_hui", 0, 0, 80, 40, "set:T image:white")})};
  // The six item buttons run from 110 to 580 and so end before the claim button at 600, which
  // keeps touches on them apart.
  for (int j = 0; j < 6; ++j) row.push_back(Button(n("gold", j), 110 + 80 * j, 5, 180 + 80 * j, 55));
  std::vector<SWnd> days = {Button("bt_close", 900, 10, 950, 50), Image("pic_changtiao_2", 100, 60, 900, 80),
                            List("ScrollItems", 50, 120, 750, 600, Plain("day_row", 0, 0, 700, 60, row))};
  // Each of the eight chests has three pictures on one rectangle, told apart by colour, plus a
  // small marker just above. They stand 100 apart along the bar from 100 to 900.
  for (int c = 0; c < 8; ++c) {
    const int x = 100 + 100 * c;
    days.push_back(Image(n("bt_baoxiang", c), x, 90, x + 40, 110, "set:T image:green"));
    days.push_back(Image(n("bt_h_baoxiang", c), x, 90, x + 40, 110, "set:T image:white"));
    days.push_back(Image(n("bt_k_baoxiang", c), x, 90, x + 40, 110, "set:T image:red"));
    days.push_back(Image(n("pic_sanjiao", c), x, 80, x + 20, 90));
  }
  dialogkit::WriteLayout(folder, "ui_DengLuHaoLi.layout", {Plain("days", 0, 0, 960, 640, days)});

  // The label label_Doing lies within the area of the claim button, since a row shows the button
  // for a reached reward and the label otherwise.
  const SWnd rewardRow = Plain("reward_row", 0, 0, 800, 100,
                               {Image("pic_ActivityIcon1", 0, 0, 88, 88), Text("label_ActivityName", 100, 0, 400, 30),
                                Text("label_ActivityDescribe", 100, 30, 400, 60), Text("label_JinDu", 420, 0, 600, 30),
                                Text("label_Doing", 620, 30, 780, 60), Button("bt_ActivityEnter", 620, 20, 780, 80)});
  // The list is 800 wide like its row, and 520 high, so five rows of 100 fit whole.
  dialogkit::WriteLayout(folder, "ui_JiangLi_dlg.layout",
                         {Plain("rewards", 0, 0, 960, 640,
                                {Button("close_bt", 900, 10, 950, 50), Button("bt_JiangLi", 20, 10, 120, 50),
                                 Button("bt_Activity", 130, 10, 230, 50), Button("bt_Mail", 240, 10, 340, 50),
                                 Digits("lab_YuanBao_Numb", 400, 10, 500, 40), Digits("lab_YinLiang_Numb", 520, 10, 620, 40),
                                 List("scroll_list", 50, 80, 850, 600, rewardRow)})});

  // The edit box is spelled out as an SWnd with its widget type, in place of a helper call.
  dialogkit::WriteLayout(folder, "ui_gift_duihuan.layout",
                         {Plain("gift", 280, 200, 680, 440,
                                {SWnd{"WindowsLook/Editbox", "edit_gift_code", 20, 40, 380, 90, {}},
                                 Button("bt_duihuan", 20, 150, 180, 210), Button("bt_Cancel", 220, 150, 380, 210)})});

  // Nothing builds the little aide from a layout: its rows are filled from
  // a row layout of their own.
  dialogkit::WriteLayout(folder, "ui_aide_row.layout",
                         {Plain("aide_row", 0, 0, 800, 100,
                                {Image("pic_ActivityIcon", 0, 0, 91, 91), Text("label_ActivityName", 100, 0, 400, 30),
                                 Text("label_ActivityDescribe", 100, 30, 400, 60),
                                 Button("bt_ActivityEnter", 620, 20, 780, 80, {}, "enter")})});
}

}  // namespace activitiestest
