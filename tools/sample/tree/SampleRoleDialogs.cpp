/*
 * Writes the role window, its attribute and refining pages, their two imagesets, a green digit
 * font and three item pictures. The atlas tables feed both the imagesets' texts and their pixels,
 * and the windows refer to the pictures by the names in those tables. Helpers build digits,
 * buttons, bars and whole areas; the layout functions place them under dialog roots, and the entry
 * point passes the results to the writer. Many windows are empty labels or transparent pictures
 * that are to be filled by name, so their names matter as much as their places.
 */
#include "tools/sample/tree/SampleRoleDialogs.h"

#include <iterator>
#include <string>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleItemTips.h"
#include "tools/sample/tree/SampleLayout.h"
#include "tools/sample/tree/SampleTips.h"

using namespace sample;

namespace {

// Bars are drawn at their pictures' size: 240 points wide.
constexpr int kRoleAtlasWidth = 256;
// The lowest image, bar_back, ends exactly here (304 + 16), so a further row of images needs a
// greater height.
constexpr int kRoleAtlasHeight = 320;
// The last name plate ends at 178 (148 + 30). The width is shared with the role atlas.
constexpr int kBarAtlasHeight = 192;
// The name goes both into the imageset's text and, through kRoleSet, into the windows' picture
// addresses, so the two cannot drift apart.
constexpr char kRoleImageset[] = "NewCommon_17";
constexpr char kBarImageset[] = "UI_New_GuanQia_30";
constexpr char kRoleItemIconFolder[] = "Images/god_res/item_icon/";

// Images lie 8 points apart, so that stretching one never samples its neighbour.
constexpr SAtlasImage kRoleAtlas[] = {
    {"frame", 0, 0, 64, 64, SAtlasImage::kPanel, {38, 30, 44, 255}, {200, 160, 90, 255}},
    {"board", 72, 0, 64, 64, SAtlasImage::kPanel, {28, 36, 56, 255}, {110, 130, 170, 255}},
    {"slot", 144, 0, 48, 48, SAtlasImage::kPanel, {60, 50, 40, 255}, {170, 140, 90, 255}},
    {"slot_on", 200, 0, 48, 48, SAtlasImage::kPanel, {90, 75, 50, 255}, {240, 210, 120, 255}},
    {"kong", 0, 72, 24, 24, SAtlasImage::kEllipse, {120, 110, 100, 120}, {120, 110, 100, 120}},
    {"pic_hong", 0, 232, 240, 16, SAtlasImage::kPanel, {210, 50, 40, 255}, {150, 30, 25, 255}},
    {"pic_lan", 0, 256, 240, 16, SAtlasImage::kPanel, {50, 110, 220, 255}, {30, 70, 160, 255}},
    {"pic_lv", 0, 280, 240, 16, SAtlasImage::kPanel, {60, 190, 70, 255}, {35, 130, 45, 255}},
    {"bar_back", 0, 304, 240, 16, SAtlasImage::kPanel, {20, 20, 24, 230}, {90, 90, 100, 255}},
    {"yuandi", 104, 96, 96, 32, SAtlasImage::kEllipse, {90, 70, 140, 200}, {90, 70, 140, 200}},
    {"coin_gold", 208, 96, 24, 24, SAtlasImage::kEllipse, {240, 200, 50, 255}, {240, 200, 50, 255}},
    {"coin_silver", 0, 136, 24, 24, SAtlasImage::kEllipse, {200, 205, 215, 255}, {200, 205, 215, 255}},
    {"tab_ren", 32, 136, 48, 40, SAtlasImage::kPanel, {150, 110, 40, 255}, {250, 220, 120, 255}},
    {"tab_bao", 88, 136, 48, 40, SAtlasImage::kPanel, {40, 70, 120, 255}, {120, 170, 230, 255}},
    {"close", 144, 136, 32, 32, SAtlasImage::kEllipse, {190, 50, 40, 255}, {190, 50, 40, 255}},
    {"button", 0, 184, 96, 32, SAtlasImage::kPanel, {170, 40, 30, 255}, {240, 200, 90, 255}},
    {"button_on", 104, 184, 96, 32, SAtlasImage::kPanel, {120, 28, 20, 255}, {200, 160, 70, 255}},
    {"icon", 208, 184, 40, 40, SAtlasImage::kPanel, {50, 80, 60, 255}, {140, 200, 150, 255}},
    {"icon_on", 208, 136, 40, 40, SAtlasImage::kPanel, {120, 100, 30, 255}, {250, 220, 90, 255}},
    {"clear", 184, 136, 16, 16, SAtlasImage::kPanel, {0, 0, 0, 0}, {0, 0, 0, 0}},
};

// The bars are 240 × 16 like those of the role atlas, so they fit the same places.
constexpr SAtlasImage kBarAtlas[] = {
    {"pic_changtiao2", 0, 0, 240, 16, SAtlasImage::kPanel, {230, 140, 40, 255}, {170, 90, 20, 255}},
    {"pic_changtiao3", 0, 24, 240, 16, SAtlasImage::kPanel, {170, 80, 200, 255}, {110, 50, 140, 255}},
    {"pic_changtiao4", 0, 48, 240, 16, SAtlasImage::kPanel, {60, 190, 200, 255}, {30, 120, 130, 255}},
    // The big heroes' name plates, rows 0 to 2, each with its hero's name.
    {"pic_ming12", 0, 72, 200, 30, SAtlasImage::kPanel, {200, 150, 40, 255}, {250, 230, 150, 255}},
    {"pic_ming11", 0, 110, 200, 30, SAtlasImage::kPanel, {60, 130, 200, 255}, {170, 210, 250, 255}},
    {"pic_ming10", 0, 148, 200, 30, SAtlasImage::kPanel, {170, 60, 60, 255}, {240, 170, 160, 255}},
};
// The first field repeats the name of a plate in kBarAtlas and ties the caption to it; renaming a
// plate means renaming it here too.
constexpr SAtlasCaption kBigHeroNames[] = {{"pic_ming12", "剑圣", 26, {255, 255, 255, 255}},
                                           {"pic_ming11", "刀神", 26, {255, 255, 255, 255}},
                                           {"pic_ming10", "枪王", 26, {255, 255, 255, 255}}};

// The worn items' pictures: a sword, a helmet and a coat on a dark plate.
constexpr SAtlasImage kItemIcons[][2] = {
    {{"plate", 0, 0, 87, 87, SAtlasImage::kPanel, {40, 40, 48, 255}, {150, 150, 160, 255}},
     {"sword", 38, 8, 12, 70, SAtlasImage::kPanel, {210, 215, 230, 255}, {120, 120, 140, 255}}},
    {{"plate", 0, 0, 87, 87, SAtlasImage::kPanel, {40, 40, 48, 255}, {150, 150, 160, 255}},
     {"helmet", 14, 18, 60, 50, SAtlasImage::kPanel, {180, 140, 60, 255}, {120, 90, 30, 255}}},
    {{"plate", 0, 0, 87, 87, SAtlasImage::kPanel, {40, 40, 48, 255}, {150, 150, 160, 255}},
     {"coat", 18, 12, 52, 64, SAtlasImage::kPanel, {60, 120, 90, 255}, {30, 80, 60, 255}}},
};

const SImagesetWindows kRoleSet{kRoleImageset};

SWindow RoleDigits(const std::string& name, int l, int t, int r, int b) {
  // The digit font's file name travels in the Tooltip property, and there is no Text property: the
  // number has to be set later.
  return {"WindowsLook/StaticText",
          name,
          {l, t, r, b},
          {{"InheritsAlpha", "False"}, {"Tooltip", "Orlyx_ArialBlack_Red.fnt"}},
          {}};
}

SWindow RoleButton(const std::string& name, int l, int t, int r, int b, const std::string& text,
                   const char* normal = "button", const char* pushed = "button_on",
                   std::vector<SWindow> children = {}) {
  // The disabled picture is the pushed one, so a disabled button looks like a pressed one.
  SWindow button{"WindowsLook/ImageButton",
                 name,
                 {l, t, r, b},
                 {{"NormalImage", kRoleSet.Address(normal)},
                  {"PushedImage", kRoleSet.Address(pushed)},
                  {"DisabledImage", kRoleSet.Address(pushed)}},
                 std::move(children)};
  // Slots, icons and the close button pass an empty text and get no text, font or colour
  // properties at all.
  if (!text.empty()) {
    button.m_Properties.insert(button.m_Properties.end(),
                               {{"Text", text}, {"Font", "3_Mid"}, {"NormalTextColour", "FFFFF0C0"}});
  }
  return button;
}

// The role area, inside the frame and left of the pages' board: the figure
// stands in the middle over its circle (which lies within the figure's
// picture), the fight power below it; four slots on each side, each with
// its empty mark and its name under it.
SWindow RoleArea() {
  // Coordinates here count from the corner of wnd_attr at (44, 88). The figure's place is a
  // transparent picture of 180 × 290, the same size as the separate rolePic dialog, and the circle
  // at 258 to 294 lies within its height of 10 to 300.
  std::vector<SWindow> children = {kRoleSet.Picture("pic_yuandi", 138, 258, 298, 294, "yuandi"),
                                   kRoleSet.Picture("3d_role", 128, 10, 308, 300, "clear"),
                                   Label("zhandouli", 104, 320, 204, 364, "战斗力"),
                                   RoleDigits("lab_shuzi", 204, 320, 336, 364)};
  for (int s = 0; s < 8; ++s) {
    const std::string n = std::to_string(s);
    // Slots 0 to 3 go down the left side and 4 to 7 down the right: slot 6 stands at x = 346, y =
    // 248. The names reach 8 points past the slots on both sides, so they span 0 to 434 of the
    // window's 436 points, and the lowest ends at 492 of 520.
    const int x = s < 4 ? 8 : 346;
    const int y = (s % 4) * 124;
    children.push_back(RoleButton("equip_grid_" + n, x, y, x + 80, y + 80, "", "slot", "slot_on",
                              {kRoleSet.Picture("pic_kong" + n, 28, 28, 52, 52, "kong")}));
    // The name under the slot, its box wide and high enough for a name of
    // four characters.
    children.push_back(Label("lab_EquipName" + n, x - 8, y + 80, x + 88, y + 120, "", "5_Smallest"));
  }
  return kRoleSet.Window("wnd_attr", 44, 88, 480, 608, std::move(children));
}

// The bag page: four rows of four cells, each with its stack count, the
// lock picture and the role and VIP levels that open a locked cell; the sort
// button and the two page buttons below.
SWindow BagPage() {
  // The buttons start at 420, below the last row of cells, which ends at 390 (14 + 3 * 96 + 88).
  std::vector<SWindow> children = {RoleButton("packet_trim", 20, 420, 140, 468, "整理"),
                                   RoleButton("bt_package_last", 180, 420, 280, 468, "上页"),
                                   RoleButton("bt_package_next", 290, 420, 390, 468, "下页")};
  for (int c = 0; c < 16; ++c) {
    const std::string n = std::to_string(c);
    // Cells are numbered along the rows: cell 6 is column 2 of row 1, at x = 206, y = 110. The
    // last column also ends at 390, inside the page's 400.
    const int x = 14 + (c % 4) * 96;
    const int y = 14 + (c / 4) * 96;
    // The 0 in the count label's name is a fixed part and no padding: cell 12 has
    // package_MaxNum_012. The lock picture comes from the bag's imageset and not from this file's,
    // so that imageset has to be there as well.
    children.push_back(RoleButton("package_grid_" + n, x, y, x + 88, y + 88, "", "slot", "slot_on",
                              {Label("package_MaxNum_0" + n, 40, 48, 86, 88, "", "4_Small", "RightAligned"),
                               PictureWindow(kBagImageset, "pic_lock_tips_" + n, 28, 26, 60, 62, "pic_suo"),
                               RoleDigits("lbl_lock_open_lv_" + n, 2, 2, 46, 30),
                               RoleDigits("lbl_lock_open_viplv_" + n, 42, 58, 86, 86)}));
  }
  // The page has the same rectangle as the board right_BianKuang and no picture of its own; the
  // board supplies its background. Moving one means moving the other.
  return kRoleSet.Window("wnd_package", 480, 80, 880, 580, std::move(children));
}

std::string RoleWndLayout() {
  // The frame, the board and the areas are siblings under the root, so their places are in the
  // design's coordinates and moving the frame does not carry the rest along. The role area ends at
  // 480, where the board begins, and the tabs and the purse stand in the strip above the board's
  // top at 80.
  return LayoutText(DialogRoot(
      "role_dlg", 960, 640,
      {kRoleSet.Window("role_frame", 40, 30, 920, 610, {}, "frame"), RoleArea(),
       kRoleSet.Window("right_BianKuang", 480, 80, 880, 580, {}, "board"),
       kRoleSet.Picture("pic_Ren", 490, 36, 538, 76, "tab_ren"),
       kRoleSet.Picture("pic_Bao", 546, 36, 594, 76, "tab_bao"),
       kRoleSet.Picture("pic_jinzi", 620, 42, 644, 66, "coin_gold"), RoleDigits("lab_qian1", 648, 38, 740, 70),
       kRoleSet.Picture("pic_yinzi", 750, 42, 774, 66, "coin_silver"), RoleDigits("lab_qian2", 778, 38, 870, 70),
       Label("lab_ren_mingche", 60, 40, 260, 72, "", "2_Big", "LeftAligned"),
       Label("lab_dengji", 270, 40, 370, 72, "", "3_Mid", "LeftAligned"),
       RoleButton("close_bt", 876, 34, 916, 74, "", "close", "close"), BagPage()}));
}

std::string RolePicLayout() {
  // The "clear" image has zero alpha, so the dialog shows nothing by itself and merely reserves
  // the figure's 180 × 290 points.
  return LayoutText(DialogRoot("rolePic", 180, 290, {kRoleSet.Picture("pic_role", 0, 0, 180, 290, "clear")}));
}

// A bar's dark back, its placeholder (the bar itself is made over it) and its text.
void AddBar(std::vector<SWindow>& windows, const char* caption, const char* place, const char* text, int top) {
  // The suffixes _name and _di derive the caption's and the back's names from the place's, so one
  // place name may serve for one bar in a layout.
  windows.push_back(Label(std::string(place) + "_name", 10, top, 80, top + 24, caption, "3_Mid", "LeftAligned"));
  windows.push_back(kRoleSet.Picture(std::string(place) + "_di", 80, top + 4, 320, top + 20, "bar_back"));
  // The place's name is also the name of its picture, so a caller has to pass an image of the role
  // atlas, such as pic_hong. The rectangle of 240 × 16 is that picture's own size; another size
  // would stretch it.
  windows.push_back(kRoleSet.Picture(place, 80, top + 4, 320, top + 20, place));
  windows.push_back(Label(text, 80, top, 320, top + 24, ""));
}

std::string AttrLayout() {
  // The dialog is 400 × 500, the size of the role window's board. The bars follow one another at a
  // pitch of 34 points, and their value texts lie over them, empty until filled.
  std::vector<SWindow> windows;
  AddBar(windows, "生命", "pic_hong", "lab_shengming", 16);
  AddBar(windows, "荣誉", "pic_lan", "lab_xiuzhen", 50);
  AddBar(windows, "经验", "pic_lv", "lab_jingyan", 84);
  windows.push_back(Label("lab_zhanli", 10, 120, 130, 150, "战斗力", "3_Mid", "LeftAligned"));
  windows.push_back(RoleDigits("lab_zi10", 130, 118, 310, 150));
  // The fight power's parts on their line, the page buttons below them.
  windows.push_back(Label("lab_zi11", 10, 152, 130, 186, "", "4_Small"));
  windows.push_back(Label("lab_zi12", 140, 152, 260, 186, "", "4_Small"));
  windows.push_back(Label("lab_zi13", 270, 152, 390, 186, "", "4_Small"));
  windows.push_back(RoleButton("bt_jichu", 10, 190, 130, 234, "基础"));
  windows.push_back(RoleButton("bt_yuansu", 140, 190, 260, 234, "元素"));
  // An empty label that marks a place: it is 380 wide and 260 high, which has room for an
  // attribute page of 380 × 250.
  windows.push_back(Label("lab_DingWei", 10, 230, 390, 490, ""));
  return LayoutText(DialogRoot("role1", 400, 500, std::move(windows)));
}

// An attribute page: the captions and values in two columns.
std::string AttrPageLayout(const char* name, const std::vector<std::pair<const char*, const char*>>& lines) {
  std::vector<SWindow> labels;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int x = i % 2 == 0 ? 0 : 190;
    const int y = static_cast<int>(i / 2) * 40 + 10;
    // The pair holds the caption first and the value label's name second. The caption's own window
    // takes that name with _name added, so a name may occur once in a page.
    labels.push_back(
        Label(std::string(lines[i].second) + "_name", x, y, x + 80, y + 30, lines[i].first, "3_Mid", "LeftAligned"));
    labels.push_back(Label(lines[i].second, x + 80, y, x + 180, y + 30, "", "3_Mid", "LeftAligned"));
  }
  return LayoutText(DialogRoot(name, 380, 250, {kRoleSet.Window("wnd_attr", 0, 0, 380, 250, std::move(labels))}));
}

std::string RoleFosterLayout() {
  // The labels are numbered through the whole page, lab_txt1 to lab_txt17, and the loops below
  // compute some of the numbers, so adding a line in the middle would shift names that are looked
  // up elsewhere by number.
  std::vector<SWindow> children = {Label("lab_txt1", 10, 12, 390, 40, "", "4_Small")};
  for (int i = 0; i < 3; ++i) {
    const int top = 54 + i * 40;
    const std::string n = std::to_string(i);
    children.push_back(kRoleSet.Picture("pic_liangdi" + n, 20, top + 5, 260, top + 21, "bar_back"));
    // A transparent placeholder over the bar's back, with the same 240 × 16 points as the atlas's
    // bars, so that one of them fits it unstretched.
    children.push_back(kRoleSet.Picture("pic_liang" + n, 20, top + 5, 260, top + 21, "clear"));
    // The three rows give lab_txt2 to lab_txt4 on the bars and lab_txt5 to lab_txt7 as digits
    // beside them: row 1 has lab_txt3 and lab_txt6.
    children.push_back(Label("lab_txt" + std::to_string(2 + i), 20, top, 260, top + 26, ""));
    children.push_back(RoleDigits("lab_txt" + std::to_string(5 + i), 280, top - 2, 390, top + 28));
  }
  children.push_back(Label("lab_txt8", 20, 184, 200, 212, "", "3_Mid", "LeftAligned"));
  children.push_back(Label("lab_txt9", 200, 184, 320, 212, "", "3_Mid", "LeftAligned"));
  children.push_back(Label("lab_txt10", 20, 218, 200, 246, "", "3_Mid", "LeftAligned"));
  children.push_back(RoleDigits("lab_txt11", 200, 216, 320, 248));
  const char* captions[] = {"lab_txt12", "lab_txt13", "lab_txt14", "lab_txt15"};
  const int icons[] = {0, 1, 2, 3};
  for (int i = 0; i < 4; ++i) {
    // Four icons in two rows of two: icon 3 stands at x = 210, y = 318, and its caption lab_txt15
    // begins 6 points to the right of it.
    const int x = i % 2 == 0 ? 20 : 210;
    const int y = 262 + (i / 2) * 56;
    children.push_back(
        RoleButton("pic_gemicon" + std::to_string(icons[i]), x, y, x + 44, y + 44, "", "icon", "icon_on"));
    children.push_back(Label(captions[i], x + 50, y + 8, x + 170, y + 36, "", "4_Small", "LeftAligned"));
  }
  children.push_back(Label("lab_txt16", 20, 378, 100, 400, "", "4_Small", "LeftAligned"));
  children.push_back(Label("lab_txt17", 210, 378, 290, 400, "", "4_Small", "LeftAligned"));
  // The refine button overlaps the save button (140 to 180) and the give-up button (220 to 260),
  // so it cannot be shown together with them without covering them: either it or the pair should
  // be visible.
  children.push_back(RoleButton("bt_peiyang", 140, 420, 260, 464, "精炼"));
  children.push_back(RoleButton("bt_baocun", 60, 420, 180, 464, "保存"));
  children.push_back(RoleButton("bt_fangqi", 220, 420, 340, 464, "放弃"));
  return LayoutText(DialogRoot("peiyang", 400, 500, {kRoleSet.Window("you_dlg", 0, 0, 400, 500, std::move(children))}));
}

}  // namespace

void WriteSampleRoleDialogs(CSampleWriter& out) {
  const std::string imagesets = kImagesetFolder;
  // The imageset's text names the picture file written next, so both have to keep the same name
  // and folder and be made from the same table.
  out.Write(imagesets + kRoleImagesetFile,
            ImagesetText(kRoleImageset, "NewCommon_17.png", kRoleAtlas, std::size(kRoleAtlas)));
  out.WritePicture(imagesets + "NewCommon_17.png", kRoleAtlasWidth, kRoleAtlasHeight,
                   Pixels(kRoleAtlasWidth, kRoleAtlasHeight, kRoleAtlas, std::size(kRoleAtlas)));
  out.Write(imagesets + kRoleBarImagesetFile,
            ImagesetText(kBarImageset, "UI_New_GuanQia_30.png", kBarAtlas, std::size(kBarAtlas)));
  // This atlas is painted with captions, because the heroes' names are part of the plates' pixels
  // and not texts in a layout.
  out.WritePicture(imagesets + "UI_New_GuanQia_30.png", kRoleAtlasWidth, kBarAtlasHeight,
                   CaptionedPixels(kRoleAtlasWidth, kBarAtlasHeight, kBarAtlas, kBigHeroNames));
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_role_dlg.layout", RoleWndLayout());
  out.Write(layouts + "ui_rolePic_dlg.layout", RolePicLayout());
  out.Write(layouts + "ui_role1_dlg.layout", AttrLayout());
  // The label names are listed by hand because their numbers have gaps and one has none. Both
  // attribute pages use names such as lab_zi1 for different values, which works because they are
  // separate layouts.
  out.Write(layouts + "ui_JiChu.layout",
            AttrPageLayout("jichu", {{"生命", "lab_zi1"}, {"攻击", "lab_zi2"}, {"命中", "lab_zi4"}, {"暴击", "lab_zi"},
                                     {"防御", "lab_zi8"}, {"闪避", "lab_zi9"}, {"韧性", "lab_zi10"}}));
  out.Write(layouts + "ui_YuanSu.layout",
            AttrPageLayout("yuansu", {{"金", "lab_zi"}, {"木", "lab_zi1"}, {"水", "lab_zi2"}, {"火", "lab_zi4"},
                                      {"土", "lab_zi5"}, {"金抗", "lab_zi6"}, {"木抗", "lab_zi7"}, {"水抗", "lab_zi8"},
                                      {"火抗", "lab_zi9"}, {"土抗", "lab_zi10"}}));
  out.Write(layouts + "ui_ShiZhuangPeiYang.layout", RoleFosterLayout());
  WriteDigitFont(out, "Orlyx_ArialBlack_Green.fnt", 60, 210, 80);
  // The order has to match kItemIcons: sword, helmet, coat. A mismatch would still build and write
  // the pictures under each other's names.
  const int icons[] = {kSwordIcon, kHelmetIcon, kCoatIcon};
  for (int i = 0; i < 3; ++i) {
    // The two zeros are a fixed prefix and do not pad the number to a width, so the file name's
    // length follows the icon number's.
    const std::string name = std::string(kRoleItemIconFolder) + "item_00" + std::to_string(icons[i]) + ".png";
    // The 2 counts the images of one icon, the plate and the shape on it; 87 × 87 is the plate's
    // full size.
    out.WritePicture(name, 87, 87, Pixels(87, 87, kItemIcons[i], 2));
  }
}
