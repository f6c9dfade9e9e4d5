/*
 * Builds the text of three dialog layouts and hands each to the writer. Small helpers make single
 * windows from the pictures of one imageset, the row and detail functions group them into SWindow
 * trees, and each layout function roots its tree with DialogRoot and turns it into text with
 * LayoutText. The frame and the two pages share no window objects, only the page size constants,
 * which keep the frame's page window and the pages' roots equal. Inside a tree, a child's
 * coordinates count from its parent's corner.
 */
#include "tools/sample/tree/SampleBigHeroDialogs.h"

#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr char kBigHeroImageset[] = "NewCommon_17";  // the role window's
// Both pages fill the frame's page window.
constexpr int kBigHeroPageWidth = 880;
// The frame puts the page window at y 90, so it ends at 630, 6 points above the frame's lower edge
// at 636. A page more than 6 points higher would stick out of the frame.
constexpr int kBigHeroPageHeight = 540;
// The chapter's list shows three whole mission rows.
constexpr int kMissionRowHeight = 96;

// The form an image property takes: "button_on" becomes "set:NewCommon_17 image:button_on".
std::string BigHeroAddress(const char* image) { return std::string("set:") + kBigHeroImageset + " image:" + image; }

SWindow BigHeroPicture(const std::string& name, int l, int t, int r, int b, const char* image,
                std::vector<SWindow> children = {}) {
  // PictureWindow takes no children here, so they are set afterwards. The assignment replaces the
  // whole list instead of adding to it.
  SWindow picture = PictureWindow(kBigHeroImageset, name, l, t, r, b, image);
  picture.m_Children = std::move(children);
  return picture;
}

SWindow BigHeroLeft(const std::string& name, int l, int t, int r, int b, const std::string& text = "") {
  return Label(name, l, t, r, b, text, "3_Mid", "LeftAligned");
}

// A button whose disabled picture is its pushed one: the current tab and
// unused chapters show it.
SWindow BigHeroButton(const std::string& name, int l, int t, int r, int b, const std::string& text,
               const char* normal = "button", const char* pushed = "button_on", std::vector<SWindow> children = {}) {
  SWindow button = ImageButton(kBigHeroImageset, name, l, t, r, b, text, normal, pushed);
  // Uses the same image name that ImageButton gets as its pushed picture, so a caller who changes
  // the pushed picture changes the disabled one with it.
  button.m_Properties.emplace_back("DisabledImage", BigHeroAddress(pushed));
  button.m_Children = std::move(children);
  return button;
}

// A mark: a plate with its word.
SWindow Mark(const std::string& name, int l, int t, int r, int b, const char* image, const char* word) {
  // The label starts at 0, 0 because it lies inside the plate, and takes the plate's size: a mark
  // from 370, 8 to 470, 52 gets a label of 100 × 44. The "_text" suffix keeps its name apart from
  // the plate's.
  return BigHeroPicture(name, l, t, r, b, image, {Label(name + "_text", 0, 0, r - l, b - t, word, "4_Small")});
}

std::string BigHeroFrameLayout() {
  // The tabs, the close button and the page window are siblings of the frame picture, not its
  // children, so their coordinates count from the dialog's corner. The tabs end at 82 and leave 8
  // points above the page window.
  return LayoutText(DialogRoot("daxia_dlg", 960, 640,
                               {PlainWindow(kBigHeroImageset, "daxia_frame", 20, 20, 940, 636, {}, "frame"),
                                BigHeroButton("bt_daxia", 60, 30, 220, 82, "大侠", "tab_ren", "button_on"),
                                BigHeroButton("bt_lilian", 240, 30, 400, 82, "历练", "tab_bao", "button_on"),
                                BigHeroButton("bt_close", 872, 30, 912, 70, "", "close", "close"),
                                Label("lab_chuangti", 40, 90, 40 + kBigHeroPageWidth, 90 + kBigHeroPageHeight, "")}));
}

// A hero row: its figure, name plate, marks and befriending text over the
// mask, the view button holding its two captions, which ends left of the
// top bar's right-hand column.
SWindow HeroRow() {
  // The marks "pic_yijie" and "pic_weijie" share one rectangle, so the row has room for only one
  // of them at a time. The same holds for the two captions in the view button, which repeat its
  // size of 120 × 48 and must change with it.
  return ListRow(
      "hero_row", 860, 124,
      {BigHeroPicture("row_bg", 0, 2, 860, 122, "board"), BigHeroPicture("pic_3dren", 10, 4, 130, 120, "clear"),
       BigHeroPicture("lin_huangkuang", 0, 2, 860, 122, "slot_on"),
       BigHeroPicture("pic_mingcheng1", 150, 14, 350, 44, "clear"),
       Mark("pic_yijie", 370, 8, 470, 52, "slot_on", "已结识"), Mark("pic_weijie", 370, 8, 470, 52, "slot", "未结识"),
       Mark("pic_chuzhan", 490, 8, 590, 52, "button", "出战"), BigHeroLeft("lab_xueyi", 610, 14, 700, 44),
       BigHeroLeft("lab_jishu", 610, 60, 700, 90), PlainWindow(kBigHeroImageset, "mengban", 0, 2, 860, 122, {}),
       BigHeroLeft("lab_mingzi1", 150, 64, 680, 100),
       BigHeroButton("bt_chakan", 700, 40, 820, 88, "", "clear", "clear",
                     {Mark("pic_chakan", 0, 0, 120, 48, "button", "查看"),
                      Mark("pic_baifang", 0, 0, 120, 48, "tab_ren", "拜访")})});
}

SWindow HeroDetail() {
  // The experience bar is two pictures on the same rectangle, "pic_hvtu" after its background.
  // Move or resize them together.
  std::vector<SWindow> windows = {
      Label("lab_dongfang", 20, 14, 300, 50, "", "2_Big"), BigHeroPicture("ren", 20, 60, 300, 400, "clear"),
      BigHeroLeft("lab_level", 320, 14, 400, 44, "等级"), BigHeroLeft("lab_miaoshu1", 400, 14, 860, 44),
      BigHeroLeft("lab_exp", 320, 54, 400, 84, "经验"), BigHeroLeft("lab_jingyan", 400, 54, 560, 84),
      BigHeroPicture("pic_bar_bg", 570, 60, 810, 76, "bar_back"), BigHeroPicture("pic_hvtu", 570, 60, 810, 76, "clear"),
      BigHeroLeft("lab_wnben1", 320, 94, 860, 124), BigHeroLeft("lab_wenben2", 320, 134, 860, 164)};
  const char* const attributes[] = {"攻击", "防御", "生命"};
  for (int i = 0; i < 3; ++i) {
    // The lines start at 174, 214 and 254, and the last ends at 284, clear of the learning item's
    // caption at 316.
    const int y = 174 + 40 * i;
    windows.push_back(BigHeroLeft("lab_attr" + std::to_string(i), 320, y, 400, y + 30, attributes[i]));
    // The number is appended to a name that already ends in 1, giving "lab_miaoshu12" to
    // "lab_miaoshu14". The plain "lab_miaoshu1" above is the level's value, so counting from 2 + i
    // keeps the four names distinct.
    windows.push_back(BigHeroLeft("lab_miaoshu1" + std::to_string(2 + i), 400, y, 600, y + 30));
  }
  // The buttons stay above the top bar's menu row.
  const std::vector<SWindow> rest = {BigHeroPicture("skill_slot", 640, 174, 708, 242, "slot"),
                                     BigHeroPicture("cur_sel_skill_pic", 640, 174, 708, 242, "clear"),
                                     Label("selskillname", 560, 250, 800, 280, ""),
                                     BigHeroLeft("lab_item", 320, 316, 380, 346, "道具"),
                                     BigHeroButton("bt_gold", 390, 296, 470, 376, "", "icon", "icon_on"),
                                     BigHeroButton("bt_xueyi", 320, 390, 440, 438, "学艺"),
                                     BigHeroButton("bt_qianduo", 460, 390, 580, 438, "前往"),
                                     BigHeroButton("bt_yaoqing", 600, 390, 720, 438, "邀请"),
                                     BigHeroButton("bt_fanhui", 740, 390, 860, 438, "返回")};
  // Appended last, so these windows follow the attribute lines in the child order.
  windows.insert(windows.end(), rest.begin(), rest.end());
  return PlainWindow(kBigHeroImageset, "DaXiaA2_dlg", 0, 0, kBigHeroPageWidth, kBigHeroPageHeight, std::move(windows),
                     "board");
}

std::string HeroPageLayout() {
  // The list and the detail both cover the whole page, so they are meant to be shown in turn. The
  // inset of 10 points leaves the list 860 wide, exactly a hero row's width, and 520 high, enough
  // for four whole rows of 124.
  return LayoutText(DialogRoot(
      "daxia_a1", kBigHeroPageWidth, kBigHeroPageHeight,
      {PlainWindow(kBigHeroImageset, "A1_zuo", 0, 0, kBigHeroPageWidth, kBigHeroPageHeight,
                   {ScrollList("scroll_list", 10, 10, kBigHeroPageWidth - 10, kBigHeroPageHeight - 10, HeroRow())}),
       HeroDetail()}));
}

// A mission row: the card head under its select button, name, stars, runs,
// the fight button and the selection frame.
SWindow MissionRow() {
  // The selection frame and the select button spell out the row's height as 96. Change them
  // together with kMissionRowHeight, or they no longer match the row.
  std::vector<SWindow> cells = {
      BigHeroPicture("kuang2", 0, 0, 860, 96, "slot_on"), BigHeroButton("bt_sel", 0, 0, 110, 96, "", "clear", "clear"),
      BigHeroPicture("pic_tupian1", 10, 4, 98, 92, "clear"), BigHeroLeft("lab_zi2", 120, 30, 330, 66)};
  for (int j = 1; j <= 3; ++j) {
    // Stars are 28 wide and 36 apart: they start at 340, 376 and 412, and the last ends at 440,
    // before the runs' text at 470.
    const int x = 340 + 36 * (j - 1);
    cells.push_back(BigHeroPicture("pic_xingxing" + std::to_string(j), x, 34, x + 28, 62, "coin_gold"));
  }
  cells.push_back(BigHeroLeft("lab_zi1", 470, 30, 580, 66));
  cells.push_back(BigHeroButton("bt_zhandou", 700, 24, 820, 72, "战斗"));
  return ListRow("mission_row", 860, kMissionRowHeight, std::move(cells));
}

std::string ChapterPageLayout() {
  const char* const names[] = {"剑圣篇", "刀神篇", "枪王篇"};
  std::vector<SWindow> chapters;
  for (int i = 0; i <= 12; ++i) {
    const int x = 30 + 168 * (i % 5);
    const int y = 30 + 100 * (i / 5);
    // Only the first three chapters have names of their own, so the bound 3 must match the array's
    // length. The rest are numbered from 1: button 3 reads "篇章4".
    chapters.push_back(BigHeroButton("bt_" + std::to_string(i), x, y, x + 150, y + 80,
                                     i < 3 ? names[i] : "篇章" + std::to_string(i + 1)));
  }
  // The three line boxes are 44 high but start 36 apart, so neighbours overlap by 8 points. The
  // last ends at 116, just above the icons at 120.
  std::vector<SWindow> top = {
      // The three text lines above the reward icons, each as high as its line.
      BigHeroLeft("lab_wenben1", 20, 0, 600, 44),            BigHeroLeft("lab_wenben2", 20, 36, 300, 80),
      BigHeroLeft("lab_wenben7", 20, 72, 860, 116),          BigHeroLeft("lab_stamina", 620, 10, 700, 40, "体力"),
      BigHeroLeft("lab_wenben4", 700, 10, 860, 40),          BigHeroLeft("lab_wenben6", 620, 46, 860, 76),
      BigHeroButton("bt_fanhui", 720, 140, 820, 188, "返回")};
  for (int n = 1; n <= 4; ++n) {
    // The icons start at 20, 110, 200 and 290. They end at y 200, which is also the lower edge of
    // "B2_top", so a taller icon would leave its panel.
    const int x = 20 + 90 * (n - 1);
    top.push_back(BigHeroButton("gold" + std::to_string(n), x, 120, x + 80, 200, "", "icon", "icon_on"));
  }
  // "B1" and "B2" fill the same page. "B2" is split at y 200, so "B2_xia" is 340 high, and the
  // list of three 96-point rows ends at 292 within it.
  return LayoutText(DialogRoot(
      "daxia_b1", kBigHeroPageWidth, kBigHeroPageHeight,
      {PlainWindow(kBigHeroImageset, "B1", 0, 0, kBigHeroPageWidth, kBigHeroPageHeight, std::move(chapters), "board"),
       PlainWindow(kBigHeroImageset, "B2", 0, 0, kBigHeroPageWidth, kBigHeroPageHeight,
                   {PlainWindow(kBigHeroImageset, "B2_top", 0, 0, kBigHeroPageWidth, 200, std::move(top), "board"),
                    PlainWindow(kBigHeroImageset, "B2_xia", 0, 200, kBigHeroPageWidth, kBigHeroPageHeight,
                                {ScrollList("scroll_list", 10, 4, kBigHeroPageWidth - 10, 4 + 3 * kMissionRowHeight,
                                            MissionRow())})})}));
}

}  // namespace

void WriteSampleBigHeroDialogs(CSampleWriter& out) {
  // Folder and file name are joined with nothing between them, so the constant has to bring its
  // own separator.
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_DaXiaA1_1.layout", BigHeroFrameLayout());
  out.Write(layouts + "ui_DaXiaA1.layout", HeroPageLayout());
  out.Write(layouts + "ui_DaXiaB1.layout", ChapterPageLayout());
}
