#pragma once

// The home's, its reward viewer's and the wish tree's test layouts: the home
// with its value labels, release count, speech bubble and a five-row list
// whose rows carry every widget of a slot; the viewer's list of reward rows;
// the wish tree's four plots and the seed table of four buttons a row; the
// recharge dialog's eight price rows and its ways to the privileges; the
// monthly card's offer and its day list; the mall's five tabs and two-goods
// rows and its purchase dialog; the settings.

#include <string>
#include <vector>

#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/ui/tests/LayoutXml.h"

namespace shopstest {

using dialog_test::Button;
using dialog_test::Digits;
using dialog_test::Image;
using dialog_test::List;
using dialog_test::Plain;
using dialog_test::SWnd;
using dialog_test::Text;

inline SWnd Bar(const std::string& name, int l, int t, int r, int b) {
  return SWnd{"WindowsLook/HorizontalScrollbar", name, l, t, r, b, {{"Tooltip", "set:T image:bar"}}};
}

inline SWnd HomeRow() {
  return Plain("home_row", 0, 0, 800, 100,
               {Image("wnd_bg", 0, 0, 800, 100, "set:T image:white"), Digits("lab_level", 10, 10, 90, 40),
                Image("pic_Open", 100, 10, 160, 40), Button("bt_Wang", 170, 10, 250, 90),
                Button("bt_PetSpeek", 260, 10, 340, 90), Text("lab_ChongWu_name", 350, 10, 450, 30),
                Image("pic_Exp_Container", 350, 40, 550, 60, "set:T image:green"), Bar("line_Exp_bg", 350, 40, 550, 60),
                Text("lab_PetExp", 560, 40, 640, 60), Image("pic_time_bg", 350, 65, 450, 90, "set:T image:red"),
                Text("lab_time", 350, 65, 450, 90), Button("bt_Plant", 650, 10, 790, 40),
                Button("bt_WeiShi", 650, 50, 720, 90), Button("bt_harvest", 650, 50, 720, 90),
                Button("bt_ChengNian", 730, 50, 790, 90)});
}

inline std::vector<SWnd> HomeLayout() {
  return {Plain("home", 0, 0, 960, 640,
                {Image("pic_JiaYuan_bg", 0, 0, 960, 640, "set:T image:white"), Button("bt_close", 900, 10, 950, 50),
                 Button("bt_See", 800, 10, 880, 50), Text("lab_XiuZhenValue", 20, 10, 200, 40),
                 Text("lab_MoneyValue", 220, 10, 400, 40), Text("lab_PointValue", 420, 10, 600, 40),
                 Text("lab_releaseCount", 620, 10, 780, 40), List("scroll_list", 20, 60, 820, 580, HomeRow()),
                 Image("pic_TiShi", 300, 300, 500, 360, "set:T image:white")})};
}

inline std::vector<SWnd> RewardViewerLayout() {
  SWnd row = Plain("reward_row", 0, 0, 400, 40,
                   {Image("pic_gemicon", 0, 0, 36, 36, "set:T image:red"), Text("lab_baoshi_dengji", 50, 0, 250, 36),
                    Text("lab_baoshi_shuliang", 260, 0, 400, 36)});
  return {Plain("rewards", 200, 100, 700, 500, {Button("close", 440, 10, 490, 50), List("scroll_list", 20, 60, 440, 380, row)})};
}

inline std::vector<SWnd> SeedSelectLayout() {
  std::vector<SWnd> cells;
  for (int c = 0; c < 4; ++c) {
    const std::string n = std::to_string(c);
    cells.push_back(Button("ItemButton_" + n, c * 60, 0, c * 60 + 50, 50, {Image("ItemImage_" + n, 5, 5, 45, 45)}));
  }
  return {Plain("seeds", 0, 0, 600, 500,
                {Button("btnClose", 540, 10, 590, 50), Button("btnPlant", 400, 420, 500, 470),
                 List("scroll_seeds", 20, 60, 280, 400, Plain("seed_row", 0, 0, 240, 50, cells))})};
}

inline std::vector<SWnd> WishTreeLayout() {
  std::vector<SWnd> windows = {Button("btn_Close", 900, 10, 950, 50)};
  for (int n = 0; n < 4; ++n) {
    const std::string i = std::to_string(n);
    const int x = 20 + n * 230;
    windows.push_back(Image("pic_wishTree_" + i, x, 100, x + 60, 180));
    windows.push_back(Image("pos_wishTree_" + i, x + 30, 200, x + 32, 202));
    windows.push_back(Text("label_WishTreeName_" + i, x, 60, x + 200, 90));
    windows.push_back(Text("label_progress_" + i, x, 220, x + 200, 250));
    windows.push_back(Button("btn_PlantWishTree_" + i, x, 260, x + 120, 300, {Image("imageText", 10, 10, 50, 30)}));
    windows.push_back(Button("btn_wish_big_" + i, x, 260, x + 120, 300, {Image("image_Text", 10, 10, 50, 30)}));
    windows.push_back(Button("btn_wish_small_" + i, x, 310, x + 120, 350));
    windows.push_back(Image("Wnd_VIP_Icon_" + i, x, 20, x + 80, 50, "set:T image:red"));
    windows.back().children = {Digits("label_VIP_Value_" + i, 40, 0, 80, 30)};
  }
  return {Plain("wishtree", 0, 0, 960, 640, windows)};
}

// The recharge dialog: eight price rows (ingots, bonus under its hot mark,
// the price on the buy button), the four shortcuts with their pictures, the
// balance, the close and refresh buttons.
inline std::vector<SWnd> PayLayout() {
  std::vector<SWnd> children = {Button("close_bt", 900, 10, 950, 50), Button("bt_Refresh", 800, 10, 880, 50),
                                Digits("lbl_yuanbao", 20, 10, 200, 40), Button("bt_MyRights", 560, 10, 680, 50),
                                Button("bt_RightsInfo", 690, 10, 790, 50)};
  for (int i = 0; i < 8; ++i) {
    const std::string n = std::to_string(i);
    const int y = 60 + 60 * i;
    children.push_back(Plain("wnd_item_show_" + n, 20, y, 900, y + 56,
                             {Digits("lbl_yuanbao_" + n, 60, 0, 200, 50),
                              Image("pic_hot_" + n, 210, 0, 400, 50, "set:T image:red"),
                              Button("bt_Buy_" + n, 600, 0, 800, 50, {Digits("lbl_RMB_" + n, 10, 5, 190, 45)}),
                              Image("pic_grid_" + n, 0, 0, 50, 50)}));
    children.back().children[1].children = {Digits("lbl_zheng_yuanbao_" + n, 10, 5, 180, 45)};
  }
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    children.push_back(Button("bt_grid_" + n, 20 + 60 * i, 560, 70 + 60 * i, 610, {Image("bt_icon_" + n, 0, 0, 50, 50)}));
  }
  return {Plain("pay", 0, 0, 960, 640, std::move(children))};
}

inline std::vector<SWnd> DoKeepingLayout() {
  return {Plain("keeping", 200, 100, 760, 540,
                {Button("close_bt", 500, 10, 550, 50), Button("bt_Do", 200, 360, 360, 420),
                 Digits("lbl_fanbei", 20, 60, 200, 100), Digits("lbl_RMB", 20, 110, 200, 150),
                 Digits("lbl_de_yuanbao", 20, 160, 200, 200), Digits("lbl_meitian_yuanbao", 20, 210, 200, 250)})};
}

// One goods window of a mall row, column k; without its icon image when
// icons is false.
inline SWnd MallGoods(int k, bool icons = true) {
  const std::string n = std::to_string(k);
  const int x = k * 400;
  SWnd goods = Plain("wnd_item_show_" + n, x, 0, x + 390, 110,
                     {Image("pic_sel_" + n, 0, 0, 390, 110, "set:T image:green"), Button("bt_sel_" + n, 0, 0, 390, 110),
                      Button("pic_Item_" + n, 10, 10, 90, 90), Image("pos_Icon_" + n, 49, 49, 51, 51),
                      Text("lbl_item_Name_" + n, 100, 10, 300, 40), Digits("lbl_Price_" + n, 100, 50, 200, 90),
                      Text("lbl_item_limit_info_" + n, 210, 50, 300, 90), Button("bt_Buy_" + n, 310, 50, 380, 100)});
  if (icons) goods.children.push_back(Image("pic_GoodsIcon_" + n, 10, 10, 90, 90));
  return goods;
}

// The mall: close and recharge, the two currency labels, five tabs with
// their title and marks, and the goods table of two goods a row. Without
// tabs when withTabs is false, without goods icons when withIcons is false.
inline std::vector<SWnd> MallLayout(bool withTabs = true, bool withIcons = true) {
  std::vector<SWnd> children = {Button("Btn_Close", 900, 10, 950, 50), Button("Btn_Recharge", 800, 10, 880, 50),
                                Digits("txt_1", 20, 10, 200, 40), Digits("txt_2", 220, 10, 400, 40),
                                Text("lab_right_sb", 20, 600, 400, 630),
                                List("ScrollArea", 20, 120, 820, 580,
                                     Plain("mall_row", 0, 0, 800, 115,
                                           {MallGoods(0, withIcons), MallGoods(1, withIcons)}))};
  for (int t = 0; withTabs && t < 5; ++t) {
    const std::string n = std::to_string(t);
    const int x = 20 + t * 150;
    children.push_back(Button("Btn_Page_" + n, x, 60, x + 140, 110,
                              {Text("Lbl_PageTitle_" + n, 10, 10, 130, 40), Image("pic_remai_" + n, 0, 0, 20, 20),
                               Image("pic_remai_da_" + n, 0, 0, 40, 40, "set:T image:red"),
                               Image("pic_jiantou" + n, 60, 40, 80, 50, "set:T image:red")}));
  }
  return {Plain("mall", 0, 0, 960, 640, std::move(children))};
}

// The purchase dialog: the step buttons, the prompt, count and total.
inline std::vector<SWnd> MallBuyLayout() {
  return {Plain("goumai", 280, 170, 680, 470,
                {Plain("mai_dlg", 0, 0, 400, 300,
                       {Text("lab_txt_1", 20, 20, 380, 60), Button("anniu0", 20, 80, 70, 130),
                        Button("anniu1", 80, 80, 130, 130), Text("lab_txt_2", 140, 80, 260, 130),
                        Button("anniu2", 270, 80, 320, 130), Button("anniu3", 330, 80, 380, 130),
                        Text("lab_txt_4", 140, 150, 260, 190), Button("bt_queding", 40, 220, 180, 280),
                        Button("bt_quxiao", 220, 220, 360, 280)})})};
}

// The settings: close and the three switches' button pairs.
inline std::vector<SWnd> SettingsLayout() {
  std::vector<SWnd> children = {Button("close_bt", 540, 10, 590, 50)};
  const char* pairs[] = {"bt_YinYue", "bt_YinXiao", "bt_PBWJ_"};
  for (int i = 0; i < 3; ++i) {
    const int y = 80 + 80 * i;
    children.push_back(Button(std::string(pairs[i]) + "On", 300, y, 420, y + 60));
    children.push_back(Button(std::string(pairs[i]) + "Off", 300, y, 420, y + 60));
  }
  return {Plain("settings", 180, 100, 780, 440, std::move(children))};
}

// The monthly card's day list: the days begun, the ingots a day and thirty
// day cells, each with its today, received and not-received marks.
inline std::vector<SWnd> KeepingLayout() {
  std::vector<SWnd> children = {Button("close_bt", 500, 10, 550, 50), Digits("lbl_day", 20, 10, 200, 40),
                                Digits("lbl_yuanbao", 220, 10, 400, 40)};
  for (int i = 0; i < 30; ++i) {
    const std::string n = std::to_string(i);
    const int x = 20 + 80 * (i % 6);
    const int y = 60 + 60 * (i / 6);
    children.push_back(Plain("wnd_chd_" + n, x, y, x + 70, y + 50,
                             {Image("pic_sel_" + n, 0, 0, 70, 50), Image("pic_have_" + n, 10, 10, 30, 30),
                              Image("pic_no_" + n, 40, 10, 60, 30)}));
  }
  return {Plain("keeping_days", 200, 100, 760, 540, std::move(children))};
}

inline void WriteLayouts(const TempFolder& folder) {
  dialogkit::WriteImageset(folder);
  folder.write("Images/ui_datafiles/fonts/Orlyx_ArialBlack_Red.fnt", dialog_test::BitmapFont());
  std::vector<SWnd> home = HomeLayout();
  // The bubble's text is its text child, whatever its name.
  home[0].children.back().children = {Text("lab_Words", 10, 10, 190, 50)};
  dialogkit::WriteLayout(folder, "ui_JiaYuan.layout", home);
  dialogkit::WriteLayout(folder, "ui_HuoDeBaoWu_dlg.layout", RewardViewerLayout());
  dialogkit::WriteLayout(folder, "ui_WishSeedSel_dlg.layout", SeedSelectLayout());
  dialogkit::WriteLayout(folder, "ui_wishTree_dlg.layout", WishTreeLayout());
  dialogkit::WriteLayout(folder, "ui_Pay_dlg.layout", PayLayout());
  dialogkit::WriteLayout(folder, "ui_DoKeeping_dlg.layout", DoKeepingLayout());
  dialogkit::WriteLayout(folder, "ui_Mall_dlg.layout", MallLayout());
  dialogkit::WriteLayout(folder, "ui_GouMai.layout", MallBuyLayout());
  dialogkit::WriteLayout(folder, "ui_settings_dlg.layout", SettingsLayout());
  dialogkit::WriteLayout(folder, "ui_Keeping_dlg.layout", KeepingLayout());
}

}  // namespace shopstest
