#include "tools/sample/tree/SampleStrengthenDialogs.h"

#include <string>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleItemTips.h"
#include "tools/sample/tree/SampleLayout.h"
#include "tools/sample/tree/SampleTips.h"

using namespace sample;

namespace {

constexpr char kStrengthenImageset[] = "NewCommon_17";
constexpr char kStarImageset[] = "NewCommon_02";
constexpr char kWhiteDigits[] = "Orlyx_ArialBlack_White.fnt";
const SImagesetWindows kStrengthenSet{kStrengthenImageset};
const SImagesetWindows kStarSet{kStarImageset};
// The pages' size: the frame's child label holds them.
constexpr int kStrengthenPageWidth = 900;
constexpr int kStrengthenPageHeight = 520;
constexpr int kPanelWidth = 420;

SWindow StrengthenDigits(const std::string& name, int l, int t, int r, int b,
                         const char* font = "Orlyx_ArialBlack_Red.fnt") {
  return {"WindowsLook/StaticText", name, {l, t, r, b}, {{"InheritsAlpha", "False"}, {"Tooltip", font}}, {}};
}

SWindow StrengthenButton(const std::string& name, int l, int t, int r, int b, const std::string& text,
               std::vector<SWindow> children = {}, const char* normal = "button", const char* pushed = "button_on") {
  SWindow button = ImageButton(kStrengthenImageset, name, l, t, r, b, text, normal, pushed);
  button.m_Children = std::move(children);
  return button;
}

// The frame: seven tabs over the page area; the chosen tab shows its gold
// plate (pic_unsel_i), the others their dark one (pic_sel_i).
std::string StrengthenFrameLayout() {
  static const char* const kTabs[][2] = {{"bt_zhuangbei_qianghua", "强化"}, {"bt_zhuangbei_shengpin", "升品"},
                                         {"bt_zhuangbei_xiangqian", "镶嵌"}, {"bt_zhuangbei_hecheng", "合成"},
                                         {"bt_zhuangbei_diaozhuo", "雕琢"},  {"bt_zhuangbei_shengxing", "升星"},
                                         {"bt_fenjie", "分解"}};
  std::vector<SWindow> children = {
      PlainWindow(kStrengthenImageset, "strong_frame", 20, 20, 940, 620, {}, "frame"),
      Label("lab_child", 30, 92, 30 + kStrengthenPageWidth, 92 + kStrengthenPageHeight, ""),
      StrengthenButton("bt_close", 896, 26, 936, 66, "", {}, "close", "close")};
  for (int t = 0; t < 7; ++t) {
    const std::string n = std::to_string(t);
    const int x = 40 + t * 126;
    children.push_back(StrengthenButton(kTabs[t][0], x, 34, x + 118, 84, "",
                              {kStrengthenSet.Picture("pic_sel_" + n, 0, 0, 118, 50, "slot"),
                               kStrengthenSet.Picture("pic_unsel_" + n, 0, 0, 118, 50, "slot_on"),
                               Label("lab_tab_" + n, 0, 10, 118, 40, kTabs[t][1])},
                              "clear", "clear"));
  }
  return LayoutText(DialogRoot("equipstrong", 960, 640, std::move(children)));
}

// The role equipment panel: the figure over its circle (within the figure's
// picture) in the middle, four grids down each side below the close button
// with the worn items' names, the role's name and level below.
std::string PanelLayout() {
  std::vector<SWindow> children = {
      PlainWindow(kStrengthenImageset, "zuo_board", 0, 0, kPanelWidth, kStrengthenPageHeight, {}, "board"),
      kStrengthenSet.Picture("pic_yuandi", 130, 306, 290, 346, "yuandi"),
      kStrengthenSet.Picture("3d_role", 120, 60, 300, 350, "clear"),
      Label("label_name", 120, 20, 300, 50, ""),
      Label("lbl_CardName", 100, 440, 240, 472, "", "3_Mid", "HorzRightAligned"),
      StrengthenDigits("label_level", 250, 440, 320, 472),
      StrengthenButton("close_bt", 380, 4, 416, 40, "", {}, "close", "close")};
  for (int g = 0; g < 8; ++g) {
    const std::string n = std::to_string(g);
    const int x = g < 4 ? 12 : 328;
    const int y = 44 + (g % 4) * 118;
    children.push_back(StrengthenButton("equip_grid_" + n, x, y, x + 80, y + 80, "",
                              {kStrengthenSet.Picture("pic_kong" + n, 28, 28, 52, 52, "kong")}, "slot", "slot_on"));
    // A name of four characters (玄铁重剑) holds on one line under its grid.
    children.push_back(Label("lab_Name_" + std::to_string(g + 1), x - 10, y + 82, x + 90, y + 106, "", "5_Smallest"));
  }
  return LayoutText(DialogRoot("qianghua_zuo", kPanelWidth, kStrengthenPageHeight, std::move(children)));
}

// The strengthen page: the panel's place on the left; the item with its
// name and level, the attribute now and after the next level, the silver
// owned and the cost on the right, the two strengthen buttons below.
std::string RefineLayout() {
  return LayoutText(
      DialogRoot("refine", kStrengthenPageWidth, kStrengthenPageHeight,
                 {Label("lab_DingWei_zuo", 0, 0, kPanelWidth, kStrengthenPageHeight, ""),
                  PlainWindow(kStrengthenImageset, "refine_board", 436, 0, kStrengthenPageWidth, kStrengthenPageHeight,
                              {}, "board"),
                  kStrengthenSet.Picture("pic_attr_PinZhen", 620, 24, 720, 124, "slot_on"),
                  kStrengthenSet.Picture("pic_item", 630, 34, 710, 114, "clear"),
                  kStrengthenSet.Picture("pic_attr_item_frame", 626, 30, 714, 118, "clear"),
                  Label("label_equipName", 460, 132, 880, 164, "", "2_Big"),
                  Label("lab_level_name", 500, 176, 680, 206, "强化等级", "3_Mid", "HorzRightAligned"),
                  StrengthenDigits("label_EquipLevel", 690, 174, 790, 208, kWhiteDigits),
                  PlainWindow(kStrengthenImageset, "pic_back_Ground", 460, 226, 880, 290,
                              {kStrengthenSet.Picture("pic_attr_0", 12, 12, 52, 52, "clear"),
                               kStrengthenSet.Picture("pic_Addattr_0", 196, 20, 220, 44, "kong")},
                              "frame"),
                  StrengthenDigits("label_now_attr_0", 524, 238, 650, 278, kWhiteDigits),
                  StrengthenDigits("label_level_attr_0", 700, 238, 860, 278, "Orlyx_ArialBlack_Green.fnt"),
                  Label("lab_money_name", 470, 312, 560, 342, "银两", "3_Mid", "HorzLeftAligned"),
                  StrengthenDigits("label_now_attr_1", 560, 310, 700, 344, kWhiteDigits),
                  Label("lab_cost_name", 470, 354, 560, 384, "消耗", "3_Mid", "HorzLeftAligned"),
                  StrengthenDigits("label_level_attr_1", 560, 352, 700, 386, kWhiteDigits),
                  // The right-hand buttons end left of the top bar's right-hand column.
                  StrengthenButton("bt_selequip", 724, 60, 844, 100, "查看"),
                  StrengthenButton("bt_refine", 480, 430, 640, 484, "强化"),
                  StrengthenButton("bt_refineFast", 684, 430, 844, 484, "一键强化")}));
}

// The star-up page: the panel's place on the left; the item, its grade and
// seven stars, the star attribute now and next, and in the window "xia" the
// stone with its count, the fee and the star-up button.
std::string UpStarLayout() {
  std::vector<SWindow> children = {
      Label("lab_DingWei_zuo", 0, 0, kPanelWidth, kStrengthenPageHeight, ""),
      PlainWindow(kStrengthenImageset, "upstar_board", 436, 0, kStrengthenPageWidth, kStrengthenPageHeight, {},
                  "board"),
      StrengthenButton("gol2", 624, 20, 712, 108, "", {}, "slot_on", "slot_on"),
      Label("lb_pinjie", 460, 120, 880, 152, "", "2_Big"),
      Label("lib_zi1", 460, 214, 660, 244, "", "3_Mid"),
      Label("lib_arrow", 660, 214, 700, 244, "→", "3_Mid"),
      Label("lib_zi01", 700, 214, 880, 244, "", "3_Mid"),
      PlainWindow(
          kStrengthenImageset, "xia", 436, 260, kStrengthenPageWidth, kStrengthenPageHeight,
          {StrengthenButton("gol4", 30, 20, 118, 108, "",
                            {Label("lib_8", 4, 48, 84, 88, "", "4_Small", "HorzRightAligned")}, "slot", "slot_on"),
           Label("lib_mingzi2", 130, 30, 330, 60, "", "3_Mid", "HorzLeftAligned"),
           Label("lib_fee_name", 130, 70, 210, 100, "银两", "3_Mid", "HorzLeftAligned"),
           // Above the top bar's bottom row, which covers the page's foot.
           StrengthenButton("bt_shengpin", 150, 150, 310, 204, "升星")}),
      Label("lab_zi11", 650, 330, 800, 360, "", "3_Mid", "HorzLeftAligned")};
  for (int i = 0; i < 7; ++i) {
    const int x = 470 + i * 52;
    children.push_back(kStarSet.Picture("pic_star_up_" + std::to_string(i), x, 160, x + 40, 200, "clear"));
    children.push_back(kStarSet.Picture("pic_star_" + std::to_string(i), x, 160, x + 40, 200, "clear"));
  }
  return LayoutText(DialogRoot("upstar", kStrengthenPageWidth, kStrengthenPageHeight, std::move(children)));
}

// The compose page: the panel's place on the left; in "zuo" the worn item
// with its name and three attribute rows, in "you" the chosen bag item with
// its rows, in "xia" the preview and the inherit button.
std::string ComposeLayout() {
  std::vector<SWindow> left = {StrengthenButton("gol1", 80, 20, 168, 108, "",
                                      {kStrengthenSet.Picture("pic_kesheng1", 0, 0, 24, 24, "clear"),
                                       kStrengthenSet.Picture("pic_Man1", 64, 0, 88, 24, "clear")},
                                      "slot_on", "slot_on"),
                               Label("lab_zi1", 10, 116, 230, 146, "", "3_Mid")};
  std::vector<SWindow> right = {StrengthenButton("gol2", 80, 20, 168, 108, "", {}, "slot", "slot_on"),
                                Label("lab_zi11", 10, 116, 230, 146, "", "3_Mid")};
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    const int y = 120 + i * 34;
    left.push_back(kStrengthenSet.Picture("pic_wugong" + n, 10, y, 38, y + 28, "clear"));
    left.push_back(StrengthenDigits("lib_zi" + n, 44, y, 230, y + 28, kWhiteDigits));
    right.push_back(kStrengthenSet.Picture("pic_wugong0" + n, 10, y, 38, y + 28, "clear"));
    right.push_back(StrengthenDigits("lib_zi0" + n, 44, y, 230, y + 28, kWhiteDigits));
  }
  return LayoutText(
      DialogRoot("shengpin", kStrengthenPageWidth, kStrengthenPageHeight,
                 {Label("lab_DingWei_zuo", 0, 0, kPanelWidth, kStrengthenPageHeight, ""),
                  PlainWindow(kStrengthenImageset, "shengpin_board", 436, 0, kStrengthenPageWidth,
                              kStrengthenPageHeight, {}, "board"),
                  PlainWindow(kStrengthenImageset, "zuo", 436, 0, 668, 280, left),
                  PlainWindow(kStrengthenImageset, "you", 668, 0, kStrengthenPageWidth, 280, right),
                  PlainWindow(kStrengthenImageset, "xia", 436, 280, kStrengthenPageWidth, kStrengthenPageHeight,
                              {StrengthenButton("gol4", 30, 20, 118, 108, "",
                                                {Label("lib_8", 4, 48, 84, 88, "", "4_Small")}, "clear", "clear"),
                               StrengthenButton("gol3", 188, 20, 276, 108, "",
                                                {Label("lib_7", 4, 62, 84, 86, "", "4_Small")}, "slot", "slot_on"),
                               Label("lib_mingzi1", 290, 30, 460, 60, "", "3_Mid", "HorzLeftAligned"),
                               Label("lib_mingzi2", 290, 70, 460, 100, "", "3_Mid", "HorzLeftAligned"),
                               // Above the top bar's bottom row, which covers the page's foot.
                               StrengthenButton("bt_shengpin", 150, 118, 310, 172, "继承")})}));
}

// The equipment chooser: a list of rows, each with the item's icon (and a
// worn mark), its name, a look button and a choose button.
std::string ChooserLayout() {
  SWindow row =
      ListRow("equip_row", 300, 76,
              {StrengthenButton("bt_Equip", 6, 4, 74, 72, "",
                                {kStrengthenSet.Picture("pic_gemicon", 4, 4, 64, 64, "clear")}, "slot", "slot"),
               kStrengthenSet.Picture("pic_equipstate", 50, 4, 74, 28, "slot_on"),
               Label("lab_ShenQing_name", 80, 8, 220, 40, "", "3_Mid", "HorzLeftAligned"),
               StrengthenButton("bt_click", 80, 42, 150, 72, "查看"),
               StrengthenButton("bt_equipstate", 160, 42, 290, 72, "选择")});
  return LayoutText(DialogRoot("equipadorn_child", 320, 420, {ScrollList("scroll_list", 10, 10, 310, 410, row)},
                               kStrengthenSet.Address("frame")));
}

// The smelting page: the list of bag equipment on the left, each row with
// its selection plate, icon, name over its look button and the choose
// button; on the right the
// chosen item with its cost and the item received; the smelt button below.
// The list and the cost stand on their boards' fill: the stretched list
// board draws its rim 20 points wide and 24 high, the right one 22 wide.
std::string SmeltLayout() {
  SWindow row =
      ListRow("smelt_row", 392, 96,
              {kStrengthenSet.Picture("line_bg_2", 0, 0, 392, 96, "slot_on"),
               StrengthenButton("bt_Equip", 8, 14, 76, 82, "",
                                {kStrengthenSet.Picture("pic_gemicon", 4, 4, 64, 64, "clear")}, "slot", "slot"),
               Label("lab_ShenQing_name", 86, 2, 256, 46, "", "3_Mid", "HorzLeftAligned"),
               StrengthenButton("bt_click", 86, 50, 166, 94, "查看"),
               StrengthenButton("bt_equipstate", 256, 26, 386, 70, "选择")});
  return LayoutText(DialogRoot(
      "fenjie", kStrengthenPageWidth, kStrengthenPageHeight,
      {PlainWindow(kStrengthenImageset, "list_board", 0, 0, kPanelWidth + 16, kStrengthenPageHeight, {}, "board"),
       ScrollList("scroll_list", 22, 28, kPanelWidth - 6, kStrengthenPageHeight - 28, row),
       PlainWindow(kStrengthenImageset, "right_dlg", 436, 0, kStrengthenPageWidth, 400,
                   {Label("lab_sel_name", 20, 20, 200, 50, "分解装备", "3_Mid"),
                    StrengthenButton("bt_selequip", 66, 60, 154, 148, "", {}, "slot", "slot_on"),
                    Label("lab_gain_name", 260, 20, 440, 50, "获得物品", "3_Mid"),
                    StrengthenButton("bt_getstar", 306, 60, 394, 148, "", {}, "slot", "slot_on"),
                    Label("lab_cost_name", 32, 190, 152, 222, "消耗银两", "3_Mid", "HorzLeftAligned"),
                    Label("lab_xianshu", 162, 190, 312, 222, "", "3_Mid", "HorzLeftAligned")},
                   "board"),
       // Above the top bar's bottom row, which covers the page's foot.
       StrengthenButton("bt_fenjie", 596, 410, 756, 464, "分解")}));
}

}  // namespace

void WriteSampleStrengthenDialogs(CSampleWriter& out) {
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_equipstrong.layout", StrengthenFrameLayout());
  out.Write(layouts + "ui_QiangHua_zuo.layout", PanelLayout());
  out.Write(layouts + "ui_Refine_dlg.layout", RefineLayout());
  out.Write(layouts + "ui_EquipUpStar.layout", UpStarLayout());
  out.Write(layouts + "ShengPin.layout", ComposeLayout());
  out.Write(layouts + "ui_Equipadorn_child.layout", ChooserLayout());
  out.Write(layouts + "ui_ZhuangBeiFenJie.layout", SmeltLayout());
  WriteDigitFont(out, kWhiteDigits, 240, 240, 240);
  WriteSampleItemPicture(
      out, kPrimaryStoneIcon,
      {"primary stone", 22, 22, 44, 44, SAtlasImage::kEllipse, {120, 200, 250, 255}, {40, 110, 200, 255}});
  WriteSampleItemPicture(
      out, kAdvancedStoneIcon,
      {"advanced stone", 22, 22, 44, 44, SAtlasImage::kEllipse, {250, 170, 60, 255}, {200, 100, 20, 255}});
}
