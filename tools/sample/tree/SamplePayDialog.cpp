#include "tools/sample/tree/SamplePayDialog.h"

#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleItemTips.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

// The home's imageset: its frame, rows, buttons, close mark and icon frame.
constexpr char kPayImageset[] = "NewCommon_19";
const SImagesetWindows kPaySet{kPayImageset};
constexpr char kIngotDigits[] = "Orlyx_ArialBlack_Yellow.fnt";
constexpr char kBonusDigits[] = "Orlyx_ArialBlack_Red.fnt";
constexpr char kPriceDigits[] = "Orlyx_ArialBlack_White.fnt";

constexpr int kPayRowWidth = 176;
constexpr int kPayRowHeight = 178;

SWindow PayButton(const std::string& name, int l, int t, int r, int b, const std::string& text,
               const char* normal = "button", const char* pushed = "button_on") {
  return ImageButton(kPayImageset, name, l, t, r, b, text, normal, pushed);
}

SWindow PayDigits(const std::string& name, int l, int t, int r, int b, const char* font) {
  return {"WindowsLook/StaticText", name, {l, t, r, b}, {{"InheritsAlpha", "False"}, {"Tooltip", font}}, {}};
}

// Row i: the pile's picture, the ingots under it, the bonus on its mark in
// the corner (wide enough for three digits) and the buy button with the
// price.
SWindow PriceRow(int i, int l, int t) {
  const std::string n = std::to_string(i);
  SWindow buy = PayButton("bt_Buy_" + n, 22, 132, 154, 172, "");
  buy.m_Children = {PayDigits("lbl_RMB_" + n, 0, 4, 132, 36, kPriceDigits)};
  return kPaySet.Window("wnd_item_show_" + n, l, t, l + kPayRowWidth, t + kPayRowHeight,
                     {kPaySet.Picture("pic_row_" + n, 0, 0, kPayRowWidth, kPayRowHeight, "row"),
                      kPaySet.Picture("pic_grid_" + n, 44, 8, 131, 95, "icon_frame"),
                      PayDigits("lbl_yuanbao_" + n, 8, 98, 168, 128, kIngotDigits),
                      kPaySet.Picture("pic_hot_" + n, 110, 2, 174, 30, "time_bg",
                                   {PayDigits("lbl_zheng_yuanbao_" + n, 0, 0, 64, 28, kBonusDigits)}),
                      std::move(buy)});
}

// Shortcut i: a framed button with its item picture inside.
SWindow Shortcut(int i, int l, int t) {
  const std::string n = std::to_string(i);
  SWindow button = PayButton("bt_grid_" + n, l, t, l + 91, t + 91, "", "icon_frame", "icon_frame");
  button.m_Children = {kPaySet.Picture("bt_icon_" + n, 2, 2, 89, 89, "clear")};
  return button;
}

// The header (balance and the privileges' buttons) lies under the title's
// text and clear of the halo each shortcut carries 24 points above its top.
// The solid frame covers the large background's panel, whose edges would
// otherwise show beside and through it as a second frame.
std::string PayLayout() {
  std::vector<SWindow> windows = {
      kPaySet.Picture("pic_frame", 20, 12, 940, 628, "frame_solid"),
      Label("lab_title", 380, 16, 580, 48, "充值"),
      PayButton("close_bt", 810, 18, 850, 58, "", "close", "close"),
      Label("lab_yuanbao_name", 130, 64, 230, 96, "元宝", "3_Mid", "LeftAligned"),
      PayDigits("lbl_yuanbao", 200, 64, 380, 96, kIngotDigits),
      PayButton("bt_Refresh", 390, 64, 470, 100, "刷新"),
      PayButton("bt_MyRights", 540, 64, 680, 100, "我的特权"),
      PayButton("bt_RightsInfo", 690, 64, 830, 100, "特权说明")};
  for (int i = 0; i < 4; ++i) windows.push_back(Shortcut(i, 180 + i * 160, 132));
  for (int i = 0; i < 8; ++i) windows.push_back(PriceRow(i, 120 + (i % 4) * 182, 252 + (i / 4) * 186));
  return LayoutText(DialogRoot("pay_dlg", 960, 640, std::move(windows)));
}

struct SIcon {
  int m_nIcon;
  SAtlasImage m_Shape;
};

// The piles grow with the price: gold ingots, then chests.
constexpr SIcon kPayPictures[] = {
    {39, {"small pile", 28, 40, 32, 20, SAtlasImage::kEllipse, {250, 210, 60, 255}, {250, 210, 60, 255}}},
    {40, {"pile", 22, 32, 44, 30, SAtlasImage::kEllipse, {250, 210, 60, 255}, {250, 210, 60, 255}}},
    {41, {"big pile", 14, 24, 60, 40, SAtlasImage::kEllipse, {250, 200, 50, 255}, {250, 200, 50, 255}}},
    {3004, {"box", 18, 24, 52, 40, SAtlasImage::kPanel, {170, 110, 50, 255}, {250, 210, 60, 255}}},
    {3005, {"chest", 14, 20, 60, 46, SAtlasImage::kPanel, {150, 90, 40, 255}, {250, 210, 60, 255}}},
    {3006, {"big chest", 10, 16, 68, 54, SAtlasImage::kPanel, {130, 70, 30, 255}, {250, 210, 60, 255}}},
    {3007, {"silver chest", 10, 16, 68, 54, SAtlasImage::kPanel, {150, 150, 170, 255}, {250, 230, 120, 255}}},
    {3008, {"treasure", 8, 12, 72, 62, SAtlasImage::kPanel, {200, 60, 50, 255}, {250, 220, 90, 255}}},
    // The shortcuts: two first-recharge gifts, the VIP packages, the monthly card.
    {3003, {"gift", 18, 18, 52, 52, SAtlasImage::kPanel, {220, 50, 50, 255}, {250, 220, 90, 255}}},
    {3002, {"big gift", 14, 14, 60, 60, SAtlasImage::kPanel, {230, 80, 40, 255}, {250, 220, 90, 255}}},
    {3000, {"vip", 16, 16, 56, 56, SAtlasImage::kEllipse, {170, 70, 210, 255}, {170, 70, 210, 255}}},
    {3001, {"card", 12, 24, 64, 40, SAtlasImage::kPanel, {60, 120, 220, 255}, {200, 230, 255, 255}}},
};

}  // namespace

void WriteSamplePayDialog(CSampleWriter& out) {
  out.Write(std::string(kLayoutFolder) + "ui_Pay_dlg.layout", PayLayout());
  for (const SIcon& picture : kPayPictures) WriteSampleItemPicture(out, picture.m_nIcon, picture.m_Shape);
}
