/*
 * Writes the resource files that the role window's dialogs load in the tests, so that they can be
 * built without the game's real art. The layout functions return trees of named windows with their
 * rectangles, some nested inside others, and WriteRoleFixtures turns them into files in the given
 * folder together with the imagesets and fonts. That has to happen before the stage loads its
 * imagesets and before a window is built, as the role fixture's SetUp does. The dialogs find their
 * controls by name, so a name changed here must match the one the code under test asks for.
 */
#pragma once

// The role window's fixtures: its six layouts in a compact form, the two
// imagesets of its bars ("NewCommon_17", "UI_New_GuanQia_30") cut from the
// test imageset's picture beside "T", and the red and green digit fonts.

#include <iterator>
#include <string>
#include <vector>

#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/ui/tests/LayoutXml.h"

namespace roletest {

using dialog_test::Button;
using dialog_test::Digits;
using dialog_test::Image;
using dialog_test::Plain;
using dialog_test::SWnd;
using dialog_test::Text;

// The role area: the figure place, the fight power and eight slots, each
// with its empty-slot hint and name label.
inline SWnd RoleArea() {
  std::vector<SWnd> children = {Image("3d_role", 130, 60, 330, 360), Image("pic_yuandi", 150, 340, 310, 380),
                                Text("zhandouli", 120, 400, 220, 430), Digits("lab_shuzi", 230, 400, 400, 430)};
  // Slots 0 to 3 form the left column at x 10 and slots 4 to 7 the right one at x 360, with rows
  // 120 apart. Slot 5 lands at x 360 and y 40 + 1 * 120 = 160.
  for (int s = 0; s < 8; ++s) {
    const std::string n = std::to_string(s);
    const int x = s < 4 ? 10 : 360;
    const int y = 40 + (s % 4) * 120;
    // The hint is a child of the button and its rectangle is the same for every slot, as it counts
    // from the button's corner.
    children.push_back(Button("equip_grid_" + n, x, y, x + 80, y + 80, {Image("pic_kong" + n, 20, 20, 60, 60, "set:T image:white")}));
    // The name label is a sibling of the button, not a child, and starts 2 below its lower edge.
    children.push_back(Text("lab_EquipName" + n, x, y + 82, x + 80, y + 104));
  }
  return Plain("wnd_attr", 20, 60, 480, 620, children);
}

// The bag page: sixteen cells, each with its count and three lock marks,
// the sort button and the two page buttons.
inline SWnd BagPage() {
  std::vector<SWnd> children = {Button("packet_trim", 20, 500, 120, 540), Button("bt_package_last", 200, 500, 260, 540),
                                Button("bt_package_next", 300, 500, 360, 540)};
  // Four cells to a row, each 100 wide with a gap of 5. Cell 6 stands at x 10 + 2 * 105 = 220 and
  // y 10 + 1 * 105 = 115. The last row ends at 425, clear of the buttons at 500.
  for (int c = 0; c < 16; ++c) {
    const std::string n = std::to_string(c);
    const int x = 10 + (c % 4) * 105;
    const int y = 10 + (c / 4) * 105;
    // The count label keeps its fixed 0 before the number even with two digits: cell 12 has
    // "package_MaxNum_012".
    children.push_back(Button("package_grid_" + n, x, y, x + 100, y + 100,
                              {Text("package_MaxNum_0" + n, 50, 70, 98, 98), Digits("lbl_lock_open_lv_" + n, 4, 4, 60, 30),
                               Digits("lbl_lock_open_viplv_" + n, 4, 34, 60, 60),
                               Image("pic_lock_tips_" + n, 60, 4, 96, 40, "set:T image:red")}));
  }
  return Plain("wnd_package", 500, 60, 940, 620, children);
}

// The bag page comes last and has the same rectangle as "right_BianKuang", so the two cover each
// other exactly.
inline std::vector<SWnd> RoleWndLayout() {
  return {Plain("role_dlg", 0, 0, 960, 640,
                {Button("close_bt", 900, 4, 950, 54), RoleArea(), Plain("right_BianKuang", 500, 60, 940, 620),
                 Image("pic_Ren", 490, 0, 540, 50), Image("pic_Bao", 550, 0, 600, 50),
                 Image("pic_jinzi", 620, 10, 650, 40), Image("pic_yinzi", 760, 10, 790, 40),
                 Digits("lab_qian1", 655, 10, 750, 40), Digits("lab_qian2", 795, 10, 890, 40),
                 Text("lab_ren_mingche", 20, 10, 220, 40), Text("lab_dengji", 230, 10, 330, 40),
                 BagPage()})};
}

inline std::vector<SWnd> RolePicLayout() { return {Plain("rolePic", 0, 0, 200, 300, {Image("pic_role", 0, 0, 200, 300)})}; }

// Each of the three bar images shares its rectangle with a text label, so the text lies over its
// bar.
inline std::vector<SWnd> AttrLayout() {
  return {Plain("role1", 0, 0, 440, 560,
                {Text("lab_DingWei", 20, 250, 420, 550), Button("bt_jichu", 20, 200, 120, 240),
                 Button("bt_yuansu", 130, 200, 230, 240), Image("pic_hong", 20, 20, 420, 40),
                 Image("pic_lan", 20, 60, 420, 80), Image("pic_lv", 20, 100, 420, 120),
                 Text("lab_shengming", 20, 20, 420, 40), Text("lab_xiuzhen", 20, 60, 420, 80),
                 Text("lab_jingyan", 20, 100, 420, 120), Digits("lab_zi10", 20, 140, 200, 170),
                 Text("lab_zi11", 220, 140, 280, 170), Text("lab_zi12", 290, 140, 350, 170),
                 Text("lab_zi13", 360, 140, 420, 170)})};
}

// An attribute page: its eleven labels on "wnd_attr".
inline std::vector<SWnd> AttrPageLayout(const std::string& name) {
  // The row is counted apart from the number in the name, because the names skip 3: "lab_zi4"
  // stands on row 3, at y 10 + 3 * 26 = 88.
  std::vector<SWnd> labels;
  int row = 0;
  for (const char* label : {"lab_zi", "lab_zi1", "lab_zi2", "lab_zi4", "lab_zi5", "lab_zi6", "lab_zi7", "lab_zi8",
                            "lab_zi9", "lab_zi10"}) {
    labels.push_back(Text(label, 10, 10 + row * 26, 200, 34 + row * 26));
    ++row;
  }
  // Only the outer window takes the name given; the inner one is "wnd_attr" on each page, the same
  // name the role area uses.
  return {Plain(name, 0, 0, 400, 290, {Plain("wnd_attr", 0, 0, 400, 290, labels)})};
}

inline std::vector<SWnd> FosterLayout() {
  std::vector<SWnd> children;
  // The labels are numbered from 1 and the number also sets the height: label 17 runs from y 408
  // to 430.
  for (int i = 1; i <= 17; ++i) {
    const std::string name = "lab_txt" + std::to_string(i);
    // These four are made as digit labels and the rest as text labels. The kind belongs to the
    // name, so a renumbered label must take its kind along.
    const bool digits = i == 5 || i == 6 || i == 7 || i == 11;
    children.push_back(digits ? Digits(name, 10, i * 24, 200, i * 24 + 22) : Text(name, 10, i * 24, 200, i * 24 + 22));
  }
  for (int i = 0; i < 3; ++i) children.push_back(Image("pic_liang" + std::to_string(i), 220, 40 + i * 30, 420, 60 + i * 30));
  for (int i = 0; i < 4; ++i) children.push_back(Button("pic_gemicon" + std::to_string(i), 220 + i * 50, 200, 260 + i * 50, 240));
  children.push_back(Button("bt_peiyang", 220, 480, 320, 520));
  // This button has the same rectangle as "bt_peiyang", so the two can be told apart by name or
  // visibility but not by place.
  children.push_back(Button("bt_baocun", 220, 480, 320, 520));
  children.push_back(Button("bt_fangqi", 330, 480, 430, 520));
  return {Plain("peiyang", 0, 0, 440, 560, {Plain("you_dlg", 0, 0, 440, 560, children)})};
}

// Imagesets over the test picture, named as the role pages ask.
inline std::string CutsXml(const char* name, const std::vector<std::string>& images) {
  std::string xml = std::string("<?xml version=\"1.0\" ?><Imageset Name=\"") + name + "\" Imagefile=\"t.png\">";
  for (const std::string& image : images) {
    // Every image is the same strip of the picture, 64 by 16 from y 64 down. Images can therefore
    // be told apart by name only, not by what they show.
    xml += "<Image Name=\"" + image + "\" XPos=\"0\" YPos=\"64\" Width=\"64\" Height=\"16\"/>";
  }
  return xml + "</Imageset>";
}

inline void WriteRoleFixtures(const TempFolder& folder) {
  dialogkit::WriteImageset(folder);
  const std::string imagesets = "Images/ui_datafiles/imagesets/";
  // The file name and the set name inside it are separate: the index below lists the file, while
  // the image sets are named in the XML.
  folder.write(imagesets + "newcommon_17.imageset", CutsXml("NewCommon_17", {"pic_hong", "pic_lan", "pic_lv"}));
  folder.write(imagesets + "guanqia_30.imageset",
               CutsXml("UI_New_GuanQia_30", {"pic_changtiao2", "pic_changtiao3", "pic_changtiao4"}));
  // The number of sets goes with the keys, which count from 0: 3 sets are ImageSet0 to ImageSet2.
  // A further set needs a higher number as well as a key of its own.
  folder.write(imagesets + "imagesets.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
               "<key>ImageSetsNumber</key><string>3</string><key>ImageSet0</key><string>t.imageset</string>"
               "<key>ImageSet1</key><string>newcommon_17.imageset</string>"
               "<key>ImageSet2</key><string>guanqia_30.imageset</string></dict></plist>");
  // Both fonts get the same content, so red and green digits differ here by the file name alone.
  for (const char* font : {"Orlyx_ArialBlack_Red.fnt", "Orlyx_ArialBlack_Green.fnt"}) {
    folder.write(std::string("Images/ui_datafiles/fonts/") + font, dialog_test::BitmapFont());
  }
  dialogkit::WriteLayout(folder, "ui_role_dlg.layout", RoleWndLayout());
  dialogkit::WriteLayout(folder, "ui_rolePic_dlg.layout", RolePicLayout());
  dialogkit::WriteLayout(folder, "ui_role1_dlg.layout", AttrLayout());
  dialogkit::WriteLayout(folder, "ui_JiChu.layout", AttrPageLayout("jichu"));
  dialogkit::WriteLayout(folder, "ui_YuanSu.layout", AttrPageLayout("yuansu"));
  dialogkit::WriteLayout(folder, "ui_ShiZhuangPeiYang.layout", FosterLayout());
}

}  // namespace roletest
