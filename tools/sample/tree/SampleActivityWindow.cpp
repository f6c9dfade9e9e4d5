/*
 * Lays out the activity window and the dialog that closes a dungeon, and holds the pictures and
 * captions of the activity icons. Each layout function builds a tree of windows from the inside
 * out, moves the parts into their parent and returns the finished text, which
 * WriteSampleActivityWindow hands to the writer. The icons take another way: they are not written
 * here but returned as lists, for whoever paints the atlas they belong to. Window coordinates are
 * relative to the parent.
 */
#include "tools/sample/tree/SampleActivityWindow.h"

#include <iterator>
#include <string>
#include <utility>

#include "tools/sample/tree/SampleDialogs.h"

using namespace sample;

namespace {

const SImagesetWindows kActivityWindowSet{"NewCommon_02"};
// The list starts at x = 20 and the right panel at 400, so a row wider than 380 would run under
// the panel.
constexpr int kActivityWindowRowWidth = 360;
constexpr int kActivityWindowRowHeight = 72;

// The icons lie in the "GuanQia" atlas one under the other below the stage
// pictures, one colour each: banners as wide as the list's row leaves beside
// the icon's place, each painted with its activity's name (the names the
// sample game server lists).
constexpr int kIconTop = 328;
constexpr int kIconWidth = 300;
constexpr int kIconHeight = 56;
// A height of 56 and a gap of 8, so neighbouring icons do not touch.
constexpr int kIconStep = 64;
// The numbers in the names skip 10005 and 10007 but the places do not: pic_10006 stands at step 4,
// top 328 + 256 = 584. The last icon ends at 712 + 56 = 768, so the atlas must be at least that
// high.
constexpr SAtlasImage kActivityIcons[] = {
    {"pic_10001", 0, kIconTop, kIconWidth, kIconHeight, SAtlasImage::kPanel, {150, 36, 32, 255}, {90, 10, 10, 255}},
    {"pic_10002", 0, kIconTop + kIconStep, kIconWidth, kIconHeight, SAtlasImage::kPanel, {170, 120, 30, 255},
     {120, 80, 10, 255}},
    {"pic_10003", 0, kIconTop + 2 * kIconStep, kIconWidth, kIconHeight, SAtlasImage::kPanel, {50, 90, 170, 255},
     {20, 40, 110, 255}},
    {"pic_10004", 0, kIconTop + 3 * kIconStep, kIconWidth, kIconHeight, SAtlasImage::kPanel, {50, 130, 60, 255},
     {20, 80, 30, 255}},
    {"pic_10006", 0, kIconTop + 4 * kIconStep, kIconWidth, kIconHeight, SAtlasImage::kPanel, {130, 60, 160, 255},
     {80, 30, 100, 255}},
    {"pic_10008", 0, kIconTop + 5 * kIconStep, kIconWidth, kIconHeight, SAtlasImage::kPanel, {180, 90, 40, 255},
     {120, 50, 20, 255}},
    {"pic_10009", 0, kIconTop + 6 * kIconStep, kIconWidth, kIconHeight, SAtlasImage::kPanel, {40, 140, 140, 255},
     {20, 90, 90, 255}},
};
constexpr SColour kIconInk{255, 236, 170, 255};
// One caption for each icon above, under the same picture name; an icon added, renamed or removed
// there needs the same change here.
constexpr SAtlasCaption kActivityIconNames[] = {
    {"pic_10001", "血战到底", 26, kIconInk}, {"pic_10002", "精英副本", 26, kIconInk},
    {"pic_10003", "竞技场", 26, kIconInk},   {"pic_10004", "许愿树", 26, kIconInk},
    {"pic_10006", "烈焰试炼", 26, kIconInk}, {"pic_10008", "寒冰试炼", 26, kIconInk},
    {"pic_10009", "组队远征", 26, kIconInk},
};

SWindow ActivityWindowButton(const std::string& name, int l, int t, int r, int b, const std::string& text) {
  return ImageButton("NewCommon_02", name, l, t, r, b, text, "tip_button", "tip_button_on");
}

// The left column of the panel's lines. It ends at x = 190, where Value begins, so a caption and a
// value given the same top read as one line.
SWindow ActivityWindowCaption(const std::string& name, int top, const char* text) {
  return Label(name, 16, top, 190, top + 32, text, "3_Mid", "HorzLeftAligned");
}

// The right edge, 540, is the full width of the panel, 940 - 400.
SWindow Value(const std::string& name, int top) {
  return Label(name, 190, top, 540, top + 32, "", "3_Mid", "HorzLeftAligned");
}

std::string ActivityLayout() {
  // The pattern row for the list. Both backgrounds cover the same area, 2 points in from the top
  // and bottom, which leaves 4 points between the pictures of neighbouring rows. The icon's place
  // is 56 high, as the icons are.
  SWindow row = ListRow(
      "huodong_row", kActivityWindowRowWidth, kActivityWindowRowHeight,
      {kActivityWindowSet.Picture("row_bg", 0, 2, kActivityWindowRowWidth, kActivityWindowRowHeight - 2, "tip_frame"),
       kActivityWindowSet.Picture("lin_2", 0, 2, kActivityWindowRowWidth, kActivityWindowRowHeight - 2,
                                  "tip_button_on"),
       Label("label_Pic", 8, 8, 72, 64, "")});
  // The caption and value pairs stand 50 points apart from 140 on; the last ends at 372, inside
  // the panel's height of 470.
  SWindow panel = kActivityWindowSet.Window("fram_right", 400, 70, 940, 540,
                              {Label("lab_siwang", 16, 12, 524, 48, ""),
                               Label("lab_wenzi", 16, 52, 524, 120, "", "5_Smallest", "HorzLeftAligned"),
                               ActivityWindowCaption("lab_zi0", 140, ""), Value("lab_shijian", 140),
                               ActivityWindowCaption("lab_dengji", 190, ""), Value("lab_dengji1", 190),
                               ActivityWindowCaption("lab_zi2", 240, ""), Value("lab_cishu", 240),
                               ActivityWindowCaption("lab_zi3", 290, ""), Value("lab_xiaohao", 290),
                               ActivityWindowCaption("lab_zi4", 340, ""), Value("lab_jiangli", 340)},
                              "tip_frame");
  // The list is exactly six rows high, from 70 to 70 + 6 * 72 = 502, so further rows are reached
  // by scrolling.
  std::vector<SWindow> children = {Label("lab_title", 380, 8, 580, 52, "活动"),
                                   ActivityWindowButton("bt_close", 860, 10, 950, 54, "关闭"),
                                   ScrollList("ScrollItems", 20, 70, 20 + kActivityWindowRowWidth,
                                              70 + 6 * kActivityWindowRowHeight, std::move(row)),
                                   std::move(panel), ActivityWindowButton("bt_qianwang", 600, 560, 760, 616, "前往")};
  // Empty windows over the places of the first five rows; the last spans 358 to 430. They are
  // children of the window and not of the list, so they have to follow the list's origin and row
  // size, which is why they use the same constants.
  for (int i = 0; i < 5; ++i) {
    const int top = 70 + kActivityWindowRowHeight * i;
    children.push_back(kActivityWindowSet.Window("PIC_NewHandPos" + std::to_string(i), 20, top,
                                                 20 + kActivityWindowRowWidth, top + kActivityWindowRowHeight, {}));
  }
  SWindow window = kActivityWindowSet.Window("huodong", 0, 0, 960, 640, std::move(children), "tip_frame");
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(window)}});
}

std::string DungeonEndLayout() {
  // Two buttons of 180 share a line with margins of 40, and the third is centred below them: (150
  // + 330) / 2 = 240, half the width. The message and the third button have no text in the layout.
  std::vector<SWindow> children = {kActivityWindowSet.Picture("pic_frame", 0, 0, 480, 250, "tip_frame"),
                                   Label("txt_1", 20, 30, 460, 80, ""),
                                   ActivityWindowButton("bt_anniu0", 40, 120, 220, 176, "继续"),
                                   ActivityWindowButton("bt_anniu1", 260, 120, 440, 176, "离开"),
                                   ActivityWindowButton("bt_anniu2", 150, 190, 330, 236, "")};
  return LayoutText(DialogRoot("fubenjieshu_dlg", 480, 250, std::move(children)));
}

}  // namespace

void WriteSampleActivityWindow(CSampleWriter& out) {
  out.Write(std::string(kLayoutFolder) + "ui_HuoDong.layout", ActivityLayout());
  out.Write(std::string(kLayoutFolder) + "ui_FuBenJieShu.layout", DungeonEndLayout());
}

// Returns a copy, so the caller may add it to other atlas images without touching the table.
std::vector<SAtlasImage> SampleActivityIcons() { return {std::begin(kActivityIcons), std::end(kActivityIcons)}; }

std::vector<SAtlasCaption> SampleActivityIconNames() {
  return {std::begin(kActivityIconNames), std::end(kActivityIconNames)};
}
