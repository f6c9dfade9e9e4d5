/*
 * Builds two dialogs as window trees, turns them into layout text and writes them out with the
 * imageset and picture they draw from. One atlas table feeds both the imageset's rectangles and
 * the painted pixels, so moving an image there changes the two together. Small helpers make the
 * close button, left-aligned captions and digit fields, and the two layout functions place these
 * at fixed coordinates under a 960 by 640 dialog root. The digit fields and day marks are only
 * laid out here; no value or state is filled in.
 */
#include "tools/sample/tree/SampleKeepingDialogs.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

// The name windows use to refer to the images, which differs from the imageset's file name; the
// imageset text and the window helpers must both use this one.
constexpr char kKeepingImageset[] = "ui_keeping_set";
constexpr char kKeepingAtlasImage[] = "ui_keeping.png";
const SImagesetWindows kKeepingSet{kKeepingImageset};
constexpr char kKeepingDigitsFont[] = "Orlyx_ArialBlack_Red.fnt";
// Every atlas rectangle has to end within this square: the furthest right is "today" at 200 + 48 =
// 248, the lowest "button_on" at 112 + 32 = 144.
constexpr int kKeepingAtlasSize = 256;
constexpr int kDays = 30;
constexpr int kColumns = 6;

// Images lie 8 points apart, so that stretching one never samples its neighbour.
constexpr SAtlasImage kKeepingAtlas[] = {
    {"frame", 0, 0, 64, 64, SAtlasImage::kPanel, {40, 30, 50, 255}, {220, 180, 90, 255}},
    {"card", 72, 0, 64, 64, SAtlasImage::kPanel, {120, 40, 30, 255}, {250, 210, 110, 255}},
    {"cell", 144, 0, 48, 48, SAtlasImage::kPanel, {60, 52, 70, 255}, {120, 110, 140, 255}},
    {"today", 200, 0, 48, 48, SAtlasImage::kPanel, {0, 0, 0, 0}, {255, 220, 60, 255}},
    {"have", 0, 72, 24, 24, SAtlasImage::kEllipse, {70, 200, 90, 255}, {70, 200, 90, 255}},
    {"no", 32, 72, 24, 24, SAtlasImage::kEllipse, {150, 150, 160, 255}, {150, 150, 160, 255}},
    {"close", 64, 72, 32, 32, SAtlasImage::kEllipse, {190, 50, 40, 255}, {190, 50, 40, 255}},
    {"button", 104, 72, 96, 32, SAtlasImage::kPanel, {170, 40, 30, 255}, {240, 200, 90, 255}},
    {"button_on", 104, 112, 96, 32, SAtlasImage::kPanel, {120, 28, 20, 255}, {200, 160, 70, 255}},
};

SWindow CloseButton(int l, int t) {
  return ImageButton(kKeepingImageset, "close_bt", l, t, l + 40, t + 40, "", "close", "close");
}

SWindow KeepingLeft(const std::string& name, int l, int t, int r, int b, const std::string& text) {
  return Label(name, l, t, r, b, text, "3_Mid", "LeftAligned");
}

// Carries no text of its own; the digits' font file name travels in the Tooltip property.
SWindow KeepingDigits(const std::string& name, int l, int t, int r, int b) {
  return {
      "WindowsLook/StaticText", name, {l, t, r, b}, {{"InheritsAlpha", "False"}, {"Tooltip", kKeepingDigitsFont}}, {}};
}

// One day cell: its today frame under the day's number, the received and
// missed marks in its lower right corner.
SWindow DayCell(int day, int l, int t) {
  // Window names count from 0 while the visible number counts from 1, so "wnd_chd_0" shows 1 and
  // "wnd_chd_29" shows 30.
  const std::string n = std::to_string(day);
  // The children's coordinates are relative to the cell. Both marks occupy the same rectangle, so
  // they cover each other if shown together.
  return kKeepingSet.Window("wnd_chd_" + n, l, t, l + 84, t + 68,
                     {kKeepingSet.Picture("pic_sel_" + n, 0, 0, 84, 68, "today"),
                      Label("lab_day_" + n, 6, 6, 60, 34, std::to_string(day + 1)),
                      kKeepingSet.Picture("pic_have_" + n, 52, 36, 76, 60, "have"),
                      kKeepingSet.Picture("pic_no_" + n, 52, 36, 76, 60, "no")},
                     "cell");
}

std::string KeepingLayout() {
  // The frame comes first so that the windows after it lie on top of it.
  std::vector<SWindow> windows = {kKeepingSet.Picture("pic_frame", 180, 40, 780, 610, "frame"),
                                  Label("lab_title", 380, 52, 580, 88, "月卡", "2_Big"),
                                  CloseButton(728, 50),
                                  KeepingLeft("lab_days", 220, 100, 400, 136, "已过天数"),
                                  KeepingDigits("lbl_day", 400, 100, 470, 136),
                                  KeepingLeft("lab_yuanbao", 500, 100, 680, 136, "每日元宝"),
                                  KeepingDigits("lbl_yuanbao", 680, 100, 760, 136)};
  for (int day = 0; day < kDays; ++day) {
    // Cells fill row by row with a gap of 8 points across and 20 down. Day 29 falls in column 5,
    // row 4, at 670, 502, and ends at 754, 570, still inside the frame's 780, 610; more days or
    // columns would need a larger frame.
    windows.push_back(DayCell(day, 210 + (day % kColumns) * 92, 150 + (day / kColumns) * 88));
  }
  return LayoutText(DialogRoot("keeping_dlg", 960, 640, std::move(windows)));
}

std::string DoKeepingLayout() {
  // Captions and digit fields pair up in rows 42 points apart, each field starting at 600, where
  // its caption ends.
  std::vector<SWindow> windows = {
      kKeepingSet.Picture("pic_frame", 260, 120, 700, 520, "frame"),
      Label("lab_title", 380, 132, 580, 168, "月卡", "2_Big"),
      CloseButton(648, 130),
      kKeepingSet.Picture("pic_card", 290, 190, 430, 330, "card"),
      KeepingLeft("lab_RMB", 450, 190, 600, 222, "价格(元)"),
      KeepingDigits("lbl_RMB", 600, 190, 690, 222),
      KeepingLeft("lab_fanbei", 450, 232, 600, 264, "返利倍数"),
      KeepingDigits("lbl_fanbei", 600, 232, 690, 264),
      KeepingLeft("lab_de_yuanbao", 450, 274, 600, 306, "立得元宝"),
      KeepingDigits("lbl_de_yuanbao", 600, 274, 690, 306),
      KeepingLeft("lab_meitian_yuanbao", 450, 316, 600, 348, "每日元宝"),
      KeepingDigits("lbl_meitian_yuanbao", 600, 316, 690, 348),
      ImageButton(kKeepingImageset, "bt_Do", 400, 420, 560, 470, "购买", "button", "button_on")};
  return LayoutText(DialogRoot("dokeeping_dlg", 960, 640, std::move(windows)));
}

}  // namespace

void WriteSampleKeepingDialogs(CSampleWriter& out) {
  const std::string imagesets = kImagesetFolder;
  out.Write(imagesets + kKeepingImagesetFile,
            ImagesetText(kKeepingImageset, kKeepingAtlasImage, kKeepingAtlas, std::size(kKeepingAtlas)));
  out.WritePicture(imagesets + kKeepingAtlasImage, kKeepingAtlasSize, kKeepingAtlasSize,
                   Pixels(kKeepingAtlasSize, kKeepingAtlasSize, kKeepingAtlas, std::size(kKeepingAtlas)));
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_Keeping_dlg.layout", KeepingLayout());
  out.Write(layouts + "ui_DoKeeping_dlg.layout", DoKeepingLayout());
}
