/*
 * Builds the layouts of the mall, its purchase box and the settings dialog, and hands them to the
 * writer. Helpers shape the buttons, texts and digits; the layout functions collect them in a
 * vector, place them under a dialog root of 960 by 640 and turn the tree into text. No pictures
 * are written here: the images are addressed by name in another dialog's imageset, so a name used
 * here has to exist there. Names ending in a number are built in loops or from a column index, and
 * the ranges of those numbers are part of the layout.
 */
#include "tools/sample/tree/SampleMallDialogs.h"

#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

// The home's imageset lends its frames, buttons and marks.
constexpr char kMallImageset[] = "NewCommon_19";
const SImagesetWindows kMallSet{kMallImageset};
constexpr char kMallDigitsFont[] = "Orlyx_ArialBlack_Red.fnt";

// By default the pressed look is "button_on". Areas that should stay invisible pass "clear" for
// both looks and still take taps.
SWindow MallButton(const std::string& name, int l, int t, int r, int b, const std::string& text,
               const char* normal = "button", const char* pushed = "button_on") {
  return ImageButton(kMallImageset, name, l, t, r, b, text, normal, pushed);
}

// A button whose disabled look is its pushed one (a current tab, a spent buy).
SWindow Switch(const std::string& name, int l, int t, int r, int b, const std::string& text) {
  // The disabled image is added to the properties ImageButton has already set, so the normal and
  // pushed looks stay as they are.
  SWindow button = MallButton(name, l, t, r, b, text);
  button.m_Properties.push_back({"DisabledImage", kMallSet.Address("button_on")});
  return button;
}

SWindow MallLeft(const std::string& name, int l, int t, int r, int b, const std::string& text = "") {
  return Label(name, l, t, r, b, text, "4_Small", "LeftAligned");
}

// The Tooltip property carries the digits' font file here, not a hint. InheritsAlpha is off, so a
// fading parent does not fade the number.
SWindow MallDigits(const std::string& name, int l, int t, int r, int b) {
  return {"WindowsLook/StaticText", name, {l, t, r, b}, {{"InheritsAlpha", "False"}, {"Tooltip", kMallDigitsFont}}, {}};
}

// One goods of a row, column k: the selection frame under everything, the
// icon over its tap area and centred on its place, the name under the clear
// button that selects, over the name's box (the mall finds its texts among
// the goods window's own windows, not inside a button), the price, the limit
// and the buy button.
SWindow Goods(int k) {
  // The column number ends the name of the goods window and of its parts, which keeps the two
  // goods of a row apart.
  const std::string n = std::to_string(k);
  // Goods are 445 wide at steps of 455: column 0 covers 0 to 445 and column 1 covers 455 to 900,
  // which just fills the 900-point row. A third column would fall outside it.
  const int x = k * 455;
  return kMallSet.Window("wnd_item_show_" + n, x, 4, x + 445, 116,
                     {kMallSet.Picture("pic_sel_" + n, 0, 0, 445, 112, "icon_frame"),
                      MallButton("pic_Item_" + n, 10, 10, 102, 102, "", "clear", "clear"),
                      kMallSet.Picture("pic_GoodsIcon_" + n, 12, 12, 99, 99, "clear"),
                      kMallSet.Picture("pos_Icon_" + n, 54, 54, 58, 58, "clear"),
                      MallLeft("lbl_item_Name_" + n, 112, 6, 300, 46),
                      MallButton("bt_sel_" + n, 116, 10, 296, 42, "", "clear", "clear"),
                      MallLeft("lab_price_" + n, 112, 52, 180, 80, "价格"),
                      MallDigits("lbl_Price_" + n, 180, 50, 270, 82),
                      MallLeft("lbl_item_limit_info_" + n, 112, 74, 250, 104),
                      Switch("bt_Buy_" + n, 310, 56, 430, 100, "购买")},
                     "row");
}

// The frame comes first so that it lies under the rest. The list is 900 wide, as wide as its row,
// and 474 high, so three rows of 120 show whole and a fourth in part.
std::string MallLayout() {
  const char* titles[] = {"热卖", "宝石", "限购", "特惠", "礼包"};
  std::vector<SWindow> windows = {
      kMallSet.Picture("pic_frame", 10, 6, 950, 634, "frame"),
      Label("lab_title", 380, 12, 580, 48, "商城"),
      MallButton("Btn_Close", 894, 14, 940, 60, "", "close", "close"),
      MallLeft("lab_yuanbao", 40, 592, 100, 624, "元宝"),
      MallDigits("txt_1", 100, 590, 220, 626),
      MallLeft("lab_yinliang", 240, 592, 300, 624, "银两"),
      MallDigits("txt_2", 300, 590, 420, 626),
      MallLeft("lab_right_sb", 440, 592, 740, 624),
      MallButton("Btn_Recharge", 780, 586, 920, 626, "充值"),
      ScrollList("ScrollArea", 30, 110, 930, 584, ListRow("mall_row", 900, 120, {Goods(0), Goods(1)}))};
  // One tab for each entry of titles; the count here and the array must change together. Tabs are
  // 120 wide at steps of 140, from 40 for the first to 600 for the fifth, which ends at 720.
  for (int t = 0; t < 5; ++t) {
    const std::string n = std::to_string(t);
    const int x = 40 + t * 140;
    SWindow tab = Switch("Btn_Page_" + n, x, 56, x + 120, 96, titles[t]);
    // These boxes count from the tab's own corner. The last name has no underscore before its
    // number: pic_jiantou0, but pic_remai_0.
    tab.m_Children = {MallLeft("Lbl_PageTitle_" + n, 0, 0, 120, 40),
                      kMallSet.Picture("pic_remai_" + n, 100, 2, 116, 18, "lock"),
                      kMallSet.Picture("pic_remai_da_" + n, 88, 0, 120, 16, "img_buttonText_harvest"),
                      kMallSet.Picture("pic_jiantou" + n, 52, 40, 68, 52, "img_buttonText_harvest")};
    windows.push_back(std::move(tab));
  }
  return LayoutText(DialogRoot("mall_dlg", 960, 640, std::move(windows)));
}

// The steps' boxes count from mai_dlg, 400 by 300 in the middle of the screen. The count,
// lab_txt_2, stands between the minus buttons anniu0 and anniu1 and the plus buttons anniu2 and
// anniu3. The empty labels hold no text in the layout; only the caption in lab_txt_3 is fixed.
std::string PurchaseLayout() {
  std::vector<SWindow> steps = {
      Label("lab_txt_1", 20, 20, 380, 60, "", "4_Small"),  MallButton("anniu0", 20, 80, 80, 124, "-10"),
      MallButton("anniu1", 90, 80, 150, 124, "-1"),           Label("lab_txt_2", 160, 80, 240, 124, ""),
      MallButton("anniu2", 250, 80, 310, 124, "+1"),          MallButton("anniu3", 320, 80, 380, 124, "+10"),
      MallLeft("lab_txt_3", 100, 150, 180, 186, "总价"),        Label("lab_txt_4", 180, 150, 300, 186, ""),
      MallButton("bt_queding", 40, 220, 180, 270, "确定"),    MallButton("bt_quxiao", 220, 220, 360, 270, "取消")};
  return LayoutText(
      DialogRoot("goumai_dlg", 960, 640, {kMallSet.Window("mai_dlg", 280, 170, 680, 470, std::move(steps), "frame")}));
}

std::string SettingsLayout() {
  // The second value is the stem of the button names. The third stem ends in an underscore, giving
  // bt_PBWJ_On, while the first gives bt_YinYueOn.
  const std::pair<const char*, const char*> switches[] = {
      {"背景音乐", "bt_YinYue"}, {"游戏音效", "bt_YinXiao"}, {"屏蔽玩家", "bt_PBWJ_"}};
  std::vector<SWindow> windows = {kMallSet.Picture("pic_frame", 280, 140, 680, 500, "frame"),
                                  Label("lab_title", 380, 150, 580, 186, "设置"),
                                  MallButton("close_bt", 630, 146, 670, 186, "", "close", "close")};
  for (int i = 0; i < 3; ++i) {
    // Rows start at 220, 300 and 380; the last ends at 424, inside the frame's lower edge at 500.
    const int y = 220 + i * 80;
    const std::string button = switches[i].second;
    windows.push_back(MallLeft("lab_switch_" + std::to_string(i), 320, y, 480, y + 44, switches[i].first));
    // On and Off share one box, and Off, added later, covers On while both are shown, so one of
    // the pair has to be hidden for the other to be seen and tapped.
    windows.push_back(MallButton(button + "On", 500, y, 640, y + 44, "开启"));
    windows.push_back(MallButton(button + "Off", 500, y, 640, y + 44, "关闭", "bar_back", "bar_back"));
  }
  return LayoutText(DialogRoot("settings_dlg", 960, 640, std::move(windows)));
}

}  // namespace

void WriteSampleMallDialogs(CSampleWriter& out) {
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_Mall_dlg.layout", MallLayout());
  out.Write(layouts + "ui_GouMai.layout", PurchaseLayout());
  out.Write(layouts + "ui_settings_dlg.layout", SettingsLayout());
}
