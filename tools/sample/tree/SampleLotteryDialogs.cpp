/*
 * Composes three full-screen layouts on one imageset: a ring of numbered cells round a roll
 * button, a list of rewards and a page of activity details. Each builder makes a tree of windows
 * from the shared helpers, places it under DialogRoot and gets its text from LayoutText. The
 * writing function at the end passes the three texts to the sample writer. Cell size, ring
 * positions and highlight frame depend on each other, so they must change together.
 */
#include "tools/sample/tree/SampleLotteryDialogs.h"

#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr char kLotteryImageset[] = "DynamicActivity";
const SImagesetWindows kLotterySet{kLotteryImageset};
constexpr int kCell = 72;
// Ten points more than a cell, which leaves a margin of five on each side: 72 + 10 = 82.
constexpr int kFrame = kCell + 10;
constexpr int kFrameBar = 8;

SWindow LotteryButton(const std::string& name, int l, int t, int r, int b, const std::string& text) {
  return ImageButton(kLotteryImageset, name, l, t, r, b, text, "button", "button_on");
}

// Both states use the same picture, so a press does not change the cell's look. With an empty text
// ImageButton adds no caption, and LayoutText therefore keeps the cell at exactly 72 × 72.
SWindow LotteryCell(int number, int x, int y) {
  return ImageButton(kLotteryImageset, "grid_" + std::to_string(number), x, y, x + kCell, y + kCell, "", "icon_frame",
                     "icon_frame");
}

// The ring: 1 to 8 along the top, 9 to 11 down the right, 12 to 19 back
// along the bottom, 20 to 22 up the left.
std::vector<SWindow> Ring() {
  // The top row runs from x = 50 to 50 + 110 * 7 = 820, where the right column stands. The columns
  // step by 122 from y = 162 to 406, and one more step gives the bottom row's 528. The bottom row
  // counts leftwards and the left column upwards, so the numbers follow the ring clockwise from
  // the top left corner.
  std::vector<SWindow> cells;
  for (int i = 0; i < 8; ++i) cells.push_back(LotteryCell(1 + i, 50 + 110 * i, 40));
  for (int i = 0; i < 3; ++i) cells.push_back(LotteryCell(9 + i, 820, 162 + 122 * i));
  for (int i = 0; i < 8; ++i) cells.push_back(LotteryCell(12 + i, 820 - 110 * i, 528));
  for (int i = 0; i < 3; ++i) cells.push_back(LotteryCell(20 + i, 50, 406 - 122 * i));
  return cells;
}

// A frame of four gold bars that leaves the cell under it in view.
SWindow HighlightFrame() {
  // Starts five points left of and above cell 1, which is at 50, 40, so the margin is even all
  // round. The bars are 8 thick and the margin is 5, so each bar covers the cell's outer 3 points.
  return kLotterySet.Window("huangkuang", 45, 35, 45 + kFrame, 35 + kFrame,
                     {kLotterySet.Picture("bar_top", 0, 0, kFrame, kFrameBar, "left_light"),
                      kLotterySet.Picture("bar_bottom", 0, kFrame - kFrameBar, kFrame, kFrame, "left_light"),
                      kLotterySet.Picture("bar_left", 0, 0, kFrameBar, kFrame, "left_light"),
                      kLotterySet.Picture("bar_right", kFrame - kFrameBar, 0, kFrame, kFrame, "left_light")});
}

std::string LotteryLayout() {
  std::vector<SWindow> windows = {kLotterySet.Picture("pic_back", 0, 0, 960, 640, "frame"),
                                  kLotterySet.Picture("pic_middle", 160, 150, 800, 500, "content")};
  // The temporary vector lives until the loop ends, so its cells can be moved out rather than
  // copied.
  for (SWindow& cell : Ring()) windows.push_back(std::move(cell));
  SWindow roll = LotteryButton("bt_chou", 330, 260, 490, 340, "摇一摇");
  roll.m_Children.push_back(Label("lab_jici", 120, 4, 156, 28, "0", "4_Small"));
  // The six faces share one rectangle, each with its number as a label. Their places count from
  // the button's corner: x = 180 lies past its width of 160, so on the screen a face spans 510 to
  // 570, between this button and the next one at 610.
  for (int face = 1; face <= 6; ++face) {
    roll.m_Children.push_back(kLotterySet.Picture("pic_shaizi_" + std::to_string(face), 180, 10, 240, 70, "title_back",
                                           {Label("lab_face", 0, 0, 60, 60, std::to_string(face))}));
  }
  // The children must be added before this move, which leaves roll without its contents.
  windows.push_back(std::move(roll));
  windows.push_back(LotteryButton("bt_choujiang", 610, 270, 750, 330, "已获奖励"));
  windows.push_back(ImageButton(kLotteryImageset, "bt_close", 904, 4, 952, 52, "", "close", "close"));
  windows.push_back(Label("pic_wenben2", 200, 380, 760, 420, ""));
  windows.push_back(Label("lab_wenben1", 200, 430, 760, 466, "", "4_Small"));
  // Comes after the cells in the window list, as it has to lie over them.
  windows.push_back(HighlightFrame());
  return LayoutText(DialogRoot("yaojiang", 960, 640, std::move(windows)));
}

std::string GetRewardLayout() {
  // As wide as the list that holds it: 700 - 260 = 440.
  SWindow row = ListRow("row", 440, 76,
                        {kLotterySet.Picture("pic_gemicon", 8, 4, 76, 72, "icon_frame"),
                         Label("lab_baoshi_dengji", 90, 20, 330, 56, "", "4_Small", "LeftAligned"),
                         Label("lab_baoshi_shuliang", 340, 20, 430, 56, "", "4_Small")});
  return LayoutText(DialogRoot("huodebaowu", 960, 640,
                               {kLotterySet.Picture("pic_back", 240, 100, 720, 540, "frame"),
                                Label("lab_title", 240, 110, 720, 150, "获得宝物"),
                                ImageButton(kLotteryImageset, "close", 664, 108, 712, 156, "", "close", "close"),
                                ScrollList("scroll_list", 260, 160, 700, 520, std::move(row))}));
}

std::string DetailLayout() {
  const char* names[] = {"label_activityName", "label_activityTime", "label_activityCondition",
                         "label_activityFreeCount", "label_activityCost", "label_activityDesc",
                         "label_activityReword"};
  std::vector<SWindow> windows = {kLotterySet.Picture("pic_back", 120, 60, 840, 600, "frame"),
                                  ImageButton(kLotteryImageset, "bt_close", 784, 64, 832, 112, "", "close", "close"),
                                  LotteryButton("btn_enter", 620, 520, 800, 580, "进入活动")};
  // Rows are 50 points apart, from y = 90 to 390. A value's name is its label's name with "Value"
  // added. The seventh label gets no value beside it, as the reward slots stand below it.
  for (int i = 0; i < 7; ++i) {
    const int y = 90 + 50 * i;
    windows.push_back(Label(names[i], 150, y, 300, y + 36, "", "4_Small", "LeftAligned"));
    if (i < 6)
      windows.push_back(Label(std::string(names[i]) + "Value", 310, y, 800, y + 36, "", "4_Small", "LeftAligned"));
  }
  for (int slot = 0; slot < 6; ++slot) {
    // Slots are 64 points square with gaps of 16; the last spans 550 to 614.
    windows.push_back(ImageButton(kLotteryImageset, "btn_rewordItemBorder_" + std::to_string(slot), 150 + 80 * slot,
                                  440, 214 + 80 * slot, 504, "", "icon_frame", "icon_frame"));
  }
  return LayoutText(DialogRoot("activity_detail", 960, 640, std::move(windows)));
}

}  // namespace

void WriteSampleLotteryDialogs(CSampleWriter& out) {
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_YaoJiang.layout", LotteryLayout());
  out.Write(layouts + "ui_HuoDeBaoWu_dlg.layout", GetRewardLayout());
  out.Write(layouts + "ui_activity_detail_dlg.layout", DetailLayout());
}
