#include "tools/sample/tree/SampleGemDialogs.h"

#include <string>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleItemTips.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr char kGemImageset[] = "NewCommon_17";
const SImagesetWindows kGemSet{kGemImageset};
constexpr char kGemElementImageset[] = "UI_YL_ZhenFa";
const SImagesetWindows kElementSet{kGemElementImageset};
// The pages fill the frame's child label; the gem list stands on their left.
constexpr int kGemPageWidth = 900;
constexpr int kGemPageHeight = 520;
constexpr int kGemListWidth = 420;

SWindow GemButton(const std::string& name, int l, int t, int r, int b, const std::string& text,
                  std::vector<SWindow> children = {}, const char* normal = "button", const char* pushed = "button_on") {
  SWindow button = ImageButton(kGemImageset, name, l, t, r, b, text, normal, pushed);
  button.m_Children = std::move(children);
  return button;
}

// Four filter buttons over the rows, on the board's fill below its top rim
// (the stretched rim is some 24 points deep: a disabled filter draws its
// caption without a plate); the list under them reaches the bottom rim and
// shows six rows' names (the sixth row's foot cut). A row is its cover
// (shown on rows that cannot be picked) under the gem's icon with its
// carving circle, its name and bonus, and the pick button at its end
// holding the picked mark; a tap anywhere on the row picks it too.
std::string GemSelLayout() {
  SWindow row = ListRow(
      "gem_row", 400, 70,
      {kGemSet.Picture("line_bg_2", 0, 0, 400, 70, "clear"), kGemSet.Picture("pic_gemicon", 8, 3, 72, 67, "clear"),
       kElementSet.Picture("pic_gemicon1", 50, 43, 74, 67, "pic_quan1"),
       Label("lab_ShenQing_name", 84, 17, 320, 53, "", "3_Mid", "HorzLeftAligned"),
       kGemSet.Picture("pic_sel", 340, 17, 376, 53, "slot_on"),
       GemButton("bt_click", 326, 0, 400, 70, "", {}, "clear", "clear")});
  return LayoutText(DialogRoot(
      "gemsel", kGemListWidth, kGemPageHeight,
      {PlainWindow(kGemImageset, "gemsel_board", 0, 0, kGemListWidth, kGemPageHeight, {}, "board"),
       GemButton("bt_All", 24, 28, 110, 72, "全部"), GemButton("bt_gong", 118, 28, 204, 72, "攻击"),
       GemButton("bt_fang", 212, 28, 298, 72, "防御"), GemButton("bt_xue", 306, 28, 392, 72, "生命"),
       ScrollList("scroll_list", 10, 80, 410, 496, row)}));
}

// Three hole or slot buttons in a row, each with its gem's icon.
std::vector<SWindow> GemHoles(int top) {
  std::vector<SWindow> holes;
  for (int i = 0; i < 3; ++i) {
    const int x = 490 + i * 136;
    holes.push_back(GemButton("gol" + std::to_string(i + 2), x, top, x + 88, top + 88, "",
                              {kGemSet.Picture("pic_gem_" + std::to_string(i), 8, 8, 80, 80, "clear")}, "slot",
                              "slot_on"));
  }
  return holes;
}

// The equipment place at the top, its three holes under it, the fee and the
// gem-set carving text, the inlay (or take-off) button below.
std::string InlayLayout() {
  std::vector<SWindow> children = {
      Label("lab_child", 0, 0, kGemListWidth, kGemPageHeight, ""),
      PlainWindow(kGemImageset, "adorn_board", 436, 0, kGemPageWidth, kGemPageHeight, {}, "board"),
      GemButton("Bt_AdornEquip", 624, 20, 712, 108, "", {kGemSet.Picture("pic_gem_21", 8, 8, 80, 80, "clear")}, "slot_on",
                "slot_on"),
      GemButton("bt_left", 450, 176, 480, 232, "", {}, "clear", "clear"),
      GemButton("bt_right", 856, 176, 886, 232, "", {}, "clear", "clear"),
      Label("lib_zi1", 470, 312, 560, 342, "银两", "3_Mid", "HorzLeftAligned"),
      Label("lib_mingzi1", 560, 312, 700, 342, "", "3_Mid", "HorzLeftAligned"),
      kGemSet.Picture("pic_money", 704, 314, 730, 340, "kong"),
      Label("lib_zi11", 470, 354, 600, 384, "雕琢属性", "3_Mid", "HorzLeftAligned"),
      Label("lib_mingzi2", 600, 354, 880, 384, "", "3_Mid", "HorzLeftAligned"),
      GemButton("bt_shengpin", 590, 430, 750, 484, "",
                {Label("pic_hecheng", 0, 10, 160, 44, "镶嵌"), Label("pic_takeoff", 0, 10, 160, 44, "摘除")})};
  for (const SWindow& hole : GemHoles(150)) children.push_back(hole);
  for (int i = 0; i < 3; ++i) {
    const int x = 490 + i * 136;
    children.push_back(kGemSet.Picture("pic_" + std::to_string(i), x + 24, 244, x + 64, 252, "frame"));
  }
  return LayoutText(DialogRoot("equipadorn", kGemPageWidth, kGemPageHeight, std::move(children)));
}

// Three slots at the top, the result under them, the bonus now and after,
// the cost and the compose button.
std::string GemComposeLayout() {
  std::vector<SWindow> children = {
      Label("lab_child", 0, 0, kGemListWidth, kGemPageHeight, ""),
      PlainWindow(kGemImageset, "gemcompose_board", 436, 0, kGemPageWidth, kGemPageHeight, {}, "board"),
      GemButton("gol1", 624, 150, 712, 238, "", {}, "slot_on", "slot_on"),
      Label("lib_mingzi2", 460, 262, 660, 292, "", "3_Mid", "HorzLeftAligned"),
      Label("lib_arrow", 660, 262, 700, 292, "→", "3_Mid"),
      Label("lib_zi3", 700, 262, 890, 292, "", "3_Mid", "HorzLeftAligned"),
      Label("lib_zi1", 470, 320, 560, 350, "银两", "3_Mid", "HorzLeftAligned"),
      Label("lib_mingzi1", 560, 320, 700, 350, "", "3_Mid", "HorzLeftAligned"),
      GemButton("bt_shengpin", 590, 430, 750, 484, "合成")};
  for (const SWindow& slot : GemHoles(30)) children.push_back(slot);
  return LayoutText(DialogRoot("gemcompose", kGemPageWidth, kGemPageHeight, std::move(children)));
}

// The gem's slot, the five elements' circles in a row, the cost and the
// carve button.
std::string CarveLayout() {
  std::vector<SWindow> children = {
      Label("lab_child", 0, 0, kGemListWidth, kGemPageHeight, ""),
      PlainWindow(kGemImageset, "diaozhuo_board", 436, 0, kGemPageWidth, kGemPageHeight, {}, "board"),
      GemButton("gol1", 624, 30, 712, 118, "", {}, "slot_on", "slot_on"),
      Label("lib_zi1", 470, 320, 560, 350, "银两", "3_Mid", "HorzLeftAligned"),
      Label("lib_mingzi1", 560, 320, 700, 350, "", "3_Mid", "HorzLeftAligned"),
      GemButton("bt_shengpin", 590, 430, 750, 484, "雕琢")};
  static const char* const kElements[][2] = {
      {"pic_huo", "pic_quan5"}, {"pic_shui", "pic_quan4"}, {"pic_feng", "pic_quan1"}, {"pic_lei", "pic_quan3"},
      {"pic_guang", "pic_quan2"}};
  for (int i = 0; i < 5; ++i) {
    const int x = 480 + i * 84;
    children.push_back(kElementSet.Picture(kElements[i][0], x, 170, x + 64, 234, kElements[i][1]));
  }
  return LayoutText(DialogRoot("diaozhuo", kGemPageWidth, kGemPageHeight, std::move(children)));
}

}  // namespace

void WriteSampleGemDialogs(CSampleWriter& out) {
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_GemSel.layout", GemSelLayout());
  out.Write(layouts + "ui_Equipadorn.layout", InlayLayout());
  out.Write(layouts + "ui_GemCompose.layout", GemComposeLayout());
  out.Write(layouts + "diaozhuo.layout", CarveLayout());
  WriteSampleItemPicture(out, kGreenGemIcon,
                         {"life gem", 22, 22, 44, 44, SAtlasImage::kEllipse, {80, 210, 90, 255}, {30, 140, 50, 255}});
}
