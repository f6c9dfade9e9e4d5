/*
 * Builds three window layouts as text and hands them to the sample writer. Each builder nests
 * SWindow values, and LayoutText turns the finished tree into a string. Pictures are named through
 * a single imageset, so an image name used here has to exist in that set. Two of the layouts stand
 * on a full-screen root, while the entry list has a root of its own size.
 */
#include "tools/sample/tree/SampleFortuneDialogs.h"

#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr char kFortuneImageset[] = "DynamicActivity";
const SImagesetWindows kFortuneSet{kFortuneImageset};

SWindow FortuneButton(const std::string& name, int l, int t, int r, int b, const std::string& text) {
  return ImageButton(kFortuneImageset, name, l, t, r, b, text, "button", "button_on");
}

// A child's rectangle counts from its parent's corner, so under this full-screen root a dialog's
// own rectangle places it: 240 to 720 of 960 leaves 240 points on either side.
SWindow OnScreen(SWindow window) { return SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(window)}}; }

std::string SilverLayout() {
  return LayoutText(OnScreen(kFortuneSet.Window(
      "find_money_dlg", 240, 170, 720, 470,
      {kFortuneSet.Picture("pic_tree", 20, 40, 200, 280, "money_tree"),
       Label("fond_money_text_1", 220, 70, 470, 170, "", "3_Mid", "LeftAligned"),
       FortuneButton("shiyong_bt", 260, 210, 420, 260, "招财"),
       ImageButton(kFortuneImageset, "close_bt", 432, 8, 472, 48, "", "close", "close")},
      "frame")));
}

std::string FortuneGuideLayout() {
  SWindow category = ImageButton(kFortuneImageset, "bt_anniu1", 4, 4, 196, 60, "", "left_gray", "left_light");
  // A disabled category shows the same picture as a pressed one, so it stays lit while it is
  // disabled.
  category.m_Properties.emplace_back("DisabledImage", kFortuneSet.Address("left_light"));
  category.m_Children = {Label("lab_name", 10, 10, 182, 46, "")};
  return LayoutText(OnScreen(kFortuneSet.Window(
      "helper_dlg", 40, 40, 920, 600,
      {ScrollList("ScrollItems", 20, 80, 220, 540, ListRow("helper_row", 200, 64, {std::move(category)})),
       Label("lab_cut", 240, 80, 860, 540, ""),
       kFortuneSet.Picture("pic_title", 300, 10, 580, 56, "title_back", {Label("lab_title", 10, 6, 270, 40, "江湖助手")}),
       RedDigits("lab_money_0", 600, 20, 690, 50), RedDigits("lab_money_1", 700, 20, 790, 50),
       RedDigits("lab_money_3", 20, 20, 200, 50),
       ImageButton(kFortuneImageset, "bt_close", 826, 8, 870, 52, "", "close", "close")},
      "frame")));
}

std::string GuideEntriesLayout() {
  // The row is as wide as the list, 620 points; in the list's height of 460, four rows of 110 fit
  // whole and 20 points of a fifth show.
  SWindow entry = ListRow(
      "entry_row", 620, 110,
      {kFortuneSet.Picture("pic_row", 0, 2, 620, 106, "row"),
       ImageButton(kFortuneImageset, "bt_gold1", 12, 14, 92, 94, "", "icon_frame", "icon_frame"),
       Label("lab_name", 104, 18, 460, 48, "", "3_Mid", "LeftAligned"),
       Label("lab_txt1", 104, 58, 470, 100, "", "4_Small", "LeftAligned"),
       ImageButton(kFortuneImageset, "bt_qianwang1", 480, 32, 600, 78, "", "button_go", "button_go_on")});
  // Its origin is the lower left corner of the frame's "lab_cut", which holds it.
  return LayoutText(DialogRoot("helper_sub", 620, 460, {ScrollList("scroll_list", 0, 0, 620, 460, std::move(entry))},
                               kFortuneSet.Address("content")));
}

}  // namespace

void WriteSampleFortuneDialogs(CSampleWriter& out) {
  // The folder and the file name are joined without a separator, so kLayoutFolder has to end with
  // one.
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_find_money_dlg.layout", SilverLayout());
  out.Write(layouts + "ui_360JiangHu.layout", FortuneGuideLayout());
  out.Write(layouts + "ui_360SubJiangHu.layout", GuideEntriesLayout());
}
