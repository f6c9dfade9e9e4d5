/*
 * Composes the VIP dialogs as lists of windows with fixed pixel rectangles and writes them as
 * layout files, followed by the privilege icons. Small helpers fix the imageset, frames and fonts,
 * so a layout function states little more than names, rectangles and captions. Each layout
 * function gathers its windows in a vector, moves it into DialogRoot with the dialog's name and
 * size, and returns what LayoutText makes of that. Rectangles run left, top, right, bottom; those
 * of nested windows count from the corner of the window around them.
 */
#include "tools/sample/tree/SampleVipDialogs.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

// The home's imageset, whose frames, buttons and bars these dialogs share.
constexpr char kVipImageset[] = "NewCommon_19";
const SImagesetWindows kVipSet{kVipImageset};
constexpr char kVipRedDigitsFont[] = "Orlyx_ArialBlack_Red.fnt";
constexpr char kVipItemIconFolder[] = "Images/god_res/item_icon/";

// A privilege icon: a coloured gem on a dark plate.
constexpr SAtlasImage kPrivilegeIcons[][2] = {
    {{"plate", 0, 0, 87, 87, SAtlasImage::kPanel, {40, 40, 48, 255}, {236, 196, 96, 255}},
     {"gift", 18, 18, 52, 52, SAtlasImage::kPanel, {220, 70, 70, 255}, {250, 200, 90, 255}}},
    {{"plate", 0, 0, 87, 87, SAtlasImage::kPanel, {40, 40, 48, 255}, {236, 196, 96, 255}},
     {"vigor", 18, 18, 52, 52, SAtlasImage::kEllipse, {80, 200, 90, 255}, {80, 200, 90, 255}}},
    {{"plate", 0, 0, 87, 87, SAtlasImage::kPanel, {40, 40, 48, 255}, {236, 196, 96, 255}},
     {"trial", 18, 18, 52, 52, SAtlasImage::kEllipse, {200, 80, 200, 255}, {200, 80, 200, 255}}},
};

// A red button with its caption; a round close button; an item frame.
SWindow TextButton(const std::string& name, int l, int t, int r, int b, const std::string& text) {
  return ImageButton(kVipImageset, name, l, t, r, b, text, "button", "button_on");
}

SWindow VipClose(const std::string& name, int l, int t) {
  // Only the corner is given, the size being fixed at 46 by 46: the button at 894, 14 ends at 940,
  // 60, inside a dialog 960 wide.
  return ImageButton(kVipImageset, name, l, t, l + 46, t + 46, "", "close", "close");
}

SWindow IconButton(const std::string& name, int l, int t, int r, int b) {
  return ImageButton(kVipImageset, name, l, t, r, b, "", "icon_frame", "icon_frame");
}

SWindow VipLeft(const std::string& name, int l, int t, int r, int b, const std::string& text = "") {
  return Label(name, l, t, r, b, text, "4_Small", "LeftAligned");
}

SWindow VipDigits(const std::string& name, int l, int t, int r, int b) {
  // The Tooltip property carries the file name of the digit font here, not a hint for the player.
  return {
      "WindowsLook/StaticText", name, {l, t, r, b}, {{"InheritsAlpha", "False"}, {"Tooltip", kVipRedDigitsFont}}, {}};
}

// The progress bar "pic_lan" lies 2 pixels inside its background on each side, which leaves it 376
// by 18. "bg_di" spans 840 by 440, the size of the page that RightsPageLayout builds; change both
// together.
std::string RightsLayout() {
  // The frame is the dialog window's own picture, drawn under the paged
  // window that the dialog puts among its widgets.
  std::vector<SWindow> windows = {
      Label("lab_title", 380, 12, 580, 48, "VIP特权"),
      VipClose("bt_close", 894, 14),
      VipLeft("lab_zi1", 40, 60, 240, 90),
      VipLeft("lab_zi2", 240, 60, 290, 90),
      VipLeft("lab_zi4", 300, 60, 370, 90),
      VipLeft("lab_zi6", 370, 60, 420, 90),
      VipLeft("lab_zi5", 40, 96, 330, 126),
      kVipSet.Picture("pic_lan_bg", 340, 100, 720, 122, "bar_back"),
      kVipSet.Picture("pic_lan", 342, 102, 718, 120, "bar_mid"),
      VipLeft("lab_zi3", 730, 96, 880, 126),
      kVipSet.Window("bg_di", 60, 170, 900, 610, {}, "row")};
  return LayoutText(DialogRoot("viptequan_dlg", 960, 640, std::move(windows), kVipSet.Address("frame")));
}

std::string RightsPageLayout() {
  std::vector<SWindow> lines = {Label("lab_zi7", 20, 10, 300, 44, ""), VipLeft("lab_zi8", 320, 14, 820, 44),
                                Label("lab_zi10", 20, 290, 200, 320, "")};
  for (int i = 1; i <= 7; ++i) {
    lines.push_back(VipLeft("lab_wenben" + std::to_string(i), 30, 20 + 34 * i, 820, 50 + 34 * i));
  }
  // The text lines become children of "TeQuan_sub_1", while the buttons stay beside it under the
  // root. As that window starts at 0, 0, both groups still share one set of coordinates.
  std::vector<SWindow> windows = {kVipSet.Window("TeQuan_sub_1", 0, 0, 840, 440, std::move(lines), "row"),
                                  TextButton("bt_lingqu", 680, 384, 820, 428, "领取"),
                                  TextButton("bt_shizhuang", 520, 384, 660, 428, "时装")};
  // Eight frames 52 wide at a step of 58 leave gaps of 6: "gold0" spans 20 to 72 and "gold7" 426
  // to 478. They end at 378, above the two buttons that start at 384.
  for (int i = 0; i < 8; ++i) {
    windows.push_back(IconButton("gold" + std::to_string(i), 20 + 58 * i, 326, 72 + 58 * i, 378));
  }
  return LayoutText(DialogRoot("tequan_sub", 840, 440, std::move(windows)));
}

std::string VipShopLayout() {
  // "lbl_CurVipLv" and "pic_VipTiYan" start at the same corner, 140, 60, so they cover each other
  // when both are visible.
  std::vector<SWindow> windows = {kVipSet.Picture("pic_frame", 10, 6, 950, 634, "frame"),
                                  Label("lab_title", 380, 12, 580, 48, "VIP"),
                                  VipClose("close_bt", 894, 14),
                                  TextButton("bt_MyRight", 760, 60, 880, 96, "我的特权"),
                                  VipLeft("lab_cur", 40, 60, 140, 96, "当前VIP"),
                                  VipDigits("lbl_CurVipLv", 140, 60, 200, 96),
                                  kVipSet.Picture("pic_VipTiYan", 140, 60, 230, 96, "img_buttonText_utVIP3"),
                                  VipLeft("lbl_ChongZhiDesc", 260, 60, 560, 96),
                                  kVipSet.Picture("pic_NextVip", 560, 62, 620, 94, "img_buttonText_utVIP5"),
                                  VipDigits("lbl_NextVipLv", 620, 60, 680, 96)};
  // Rows are 46 high at a step of 51: row 0 spans 110 to 156 and row 9 spans 569 to 615, still
  // above the frame's lower edge at 634. More rows need a smaller step.
  for (int i = 0; i < 10; ++i) {
    const std::string n = std::to_string(i);
    const int y = 110 + 51 * i;
    // The row's number ends the name of the row and of each window in it, so names stay unique in
    // the dialog. Children move with their row: "bt_Buy_0" at 740, 5 appears at 780, 115.
    windows.push_back(kVipSet.Window(
        "wnd_item_show_" + n, 40, y, 920, y + 46,
        {VipLeft("lab_vip_" + n, 20, 8, 80, 38, "VIP"), VipDigits("lbl_Vip_lv_" + n, 80, 6, 140, 40),
         TextButton("bt_Detail_" + n, 600, 5, 720, 41, "详情"), TextButton("bt_Buy_" + n, 740, 5, 860, 41, "充值")},
        "row"));
  }
  return LayoutText(DialogRoot("vip_dlg", 960, 640, std::move(windows)));
}

// The description opens over the VIP list: its frame hides the list's rows.
std::string VipDescLayout() {
  // The two "pic_TIYAN" pictures lie over the labels and digits of the same line, so one set hides
  // the other when both are visible. "wnd_vip_desc_sub_inner" measures 700 by 347, room for six
  // cells of 112 across and two of 150 down.
  std::vector<SWindow> windows = {kVipSet.Picture("pic_frame", 80, 40, 880, 600, "frame_solid"),
                                  VipClose("close_bt", 826, 48),
                                  VipLeft("lab_vip", 120, 56, 180, 92, "VIP"),
                                  VipDigits("lbl_Vip_Lv", 180, 54, 240, 94),
                                  VipLeft("lab_top", 260, 56, 340, 92, "特权"),
                                  VipDigits("lbl_Vip_TopLv", 340, 54, 400, 94),
                                  kVipSet.Picture("pic_TIYAN", 120, 56, 220, 92, "img_buttonText_utVIP3"),
                                  kVipSet.Picture("pic_TIYANTop", 230, 56, 330, 92, "img_buttonText_utVIP5"),
                                  kVipSet.Window("wnd_vip_desc_sub_inner", 130, 110, 830, 457, {}),
                                  kVipSet.Picture("pic_CZJE", 120, 480, 180, 510, "img_buttonText_plant"),
                                  VipDigits("lbl_ChongZhi", 190, 476, 290, 514),
                                  kVipSet.Picture("pic_VIPYB", 300, 480, 330, 510, "bubble"),
                                  kVipSet.Picture("pic_HaiCha", 360, 480, 420, 510, "img_buttonText_harvest"),
                                  VipDigits("lbl_HaiCha", 430, 476, 530, 514),
                                  kVipSet.Picture("pic_VIPYB1", 540, 480, 570, 510, "bubble"),
                                  TextButton("bt_Buy", 680, 530, 840, 580, "充值")};
  return LayoutText(DialogRoot("vipdesc_dlg", 960, 640, std::move(windows)));
}

std::string VipDescCellLayout() {
  // The frame is 88 wide with 12 left free on either side, which centres it in the 112 wide cell;
  // the name below takes the full width.
  std::vector<SWindow> windows = {IconButton("bt_Right_0", 12, 8, 100, 96),
                                  Label("lbl_right_name_0", 0, 104, 112, 134, "", "4_Small")};
  return LayoutText(DialogRoot("vipdesc_cell", 112, 150, std::move(windows)));
}

}  // namespace

void WriteSampleVipDialogs(CSampleWriter& out) {
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_vipTeQuan.layout", RightsLayout());
  out.Write(layouts + "ui_vipTeQuan.layout_sub.layout", RightsPageLayout());
  out.Write(layouts + "ui_Vip_dlg.layout", VipShopLayout());
  out.Write(layouts + "ui_VipDesc_dlg.layout", VipDescLayout());
  out.Write(layouts + "ui_VipDescSub_dlg.layout", VipDescCellLayout());
  // The index pairs each id with the drawing at the same place in kPrivilegeIcons, so a new id in
  // kVipIcons needs a row there too, in the same order.
  for (size_t i = 0; i < std::size(kVipIcons); ++i) {
    // The first id gives "Images/god_res/item_icon/item_1001.png". The size equals that of the
    // plate, and the last argument is the number of shapes in a row of kPrivilegeIcons.
    out.WritePicture(std::string(kVipItemIconFolder) + "item_" + std::to_string(kVipIcons[i]) + ".png", 87, 87,
                     Pixels(87, 87, kPrivilegeIcons[i], 2));
  }
}
