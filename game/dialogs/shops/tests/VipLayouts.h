/*
 * Builds window trees in memory and writes each to a layout file, so that the dialogs under test
 * load small known windows. Each builder returns the tree of one file, and WriteVipLayouts stores
 * them all under the names used for loading. It has to run before a dialog is built, which the VIP
 * fixture's SetUp sees to. The tests find widgets by the names given here, so a renamed window or
 * a changed index breaks those lookups. The four numbers of a window are two corners, not a corner
 * and a size.
 */
#pragma once

// The VIP dialogs' test layouts: the privileges with their header and a page
// frame, a privileges page with its lines, eight item buttons, claim and
// fashion; the description with its grid frame and a cell; the VIP list of
// ten levels; a package row.

#include <string>
#include <vector>

#include "game/dialogs/shops/tests/ShopsLayouts.h"

namespace shopstest {

// The frame bg_di measures 800 by 440, the size of the page in VipRightsPageLayout. pic_lan is the
// progress bar, whose horizontal scale the tests read.
inline std::vector<SWnd> VipRightsLayout() {
  return {Plain("viptequan", 0, 0, 960, 640,
                {Button("bt_close", 900, 10, 950, 50), Text("lab_zi1", 20, 10, 200, 40), Text("lab_zi2", 210, 10, 260, 40),
                 Text("lab_zi4", 270, 10, 360, 40), Text("lab_zi6", 370, 10, 420, 40), Text("lab_zi5", 20, 50, 400, 80),
                 Image("pic_lan", 420, 50, 820, 80, "set:T image:green"), Text("lab_zi3", 830, 50, 950, 80),
                 Plain("bg_di", 80, 100, 880, 540)})};
}

// The text lines sit in the inner window TeQuan_sub_1 and the buttons on the page itself, so a
// label is looked up through that window.
inline std::vector<SWnd> VipRightsPageLayout() {
  std::vector<SWnd> lines = {Text("lab_zi7", 10, 10, 200, 40), Text("lab_zi8", 210, 10, 700, 40),
                             Text("lab_zi10", 10, 300, 200, 330)};
  // These names count from 1, unlike the item buttons' below. The seventh line ends at 40 + 36 * 7
  // = 292, just above lab_zi10 at 300.
  for (int i = 1; i <= 7; ++i) lines.push_back(Text("lab_wenben" + std::to_string(i), 10, 10 + 36 * i, 780, 40 + 36 * i));
  std::vector<SWnd> children = {Plain("TeQuan_sub_1", 0, 0, 800, 440, std::move(lines)),
                                Button("bt_lingqu", 640, 380, 780, 430), Button("bt_shizhuang", 480, 380, 620, 430)};
  for (int i = 0; i < 8; ++i) children.push_back(Button("gold" + std::to_string(i), 10 + 56 * i, 340, 60 + 56 * i, 390));
  return {Plain("tequan_page", 0, 0, 800, 440, std::move(children))};
}

// pic_TIYAN covers the place of both level figures, as the trial mark stands in for the level. The
// inner frame is 700 by 347, room for six columns and two rows of the grid.
inline std::vector<SWnd> VipDescLayout() {
  return {Plain("vipdesc", 0, 0, 960, 640,
                {Button("close_bt", 900, 10, 950, 50), Button("bt_Buy", 760, 560, 900, 620),
                 Digits("lbl_Vip_Lv", 20, 10, 120, 50), Digits("lbl_Vip_TopLv", 130, 10, 230, 50),
                 Image("pic_CZJE", 20, 560, 80, 600), Digits("lbl_ChongZhi", 90, 560, 200, 600),
                 Image("pic_VIPYB", 210, 560, 250, 600), Image("pic_HaiCha", 300, 560, 360, 600),
                 Digits("lbl_HaiCha", 370, 560, 480, 600), Image("pic_VIPYB1", 490, 560, 530, 600),
                 Image("pic_TIYAN", 20, 10, 230, 50, "set:T image:red"), Image("pic_TIYANTop", 240, 10, 400, 50),
                 Plain("wnd_vip_desc_sub_inner", 100, 120, 800, 467)})};
}

// Every cell is built with these same names, so a button has to be looked up in its own cell.
inline std::vector<SWnd> VipDescCellLayout() {
  return {Plain("vipdesc_cell", 0, 0, 110, 150,
                {Button("bt_Right_0", 10, 10, 100, 100), Text("lbl_right_name_0", 0, 110, 110, 140)})};
}

inline std::vector<SWnd> VipShopLayout() {
  std::vector<SWnd> children = {Button("close_bt", 900, 10, 950, 50), Button("bt_MyRight", 780, 10, 880, 50),
                                Digits("lbl_CurVipLv", 20, 10, 120, 50), Image("pic_VipTiYan", 20, 10, 120, 50),
                                Text("lbl_ChongZhiDesc", 140, 10, 400, 50), Digits("lbl_NextVipLv", 410, 10, 460, 50),
                                Image("pic_NextVip", 470, 10, 520, 50)};
  // Index 0 is level 1. The tenth row spans 564 to 614, within the window's 640.
  for (int i = 0; i < 10; ++i) {
    const std::string n = std::to_string(i);
    const int y = 60 + 56 * i;
    children.push_back(Plain("wnd_item_show_" + n, 20, y, 900, y + 50,
                             {Digits("lbl_Vip_lv_" + n, 0, 0, 80, 50), Button("bt_Detail_" + n, 600, 0, 720, 50),
                              Button("bt_Buy_" + n, 740, 0, 860, 50)}));
  }
  return {Plain("vipshop", 0, 0, 960, 640, std::move(children))};
}

inline std::vector<SWnd> VipPackageRowLayout() {
  std::vector<SWnd> children = {Button("bt_Buy1", 700, 10, 790, 50), Image("pic_Vip_chd", 0, 0, 60, 60),
                                Digits("lbl_yuanbao", 70, 10, 200, 50)};
  // Buttons 50 wide stand 56 apart; the eighth ends at 652, clear of bt_Buy1 at 700.
  for (int i = 0; i < 8; ++i) children.push_back(Button("bt_rewardItem_" + std::to_string(i), 210 + 56 * i, 0, 260 + 56 * i, 50));
  return {Plain("package_row", 0, 0, 800, 60, std::move(children))};
}

inline void WriteVipLayouts(const TempFolder& folder) {
  dialogkit::WriteLayout(folder, "ui_vipTeQuan.layout", VipRightsLayout());
  dialogkit::WriteLayout(folder, "ui_vipTeQuan.layout_sub.layout", VipRightsPageLayout());
  dialogkit::WriteLayout(folder, "ui_VipDesc_dlg.layout", VipDescLayout());
  dialogkit::WriteLayout(folder, "ui_VipDescSub_dlg.layout", VipDescCellLayout());
  dialogkit::WriteLayout(folder, "ui_Vip_dlg.layout", VipShopLayout());
  dialogkit::WriteLayout(folder, "vip_package_row.layout", VipPackageRowLayout());
}

}  // namespace shopstest
