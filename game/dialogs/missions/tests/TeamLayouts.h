/*
 * Builds the team dialogs' window trees in memory, for tests to write out as the layout files that
 * the dialogs are built from. Each function returns a vector holding one root window, with its
 * controls nested inside and a list's row template passed as the list's last argument. The four
 * numbers of a window are its left, top, right and bottom edges, not a size, counted from the
 * parent's corner. The control names are what tests and dialogs look windows up by, so they have
 * to match exactly.
 */
#pragma once

// The team dialogs' layouts for tests: the team expedition's selection with
// its dungeon page, the team room and the team dungeon's header.

#include <string>
#include <vector>

#include "game/dialogs/missions/CSmUIEyptCreate.h"
#include "game/ui/tests/LayoutXml.h"

namespace missiontest {

using dialog_test::Button;
using dialog_test::Digits;
using dialog_test::Image;
using dialog_test::List;
using dialog_test::Plain;
using dialog_test::SWnd;
using dialog_test::Text;

inline std::vector<SWnd> EyptSelLayout() {
  const SWnd row = Plain("row", 0, 0, 450, 60,
                         {Image("pic_yuan1", 0, 0, 20, 20), Image("pic_yuan2", 20, 0, 40, 20),
                          Image("pic_yuan3", 40, 0, 60, 20), Text("lab_wenben1", 60, 0, 200, 30),
                          Text("lab_wenben2", 200, 0, 300, 30), Text("lab_wenben3", 300, 0, 400, 30),
                          Image("lin_huangxian", 0, 55, 450, 60)});
  return {Plain("sel", 0, 0, 960, 640,
                {Text("lab_MissionCooner", 0, 0, 400, 600), List("ScrollItems", 450, 100, 900, 400, row),
                 Button("bt_close", 900, 0, 960, 60), Button("bt_anniu1", 450, 560, 550, 620),
                 Button("bt_anniu2", 570, 560, 670, 620), Button("bt_anniu3", 690, 560, 790, 620),
                 Button("bt_ChaKan", 810, 560, 900, 620), Text("lab_cishu", 450, 20, 550, 50),
                 Text("lab_ZhanLi", 560, 20, 600, 50), Image("pic_role", 620, 0, 700, 80),
                 Text("lab_mingzi", 720, 20, 900, 50)})};
}

inline std::vector<SWnd> EyptSubLayout() {
  // The row template holds one inner window of the same 400 by 100 size, and the item's controls
  // hang under that window, not directly under the row as in the other lists here.
  const SWnd item = Plain("wnd_item_show_1", 0, 0, 400, 100,
                          {Image("pic_tu_1", 0, 0, 80, 80), Text("lab_dengji", 90, 0, 200, 30),
                           Text("lab_dongfang_1", 90, 30, 300, 60), Text("lab_shengyu", 300, 0, 400, 30),
                           Image("lin_huang", 0, 90, 400, 100)});
  return {Plain("sub", 0, 0, 400, 600,
                {List("ScrollItems", 0, 0, 400, 500, Plain("row", 0, 0, 400, 100, {item})),
                 Button("bt_left", 0, 520, 60, 580), Button("bt_right", 340, 520, 400, 580)})};
}

inline std::vector<SWnd> EyptRoomLayout() {
  // bt_zhunbei and bt_quxiao share one rectangle, so a test can tell them apart by name or
  // visibility but not by place. The vector stays open because the numbered controls are appended
  // below.
  std::vector<SWnd> children = {Button("bt_zhunbei", 700, 560, 780, 620), Button("bt_quxiao", 700, 560, 780, 620),
                                Button("bt_kaishi", 800, 560, 880, 620),  Button("bt_yaoqing", 600, 560, 680, 620),
                                Button("bt_close", 900, 0, 960, 60),      Text("lab_mingzi", 20, 20, 300, 50),
                                Text("lab_jingyan", 20, 60, 100, 90),     Text("lab_yinliang", 20, 100, 100, 130),
                                Text("lab_txt1", 100, 60, 200, 90),       Text("lab_txt2", 100, 100, 200, 130),
                                Button("bt_biaoqing", 500, 560, 580, 620),
                                SWnd{"WindowsLook/Editbox", "chat_input", 20, 560, 480, 620, {}},
                                List("chat_text_wnd", 20, 400, 940, 550,
                                     Plain("chat_row", 0, 0, 920, 30,
                                           {Plain("DynimicRoot", 0, 0, 920, 30), Button("bt_VoiceChat", 0, 0, 40, 21),
                                            Image("pic_voiceDataDownloadedFlag", 0, 0, 20, 20)}))};
  // The count comes from the dialog's own constant, so the layout follows it when it changes.
  // Buttons are 80 wide with gaps of 10: the first spans 110 to 190, the second 200 to 280.
  for (int k = 1; k <= CSmUIEyptCreate::kRewardButtons; ++k) {
    children.push_back(Button("bt_gold_" + std::to_string(k), 20 + 90 * k, 140, 100 + 90 * k, 220));
  }
  for (int n = 1; n <= CSmUIEyptCreate::kPlaces; ++n) {
    const std::string i = std::to_string(n);
    // Places are 200 wide and start 300 apart: x is 50 for place 1 and 350 for place 2, which
    // leaves 100 between them. Every control of a place is set from this x.
    const int x = 300 * n - 250;
    children.push_back(Image("3d_role" + i, x, 240, x + 200, 440));
    children.push_back(Button("pic_suo" + i, x + 80, 300, x + 120, 340));
    children.push_back(Text("lab_mingzi_" + i, x, 440, x + 200, 460));
    children.push_back(Text("lab_dengji_" + i, x, 460, x + 200, 480));
    children.push_back(Text("lab_wenben" + i, x, 480, x + 200, 500));
    children.push_back(Digits("lab_zhanli_txt" + i, x + 60, 500, x + 200, 520));
    children.push_back(Image("pic_zhandouli_" + i, x, 500, x + 60, 520));
    children.push_back(Image("pic_yi_" + i, x + 160, 240, x + 200, 280));
    // Place 1 gets no kick button, so there is no bt_kick_1 to look up; the numbering starts at
    // bt_kick_2.
    if (n >= 2) children.push_back(Button("bt_kick_" + i, x + 170, 400, x + 200, 430));
  }
  return {Plain("room", 0, 0, 960, 640, children)};
}

inline std::vector<SWnd> TeamHeaderLayout() {
  const SWnd row = Plain("scroll_wnd_chd", 0, 0, 240, 30,
                         {Text("lab_txt1", 0, 0, 100, 30), Text("lab_txt2", 100, 0, 170, 30),
                          Text("lab_txt3", 170, 0, 240, 30)});
  // The two slide buttons share the strip from 250 to 280, just right of boss_di, so hiding
  // boss_di does not cover or move them. They overlap fully, and which one is in use shows only in
  // their visibility.
  return {Plain("team_header", 0, 100, 280, 300,
                {Image("boss_di", 0, 0, 250, 200), Text("lab_zi1", 0, 0, 100, 30), Text("lab_zi2", 100, 0, 170, 30),
                 Text("lab_zi3", 170, 0, 240, 30), List("ScrollItems", 0, 30, 240, 200, row),
                 Button("bt_zuo", 250, 80, 280, 120), Button("bt_niu", 250, 80, 280, 120)})};
}

}  // namespace missiontest
