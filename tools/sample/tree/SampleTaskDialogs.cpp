/*
 * Builds three window layouts as trees of SWindow values and draws two small pictures from
 * character grids, then hands them all to the sample writer. Each layout function fills one tree
 * from the small helpers below, puts it under the root that TaskRoot makes, and has LayoutText
 * turn the tree into text. Rectangles are left, top, right, bottom, and a child's is measured from
 * its parent's corner, so moving a panel moves its contents along. The builders share constants
 * but no changing state.
 */
#include "tools/sample/tree/SampleTaskDialogs.h"

#include <string>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"
#include "tools/sample/tree/SampleScene.h"

using namespace sample;

namespace {

// The helpers below take their pictures from this imageset. The count bar in DayTaskLayout spells
// the name out in its Tooltip, so a new name has to go in there as well.
constexpr char kTaskImageset[] = "ui_main_set";

// The root spans 960 by 640, which bounds the window placed in it. The children come by value and
// are moved on, so a caller can pass a temporary list or give up its own.
SWindow TaskRoot(std::vector<SWindow> children) {
  return {"DefaultWindow", "Root", {0, 0, 960, 640}, {}, std::move(children)};
}

SWindow TaskWindow(const std::string& name, int l, int t, int r, int b, std::vector<SWindow> children,
               const char* image = nullptr) {
  return PlainWindow(kTaskImageset, name, l, t, r, b, std::move(children), image);
}

// Without picture names the button changes from "tab" to "tab_on" when pushed. Grids and item
// pictures pass "panel" for both states, so that they look the same pushed or not.
SWindow TaskButton(const std::string& name, int l, int t, int r, int b, const std::string& text,
               const char* normal = "tab", const char* pushed = "tab_on") {
  return ImageButton(kTaskImageset, name, l, t, r, b, text, normal, pushed);
}

// The text is left empty here; only name, place, font and format are set.
SWindow TaskText(const std::string& name, int l, int t, int r, int b, const char* format = "HorzCentred") {
  return Label(name, l, t, r, b, "", "3_Mid", format);
}

std::string DayTaskLayout() {
  std::vector<SWindow> left = {
      Label("lab_title", 20, 16, 400, 44, "今日进度"),
      PictureWindow(kTaskImageset, "pic_bar_back", 20, 56, 400, 80, "bar_back"),
      {"WindowsLook/HorizontalScrollbar", "lin_r2", {22, 58, 398, 78}, {{"Tooltip", "set:ui_main_set image:bar"}}, {}},
      TaskText("lab_xiao1", 20, 86, 400, 114),
      TaskText("lab_shouwei", 20, 124, 400, 152),
      Label("lab_reward", 20, 170, 400, 198, "任务奖励"),
  };
  // Five reward grids in a row, and the spare grids the window hides or
  // leaves empty.
  for (int i = 0; i < 5; ++i) {
    // Grids are 72 wide and start 78 apart, which leaves a gap of 6. The fifth, i = 4, spans 332
    // to 404 and still fits the panel's width of 420.
    const int x = 20 + i * 78;
    // The numbering starts at 6: i = 0 gives "grid_6" and i = 4 gives "grid_10". "grid_11" follows
    // after the loop, on a row of its own.
    left.push_back(TaskButton("grid_" + std::to_string(6 + i), x, 210, x + 72, 282, "", "panel", "panel"));
  }
  left.push_back(TaskButton("grid_11", 20, 290, 92, 362, "", "panel", "panel"));
  left.push_back(TaskButton("bt_zhijie", 110, 380, 310, 424, "全部完成"));
  std::vector<SWindow> right = {
      TaskText("lab_StaticText4", 20, 16, 400, 120, "WordWrapLeftAligned"),
      TaskText("lab_StaticText7", 20, 130, 400, 158, "HorzLeftAligned"),
      TaskText("lab_jingyan", 20, 170, 200, 198, "HorzLeftAligned"),
      TaskText("lab_jinbi", 210, 170, 400, 198, "HorzLeftAligned"),
      TaskButton("bt_lingqu", 20, 380, 110, 424, "领取"),
      TaskButton("bt_wan", 116, 380, 206, 424, "完成"),
      TaskButton("bt_qianwang", 212, 380, 302, 424, "前往"),
      TaskButton("bt_fangqi", 308, 380, 398, 424, "放弃"),
  };
  // Both panels are 420 by 480 with 8 between them, inside a window of 880 by 560. The two lists
  // are moved into their panels here and must not be read afterwards.
  return LayoutText(TaskRoot(
      {TaskWindow("RenWu", 40, 40, 920, 600,
                  {TaskButton("bt_juqing", 24, 8, 144, 48, "剧情"), TaskButton("bt_gonghui", 152, 8, 272, 48, "公会"),
                   TaskButton("bt_richang", 280, 8, 400, 48, "日常"), TaskButton("bt_tijiao", 600, 8, 720, 48, "提交"),
                   TaskButton("bt_cha", 824, 8, 872, 56, "", "close", "close"),
                   TaskWindow("chuangt_left", 16, 64, 436, 544, std::move(left), "panel"),
                   TaskWindow("chuangti_right", 444, 64, 864, 544, std::move(right), "panel")},
                  "panel")}));
}

// A label in the red digits that the main screen writes.
SWindow TaskDigits(const std::string& name, int l, int t, int r, int b) {
  // The font file's name travels in the Tooltip property, not in a property of its own.
  return {"WindowsLook/StaticText",
          name,
          {l, t, r, b},
          {{"InheritsAlpha", "False"}, {"Tooltip", "Orlyx_ArialBlack_Red.fnt"}},
          {}};
}

// The NPC shop: nine goods windows in three rows (picture, name, price,
// day limit, buy button), the paging buttons, the ingots and the recharge.
std::string ShopLayout() {
  std::vector<SWindow> parts = {Label("lab_title", 380, 12, 580, 44, "杂货铺"),
                                TaskButton("bt_Close", 880, 8, 928, 56, "", "close", "close"),
                                TaskButton("bt_item_page_pre", 300, 540, 420, 584, "上一页"),
                                TaskButton("bt_item_page_next", 540, 540, 660, 584, "下一页"),
                                Label("lab_ingots", 40, 540, 120, 584, "元宝"),
                                TaskDigits("lbl_yuanbao", 120, 540, 260, 584),
                                TaskButton("bt_ChongZhi", 760, 540, 880, 584, "充值")};
  for (int i = 0; i < 9; ++i) {
    const std::string n = std::to_string(i);
    // The remainder picks the column and the quotient the row. For i = 5 that is column 2, row 1:
    // x = 24 + 608 = 632 and y = 64 + 156 = 220. The last row ends at 376 + 148 = 524, clear of
    // the paging buttons at 540.
    const int x = 24 + (i % 3) * 304;
    const int y = 64 + (i / 3) * 156;
    // The index ends the name of the goods window and of each part in it, so the five parts of one
    // item share a number from 0 to 8.
    parts.push_back(TaskWindow("wnd_item_show_" + n, x, y, x + 296, y + 148,
                           {TaskButton("pic_Item_" + n, 12, 12, 99, 99, "", "panel", "panel"),
                            TaskText("lbl_item_Name_" + n, 108, 12, 284, 40, "HorzLeftAligned"),
                            TaskDigits("lbl_Price_" + n, 108, 48, 240, 76),
                            TaskText("lbl_item_limit_info_" + n, 108, 80, 284, 104, "HorzLeftAligned"),
                            TaskButton("bt_Buy_" + n, 196, 104, 284, 140, "购买")},
                           "panel"));
  }
  return LayoutText(TaskRoot({TaskWindow("shop", 0, 0, 960, 600, std::move(parts), "panel")}));
}

// A map button, its map id on its sign. The own figure stands on the
// button's lower left corner: the name stands in the middle, clear of it.
SWindow MapButton(int index, int x, int y, const std::string& name, int mapId) {
  SWindow button = TaskButton("map_bt_" + std::to_string(index), x, y, x + 140, y + 48, name);
  button.m_Properties.push_back({"HorzFormatting", "HorzCentred"});
  // The sign is a child of one by one pixel that carries the map id as its text, so the id travels
  // with the button without covering its name.
  button.m_Children.push_back(
      {"WindowsLook/Titlebar", "map_id_" + std::to_string(index), {0, 0, 1, 1}, {{"Text", std::to_string(mapId)}}, {}});
  return button;
}

std::string MapLayout() {
  return LayoutText(TaskRoot({TaskWindow("main_dlg", 100, 60, 860, 580,
                                 {PictureWindow(kTaskImageset, "pic_map", 20, 20, 740, 500, "backdrop"),
                                  MapButton(0, 120, 380, "村庄", kFirstMap), MapButton(1, 500, 160, "野外", kSecondMap),
                                  MapButton(2, 80, 120, "山林", kForestMap), MapButton(3, 320, 260, "古道", kOldRoadMap),
                                  MapButton(4, 560, 400, "渡口", kFerryMap),
                                  TaskButton("close_bt", 700, 8, 748, 56, "", "close", "close")},
                                 "panel")}));
}

// The NPCs' task signs, a yellow mark on a dark outline: "!" a task to
// accept, "?" one to hand in. Rows of the mark's 5 × 8 grid, '#' filled.
constexpr const char* kAcceptSign[] = {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#..", "....."};
constexpr const char* kHandInSign[] = {".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#..", "....."};
constexpr int kSignCell = 4;  // pixels a grid cell

// Taking the array by reference makes the compiler insist on eight rows. The length of a row is
// not checked: each needs its five characters, or the lookup below reads past its end.
std::vector<uint8_t> SignPixels(const char* const (&rows)[8]) {
  const int width = 5 * kSignCell;
  const int height = 8 * kSignCell;
  // Starts with every byte 0, so pixels that neither branch below paints keep alpha 0 and stay
  // transparent.
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
  // The bounds are tested first because the outline asks for neighbours beyond the edge. Without
  // them x = -1 would divide to cell 0 and count as part of the mark, and y = 32 would read a
  // ninth row.
  const auto filled = [&rows](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && rows[y / kSignCell][x / kSignCell] == '#';
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      if (filled(x, y)) {
        pixel[0] = 250, pixel[1] = 210, pixel[2] = 40, pixel[3] = 255;
      } else if (filled(x - 1, y) || filled(x + 1, y) || filled(x, y - 1) || filled(x, y + 1)) {
        // An empty pixel becomes outline if one of its four direct neighbours is filled, which
        // gives a rim one pixel wide with open corners. In the "!" the stroke covers x 8 to 11, so
        // the rim lies at 7 and 12.
        pixel[0] = 60, pixel[1] = 40, pixel[2] = 10, pixel[3] = 255;
      }
    }
  }
  return rgba;
}

}  // namespace

void WriteSampleTaskDialogs(CSampleWriter& out) {
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "RenWu.layout", DayTaskLayout());
  out.Write(layouts + "ui_map_dlg.layout", MapLayout());
  out.Write(layouts + "ui_shop_dlg.layout", ShopLayout());
  // The width and height must match what SignPixels computes, here 20 by 32 pixels at four bytes
  // each.
  out.WritePicture("Images/god_res/other/npc_head_sign_tan.png", 5 * kSignCell, 8 * kSignCell, SignPixels(kAcceptSign));
  out.WritePicture("Images/god_res/other/npc_head_sign_wen.png", 5 * kSignCell, 8 * kSignCell, SignPixels(kHandInSign));
}
