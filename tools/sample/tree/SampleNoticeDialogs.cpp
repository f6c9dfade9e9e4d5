#include "tools/sample/tree/SampleNoticeDialogs.h"

#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

// The common dialogs' atlas (SampleMainDialogs): panel, bars, tabs, mask.
constexpr char kNoticePanels[] = "ui_main_set";
constexpr char kNoticeDigits[] = "Orlyx_ArialBlack_Red.fnt";
// The centre message bar: a strip under the screen's top edge, between the
// left panel and the right column; its rows enter at its right edge.
constexpr int kBarLeft = 200;
constexpr int kBarTop = 56;
constexpr int kBarWidth = 560;
constexpr int kBarHeight = 56;
constexpr int kNoticeRowHeight = 26;

SWindow NoticeDigits(const std::string& name, int l, int t, int r, int b) {
  return {"WindowsLook/StaticText", name, {l, t, r, b}, {{"InheritsAlpha", "False"}, {"Tooltip", kNoticeDigits}}, {}};
}

// A screen-sized layout whose one top window is the dialog's.
std::string ScreenLayout(SWindow top) {
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(top)}});
}

std::string CenterMessageLayout() {
  const auto row = [](const std::string& name, int top) {
    return Label(name, kBarWidth, top, 2 * kBarWidth, top + kNoticeRowHeight, "", "4_Small", "LeftAligned");
  };
  return ScreenLayout(PlainWindow(kNoticePanels, "center_message", kBarLeft, kBarTop, kBarLeft + kBarWidth,
                                  kBarTop + kBarHeight,
                                  {PictureWindow(kNoticePanels, "main_up_pic", 0, 0, kBarWidth, kBarHeight, "bar_back"),
                                   row("label_center_notice", 2), row("label_center_notice1", 2 + kNoticeRowHeight),
                                   PlainWindow(kNoticePanels, "lbl_center_pos", kBarWidth / 2, kBarHeight / 2,
                                               kBarWidth / 2 + 1, kBarHeight / 2 + 1, {})}));
}

std::string CenterTopLayout() {
  std::vector<SWindow> slots;
  for (int i = 0; i < 5; ++i) {
    const std::string suffix = i == 0 ? "" : std::to_string(i);
    const int top = i * 30;
    slots.push_back(PictureWindow(kNoticePanels, "main_up_pic" + suffix, 0, top, kBarWidth, top + 28, "bar_back"));
    slots.push_back(
        Label("label_center_notice" + suffix, 10, top, kBarWidth - 10, top + 28, "", "3_Mid", "LeftAligned"));
  }
  return ScreenLayout(
      PlainWindow(kNoticePanels, "center_top", kBarLeft, 120, kBarLeft + kBarWidth, 270, std::move(slots)));
}

// One line of the level-up dialog: the head, the old level, an arrow and
// the new level. The head is a card head at its own size.
constexpr int kLevelHead = 88;
SWindow LevelLine(int i) {
  const std::string n = std::to_string(i);
  const int top = 46 + 86 * i;
  return PlainWindow(kNoticePanels, "wnd_buddy_lv_Up_" + n, 20, top, 320, top + kLevelHead,
                     {PictureWindow(kNoticePanels, "pic_buddy_head_" + n, 0, 0, kLevelHead, kLevelHead, "bar_back"),
                      NoticeDigits("lbl_LvNow_" + n, 96, 30, 166, 60), Label("lbl_arrow_" + n, 166, 30, 216, 60, "→"),
                      NoticeDigits("lbl_LvNext_" + n, 216, 30, 286, 60)});
}

// Six lines of card heads one under another: the dialog takes the screen's
// height above the top bar's lower row.
std::string LevelUpLayout() {
  std::vector<SWindow> windows = {Label("lbl_title", 0, 6, 600, 42, "等级提升")};
  for (int i = 0; i < 6; ++i) windows.push_back(LevelLine(i));
  // The two captions' plates are taller than their lines.
  windows.push_back(PlainWindow(kNoticePanels, "pic_XGNKQ", 320, 58, 580, 104,
                                {Label("lbl_open", 0, 0, 260, 46, "新功能开启")}, "tab"));
  windows.push_back(
      PlainWindow(kNoticePanels, "pic_JKQ", 320, 178, 580, 224, {Label("lbl_next", 0, 0, 180, 46, "即将开启")}, "tab"));
  windows.push_back(NoticeDigits("lbl_NewLv", 500, 185, 570, 215));
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    windows.push_back(PictureWindow(kNoticePanels, "pic_open_" + n, 320 + 64 * i, 110, 376 + 64 * i, 166, "bar_back"));
    windows.push_back(
        PictureWindow(kNoticePanels, "pic_open_next_" + n, 320 + 64 * i, 230, 376 + 64 * i, 286, "bar_back"));
  }
  windows.push_back(PlainWindow(kNoticePanels, "pos_center", 299, 269, 301, 271, {}));
  return ScreenLayout(PlainWindow(kNoticePanels, "lvup_dlg", 180, 4, 780, 570, std::move(windows), "panel"));
}

}  // namespace

void WriteSampleNoticeDialogs(CSampleWriter& out) {
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_CenterMessage_top.layout", CenterMessageLayout());
  out.Write(layouts + "ui_Center_top.layout", CenterTopLayout());
  out.Write(layouts + "ui_LvUp_dlg.layout", LevelUpLayout());
}
