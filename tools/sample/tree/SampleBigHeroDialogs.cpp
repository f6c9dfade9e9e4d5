#include "tools/sample/tree/SampleBigHeroDialogs.h"

#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr char kImageset[] = "NewCommon_17";  // the role window's
// Both pages fill the frame's page window.
constexpr int kPageWidth = 880;
constexpr int kPageHeight = 540;

std::string Address(const char* image) { return std::string("set:") + kImageset + " image:" + image; }

SWindow Picture(const std::string& name, int l, int t, int r, int b, const char* image,
                std::vector<SWindow> children = {}) {
  SWindow picture = PictureWindow(kImageset, name, l, t, r, b, image);
  picture.m_Children = std::move(children);
  return picture;
}

SWindow Left(const std::string& name, int l, int t, int r, int b, const std::string& text = "") {
  return Label(name, l, t, r, b, text, "3_Mid", "LeftAligned");
}

// A button whose disabled picture is its pushed one: the current tab and
// unused chapters show it.
SWindow Button(const std::string& name, int l, int t, int r, int b, const std::string& text,
               const char* normal = "button", const char* pushed = "button_on", std::vector<SWindow> children = {}) {
  SWindow button = ImageButton(kImageset, name, l, t, r, b, text, normal, pushed);
  button.m_Properties.emplace_back("DisabledImage", Address(pushed));
  button.m_Children = std::move(children);
  return button;
}

// A mark: a plate with its word.
SWindow Mark(const std::string& name, int l, int t, int r, int b, const char* image, const char* word) {
  return Picture(name, l, t, r, b, image, {Label(name + "_text", 0, 0, r - l, b - t, word, "4_Small")});
}

std::string FrameLayout() {
  return LayoutText(DialogRoot("daxia_dlg", 960, 640,
                               {PlainWindow(kImageset, "daxia_frame", 20, 20, 940, 636, {}, "frame"),
                                Button("bt_daxia", 60, 30, 220, 82, "大侠", "tab_ren", "button_on"),
                                Button("bt_lilian", 240, 30, 400, 82, "历练", "tab_bao", "button_on"),
                                Button("bt_close", 872, 30, 912, 70, "", "close", "close"),
                                Label("lab_chuangti", 40, 90, 40 + kPageWidth, 90 + kPageHeight, "")}));
}

// A hero row: its figure, name plate, marks and befriending text over the
// mask, the view button holding its two captions.
SWindow HeroRow() {
  return ListRow(
      "hero_row", 860, 124,
      {Picture("row_bg", 0, 2, 860, 122, "board"), Picture("pic_3dren", 10, 4, 130, 120, "clear"),
       Picture("lin_huangkuang", 0, 2, 860, 122, "slot_on"), Picture("pic_mingcheng1", 150, 14, 350, 44, "clear"),
       Mark("pic_yijie", 370, 14, 470, 44, "slot_on", "已结识"), Mark("pic_weijie", 370, 14, 470, 44, "slot", "未结识"),
       Mark("pic_chuzhan", 490, 14, 590, 44, "button", "出战"), Left("lab_xueyi", 610, 14, 700, 44),
       Left("lab_jishu", 610, 60, 700, 90), PlainWindow(kImageset, "mengban", 0, 2, 860, 122, {}),
       Left("lab_mingzi1", 150, 64, 680, 100),
       Button("bt_chakan", 700, 40, 840, 88, "", "clear", "clear",
              {Mark("pic_chakan", 0, 0, 140, 48, "button", "查看"), Mark("pic_baifang", 0, 0, 140, 48, "tab_ren", "拜访")})});
}

SWindow HeroDetail() {
  std::vector<SWindow> windows = {
      Label("lab_dongfang", 20, 14, 300, 50, "", "2_Big"), Picture("ren", 20, 60, 300, 400, "clear"),
      Left("lab_level", 320, 14, 400, 44, "等级"), Left("lab_miaoshu1", 400, 14, 860, 44),
      Left("lab_exp", 320, 54, 400, 84, "经验"), Left("lab_jingyan", 400, 54, 560, 84),
      Picture("pic_bar_bg", 570, 60, 810, 76, "bar_back"), Picture("pic_hvtu", 570, 60, 810, 76, "clear"),
      Left("lab_wnben1", 320, 94, 860, 124), Left("lab_wenben2", 320, 134, 860, 164)};
  const char* const attributes[] = {"攻击", "防御", "生命"};
  for (int i = 0; i < 3; ++i) {
    const int y = 174 + 40 * i;
    windows.push_back(Left("lab_attr" + std::to_string(i), 320, y, 400, y + 30, attributes[i]));
    windows.push_back(Left("lab_miaoshu1" + std::to_string(2 + i), 400, y, 600, y + 30));
  }
  // The buttons stay above the top bar's menu row.
  const std::vector<SWindow> rest = {
      Picture("skill_slot", 640, 174, 708, 242, "slot"), Picture("cur_sel_skill_pic", 640, 174, 708, 242, "clear"),
      Label("selskillname", 560, 250, 800, 280, ""), Left("lab_item", 320, 316, 380, 346, "道具"),
      Button("bt_gold", 390, 296, 470, 376, "", "icon", "icon_on"), Button("bt_xueyi", 320, 390, 440, 438, "学艺"),
      Button("bt_qianduo", 460, 390, 580, 438, "前往"), Button("bt_yaoqing", 600, 390, 720, 438, "邀请"),
      Button("bt_fanhui", 740, 390, 860, 438, "返回")};
  windows.insert(windows.end(), rest.begin(), rest.end());
  return PlainWindow(kImageset, "DaXiaA2_dlg", 0, 0, kPageWidth, kPageHeight, std::move(windows), "board");
}

std::string HeroPageLayout() {
  return LayoutText(DialogRoot(
      "daxia_a1", kPageWidth, kPageHeight,
      {PlainWindow(kImageset, "A1_zuo", 0, 0, kPageWidth, kPageHeight,
                   {ScrollList("scroll_list", 10, 10, kPageWidth - 10, kPageHeight - 10, HeroRow())}),
       HeroDetail()}));
}

// A mission row: the card head, name, stars, runs, the fight button and the
// selection frame; the row itself selects.
SWindow MissionRow() {
  std::vector<SWindow> cells = {Picture("kuang2", 0, 0, 860, 96, "slot_on"),
                                Button("bt_sel", 0, 0, 700, 96, "", "clear", "clear"),
                                Picture("pic_tupian1", 10, 4, 98, 92, "clear"), Left("lab_zi2", 120, 30, 330, 66)};
  for (int j = 1; j <= 3; ++j) {
    const int x = 340 + 36 * (j - 1);
    cells.push_back(Picture("pic_xingxing" + std::to_string(j), x, 34, x + 28, 62, "coin_gold"));
  }
  cells.push_back(Left("lab_zi1", 470, 30, 580, 66));
  cells.push_back(Button("bt_zhandou", 720, 24, 840, 72, "战斗"));
  return ListRow("mission_row", 860, 96, std::move(cells));
}

std::string ChapterPageLayout() {
  const char* const names[] = {"剑圣篇", "刀神篇", "枪王篇"};
  std::vector<SWindow> chapters;
  for (int i = 0; i <= 12; ++i) {
    const int x = 30 + 168 * (i % 5);
    const int y = 30 + 100 * (i / 5);
    chapters.push_back(
        Button("bt_" + std::to_string(i), x, y, x + 150, y + 80, i < 3 ? names[i] : "篇章" + std::to_string(i + 1)));
  }
  std::vector<SWindow> top = {Left("lab_wenben1", 20, 10, 600, 40), Left("lab_wenben2", 20, 46, 300, 76),
                              Left("lab_wenben7", 20, 82, 860, 112), Left("lab_stamina", 620, 10, 700, 40, "体力"),
                              Left("lab_wenben4", 700, 10, 860, 40), Left("lab_wenben6", 620, 46, 860, 76),
                              Button("bt_fanhui", 760, 140, 860, 188, "返回")};
  for (int n = 1; n <= 4; ++n) {
    const int x = 20 + 90 * (n - 1);
    top.push_back(Button("gold" + std::to_string(n), x, 118, x + 80, 198, "", "icon", "icon_on"));
  }
  return LayoutText(DialogRoot(
      "daxia_b1", kPageWidth, kPageHeight,
      {PlainWindow(kImageset, "B1", 0, 0, kPageWidth, kPageHeight, std::move(chapters), "board"),
       PlainWindow(kImageset, "B2", 0, 0, kPageWidth, kPageHeight,
                   {PlainWindow(kImageset, "B2_top", 0, 0, kPageWidth, 200, std::move(top), "board"),
                    PlainWindow(kImageset, "B2_xia", 0, 200, kPageWidth, kPageHeight,
                                {ScrollList("scroll_list", 10, 4, kPageWidth - 10, kPageHeight - 204, MissionRow())})})}));
}

}  // namespace

void WriteSampleBigHeroDialogs(CSampleWriter& out) {
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_DaXiaA1_1.layout", FrameLayout());
  out.Write(layouts + "ui_DaXiaA1.layout", HeroPageLayout());
  out.Write(layouts + "ui_DaXiaB1.layout", ChapterPageLayout());
}
