/*
 * Builds the fashion dialog's layout as one tree of windows and writes it as a single file. The
 * left board holds a scroll list made from one row, and the right panel collects its children in a
 * vector first, since the bonus labels come from a loop over a table. Positions inside the row and
 * the panel count from their own corners, not from the dialog's.
 */
#include "tools/sample/tree/SampleFashionDialog.h"

#include <string>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr char kFashionImageset[] = "NewCommon_17";
const SImagesetWindows kFashionSet{kFashionImageset};

SWindow FashionButton(const std::string& name, int l, int t, int r, int b, const std::string& text,
               const char* normal = "button", const char* pushed = "button_on") {
  return ImageButton(kFashionImageset, name, l, t, r, b, text, normal, pushed);
}

std::string FashionLayout() {
  // The row is as wide as the list, 390 - 50 = 340, and five rows of 96 fill its height exactly,
  // 550 - 70 = 480. The icon button has the same picture in both states, so a press does not
  // change its look.
  SWindow row = ListRow(
      "dress_row", 340, 96,
      {kFashionSet.Picture("lin_2", 0, 0, 340, 96, "slot_on"), FashionButton("gol1", 10, 8, 90, 88, "", "slot", "slot"),
       // A dress's name of up to nine characters.
       Label("lab_mingcheng", 96, 30, 340, 66, "", "4_Small", "HorzLeftAligned")});
  // Pairs the value label's window name with the fixed caption shown beside it. The loop below
  // counts to 7, so a new pair also needs a higher bound there.
  static const char* const kBonuses[][2] = {{"lab_gongji", "攻击"},   {"lab_fangyu", "防御"},    {"lab_mingzhong", "命中"},
                                            {"lab_shanbi", "闪避"},   {"lab_renxing", "韧性"},   {"lab_renxing1", "暴击"},
                                            {"lab_ming", "生命"}};
  std::vector<SWindow> right = {kFashionSet.Picture("pic_yuandi", 80, 290, 260, 340, "yuandi"),
                                kFashionSet.Picture("3d_role", 80, 40, 260, 310, "clear"),
                                // The set's bonus line, as long as "VIP1级时装属性加成(试用不享有加成):".
                                Label("lab_taozhuang", 20, 6, 500, 38, "", "4_Small", "HorzLeftAligned")};
  for (int i = 0; i < 7; ++i) {
    // Lines are 32 high in steps of 38: the first starts at 76, the last at 76 + 6 * 38 = 304 and
    // ends at 336, above the refining button at 420.
    const int y = 76 + i * 38;
    right.push_back(Label(std::string("lab_name_") + std::to_string(i), 270, y, 340, y + 32, kBonuses[i][1], "3_Mid",
                          "HorzLeftAligned"));
    right.push_back(Label(kBonuses[i][0], 350, y, 490, y + 32, "", "3_Mid", "HorzLeftAligned"));
  }
  right.push_back(FashionButton("bt_shizhuang", 300, 420, 480, 474, "时装精炼"));
  return LayoutText(DialogRoot(
      "shizhuang", 960, 600,
      // The dialog stands 40 points below the screen's top: its frame reaches
      // up over the large background's panel, which would show above it as a
      // second frame.
      {PlainWindow(kFashionImageset, "dress_frame", 20, -12, 940, 580, {}, "frame"),
       PlainWindow(kFashionImageset, "left_board", 40, 60, 400, 560, {}, "board"),
       ScrollList("ScrollItems", 50, 70, 390, 550, row),
       PlainWindow(kFashionImageset, "fram_right", 410, 60, 920, 560, right, "board"),
       FashionButton("bt_close", 896, 26, 936, 66, "", "close", "close")}));
}

}  // namespace

void WriteSampleFashionDialog(CSampleWriter& out) {
  out.Write(std::string(kLayoutFolder) + "ui_ShiZhuangGuanLi.layout", FashionLayout());
}
