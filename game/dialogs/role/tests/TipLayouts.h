/*
 * Describes the tips and two small pop-up windows as trees of SWnd, and writes the three tips'
 * trees as layout files. The files have to be in the folder before a tip is built, whether by the
 * UI root in TipTest or by AddBuiltTip on a bare stage. EquipGetTipLayout and MsgItemUseLayout are
 * only returned here, so a test that needs them writes them itself.
 */
#pragma once

// The tips' fixtures: the item, equipment and gem tip layouts in a compact
// form, each 300 wide, with labels 20 high and buttons 40 high, and the
// imagesets of the gem marks and star pictures; a tip built on a stage.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/role/tests/RoleLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"

namespace roletest {

inline std::vector<SWnd> ItemTipLayout() {
  return {Plain("itemtip", 0, 0, 300, 400,
                {Button("bt_close", 260, 360, 300, 400), Button("bt_use", 20, 300, 120, 340),
                 Button("bt_drop", 160, 300, 280, 340), Button("bt_sell", 160, 250, 280, 290),
                 Text("label_price", 10, 200, 290, 220), Text("label_description", 10, 100, 290, 120),
                 Text("label_name", 10, 20, 290, 40)})};
}

// The labels and bars of "wnd_cut" start at y 0, on top of each other. Any vertical spread a test
// measures is therefore the work of the tip and not of the layout.
inline std::vector<SWnd> EquipTipLayout() {
  std::vector<SWnd> cut;
  // Both helpers append to cut through a reference, so the order of the calls below is the order
  // of the children.
  auto text = [&](const std::string& name) { cut.push_back(Text(name, 10, 0, 290, 20)); };
  auto bar = [&](const std::string& name) { cut.push_back(Image(name, 0, 0, 300, 4, "set:T image:white")); };
  for (const char* name : {"label_price", "label_equip_DescriptionText", "lab_shuxing", "lab_shuxing_txt", "lab_baoshi",
                           "lab_xingpin", "lab_pinjie", "lab_wugong", "label_equip_limit_1", "label_equip_limit_2",
                           "label_equip_BaseText", "label_equip_AppendText", "label_equip_level", "label_equip_pos",
                           "label_equip_levelneed", "label_equip_zhiye", "label_EquipName"}) {
    text(name);
  }
  for (const char* name : {"bar_1", "bar_2", "bar_3", "bar_4", "bar_5", "bar_11", "bar_21"}) bar(name);
  // Each of the three gem rows needs both parts, a label and a 16 by 16 mark with the same number.
  for (int i = 0; i < 3; ++i) {
    text("lab_gem_" + std::to_string(i));
    cut.push_back(Image("pic_gem_" + std::to_string(i), 0, 0, 16, 16));
  }
  // Seven stars, 18 wide and 20 apart, so star 6 spans x 120 to 138. The background shares the
  // star's rectangle, and its name has no underscore before the number: pic_star_back6 beside
  // pic_star_6.
  for (int i = 0; i < 7; ++i) {
    cut.push_back(Image("pic_star_" + std::to_string(i), 20 * i, 0, 20 * i + 18, 18));
    cut.push_back(Image("pic_star_back" + std::to_string(i), 20 * i, 0, 20 * i + 18, 18));
  }
  // The label's number gets a fixed 0 in front, giving label_equip_FaBao_00 to
  // label_equip_FaBao_04, while the pictures run from Window_WeiLi_0 to Window_WeiLi_4.
  for (int i = 0; i < 5; ++i) {
    cut.push_back(Image("Window_WeiLi_" + std::to_string(i), 0, 0, 10, 10));
    text("label_equip_FaBao_0" + std::to_string(i));
  }
  for (int i = 0; i < 4; ++i) text("label_equip_attr_" + std::to_string(i));
  cut.push_back(Button("bt_equipshow", 220, 0, 280, 60));
  cut.push_back(Image("pic_pinjie", 0, 0, 20, 20));
  cut.push_back(Button("bt_close", 260, 0, 300, 40));
  SWnd equip = Button("bt_equip", 20, 0, 120, 40);
  // The buttons bt_equip, bt_unequip, bt_drop and bt_sell are children of the root, outside
  // "wnd_cut", while bt_close and bt_equipshow are inside it. bt_equip shares its rectangle with
  // bt_unequip, and bt_drop with bt_sell, so showing both of a pair makes them overlap.
  return {Plain("equiptip", 0, 0, 300, 600,
                {Plain("wnd_show", 0, 60, 300, 560, {Plain("wnd_cut", 0, 0, 300, 500, cut)}), equip,
                 Button("bt_unequip", 20, 0, 120, 40), Button("bt_drop", 160, 0, 280, 40),
                 Button("bt_sell", 160, 0, 280, 40)})};
}

inline std::vector<SWnd> GemTipLayout() {
  std::vector<SWnd> children = {Button("bt_diuqi", 100, 0, 200, 40), Button("bt_shiyong", 200, 0, 280, 40),
                                Button("bt_equip", 0, 0, 40, 40),   Button("bt_unequip", 0, 0, 40, 40),
                                Button("bt_compose", 0, 0, 40, 40), Button("bt_gold", 10, 0, 70, 60),
                                Text("lab_txt_1", 10, 0, 290, 20),  Text("lab_txt_2", 10, 0, 290, 20)};
  // Even numbers start at x 80 and odd ones at x 150, so lab_txt_10 and lab_txt_11 can stand on
  // one line as two columns.
  for (int i = 10; i <= 19; ++i) children.push_back(Text("lab_txt_" + std::to_string(i), i % 2 ? 150 : 80, 0, 280, 20));
  for (int i = 1; i <= 4; ++i) children.push_back(Image("bar_" + std::to_string(i), 0, 0, 300, 4, "set:T image:white"));
  return {Plain("gemtip", 0, 0, 300, 400, children)};
}

// The better-equipment tip: the icon button, the name, bt_change with its two
// captions over bt_up, and bt_cancel.
inline std::vector<SWnd> EquipGetTipLayout() {
  // A window of 300 by 200 placed at 330, 220 is centred on 960 by 640: (960 - 300) / 2 = 330 and
  // (640 - 200) / 2 = 220.
  return {Plain("equipgettip", 330, 220, 630, 420,
                {Image("pic_bg", 0, 0, 300, 200), Button("bt_equip", 100, 10, 200, 110),
                 Text("label_EquipName", 20, 115, 280, 135),
                 Button("bt_change", 20, 140, 140, 190,
                        {Image("pic_zhuangbei", 10, 10, 110, 40), Image("pic_genghuan", 10, 10, 110, 40)}),
                 Button("bt_up", 20, 140, 140, 190), Button("bt_cancel", 160, 140, 280, 190)})};
}

inline std::vector<SWnd> MsgItemUseLayout() {
  return {Plain("msgitemuse", 330, 220, 630, 420,
                {Button("bt_close", 260, 0, 300, 40), Button("bt_UseAll", 20, 140, 140, 190),
                 Button("bt_UseOne", 160, 140, 280, 190)})};
}

// Covers only the tips that TipTest reaches through the UI root.
inline void WriteTipFixtures(const TempFolder& folder) {
  dialogkit::WriteLayout(folder, "ui_ItemTip.layout", ItemTipLayout());
  dialogkit::WriteLayout(folder, "ui_EquipTip.layout", EquipTipLayout());
  dialogkit::WriteLayout(folder, "ui_BaoShiTips.layout", GemTipLayout());
}

// A tip built on the stage over the dialogs and hidden, as the UI root
// leaves it.
template <class Tip>
Tip* AddBuiltTip(dialogkit::CDialogStage& stage) {
  auto* tip = stage.Add<Tip>(500);
  // EXPECT is used because ASSERT needs a function returning void; after a failed build the test
  // is marked failed but still gets the tip back.
  EXPECT_TRUE(tip->BuildDlg());
  tip->setVisible(false);
  return tip;
}

}  // namespace roletest
