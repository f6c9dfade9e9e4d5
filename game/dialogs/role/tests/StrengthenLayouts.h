/*
 * Builds small window trees in memory and writes them out, with two imagesets and the index of
 * imagesets, as the files the strengthening dialogs are built from in the tests. The layout
 * functions only return a tree of SWnd; WriteStrengthenFixtures is the one that touches the
 * folder. It has to run before the stage loads its imagesets and before the frame is built, the
 * order StrengthenTest::SetUp keeps. Tests find windows by name under a given parent, so renaming
 * a window or moving it to another parent breaks those lookups.
 */
#pragma once

// The strengthening frame's fixtures: the frame, the role equipment panel,
// the strengthen, compose and star-up pages and the equipment chooser in a
// compact form, and the imageset "NewCommon_02" of the star pictures, each
// cut from its own place of the test picture so that a test can tell them
// apart.

#include <string>
#include <vector>

#include "game/dialogs/role/tests/RoleLayouts.h"

namespace roletest {

// The root is 450 by 540, the same size as the label lab_DingWei_zuo on the refine, star-up and
// compose pages.
inline std::vector<SWnd> RoleEquipPanelLayout() {
  std::vector<SWnd> children = {Button("close_bt", 400, 4, 440, 44), Image("3d_role", 130, 60, 330, 360),
                                Image("pic_yuandi", 150, 340, 310, 380), Text("label_name", 10, 4, 200, 30),
                                Text("lbl_CardName", 150, 400, 300, 430), Digits("label_level", 310, 400, 400, 430)};
  // Eight slots stand in two columns of four, filled downwards: slots 0 to 3 at x 10, slots 4 to 7
  // at x 360, with rows 120 apart. Slot 5 gives x = 360 and y = 40 + (5 % 4) * 120 = 160.
  for (int g = 0; g < 8; ++g) {
    const int x = g < 4 ? 10 : 360;
    const int y = 40 + (g % 4) * 120;
    children.push_back(Button("equip_grid_" + std::to_string(g), x, y, x + 80, y + 80,
                              {Image("pic_kong" + std::to_string(g), 20, 20, 60, 60, "set:T image:white")}));
    // The name labels count from 1 while the slots count from 0, so equip_grid_5 goes with
    // lab_Name_6. The label ends 104 below the top of its slot, which leaves 16 before the next
    // row.
    children.push_back(Text("lab_Name_" + std::to_string(g + 1), x, y + 82, x + 80, y + 104));
  }
  return {Plain("qianghua_zuo", 0, 0, 450, 540, children)};
}

// The controls of this page start at x 480 or further right, so the left 450 points hold nothing
// but the label lab_DingWei_zuo.
inline std::vector<SWnd> RefinePageLayout() {
  return {Plain("refine", 0, 0, 900, 540,
                {Text("lab_DingWei_zuo", 0, 0, 450, 540), Image("pic_attr_PinZhen", 480, 20, 580, 120),
                 Image("pic_item", 490, 30, 570, 110), Image("pic_attr_item_frame", 490, 30, 570, 110),
                 Plain("pic_back_Ground", 480, 200, 880, 260,
                       {Image("pic_attr_0", 0, 0, 50, 50), Image("pic_Addattr_0", 160, 10, 200, 40)}),
                 Text("label_equipName", 600, 30, 880, 60), Digits("label_EquipLevel", 600, 70, 700, 100),
                 Digits("label_now_attr_0", 540, 210, 640, 240), Digits("label_level_attr_0", 720, 210, 820, 240),
                 Digits("label_now_attr_1", 540, 300, 700, 330), Digits("label_level_attr_1", 720, 300, 880, 330),
                 Button("bt_selequip", 600, 120, 700, 160), Button("bt_refine", 520, 460, 660, 520),
                 Button("bt_refineFast", 720, 460, 860, 520)})};
}

// The labels sit at three depths: on the page itself, in its window "xia", and inside the button
// gol4, which holds the stone count lib_8. The Text helper of the star-up tests searches in that
// order, so a label moved to some other parent is no longer found.
inline std::vector<SWnd> UpStarPageLayout() {
  std::vector<SWnd> children = {Text("lab_DingWei_zuo", 0, 0, 450, 540), Button("gol2", 620, 20, 720, 120),
                                Text("lb_pinjie", 480, 140, 580, 170),   Text("lib_zi1", 480, 240, 680, 270),
                                Text("lib_zi01", 700, 240, 880, 270),    Text("lab_zi11", 700, 380, 880, 410),
                                Plain("xia", 460, 300, 900, 540,
                                      {Button("gol4", 20, 20, 120, 120, {Text("lib_8", 10, 70, 90, 98)}),
                                       Text("lib_mingzi2", 140, 40, 300, 70),
                                       Button("bt_shengpin", 280, 160, 420, 220)})};
  // Seven stars, 50 wide and 56 apart: star 0 starts at x 480 and star 6 at 480 + 6 * 56 = 816,
  // ending at 866 within the page's 900.
  for (int i = 0; i < 7; ++i) {
    const int x = 480 + i * 56;
    // Despite its name, pic_star_up_ is the background and pic_star_ the star itself, as the
    // star-up tests read them. Both take the same rectangle, the background being added first.
    children.push_back(Image("pic_star_up_" + std::to_string(i), x, 180, x + 50, 230));
    children.push_back(Image("pic_star_" + std::to_string(i), x, 180, x + 50, 230));
  }
  return {Plain("upstar", 0, 0, 900, 540, children)};
}

// The page repeats some names of the star-up page, such as "xia", gol4, lib_8, lib_mingzi2 and
// bt_shengpin, so a lookup must begin at the right page.
inline std::vector<SWnd> ComposePageLayout() {
  std::vector<SWnd> left = {Button("gol1", 20, 20, 120, 120,
                                   {Image("pic_kesheng1", 0, 0, 20, 20), Image("pic_Man1", 80, 0, 100, 20)}),
                            Text("lab_zi1", 20, 130, 200, 160)};
  std::vector<SWnd> right = {Button("gol2", 20, 20, 120, 120), Text("lab_zi11", 20, 130, 200, 160)};
  // Three attribute rows at y 190, 220 and 250; the last ends at 270, inside the 300 high halves
  // "zuo" and "you".
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    const int y = 160 + i * 30;
    left.push_back(Image("pic_wugong" + n, 0, y, 20, y + 20));
    left.push_back(Text("lib_zi" + n, 30, y, 200, y + 20));
    // The right half puts a 0 before the row number: row 2 is lib_zi2 on the left and lib_zi02 on
    // the right.
    right.push_back(Image("pic_wugong0" + n, 0, y, 20, y + 20));
    right.push_back(Text("lib_zi0" + n, 30, y, 200, y + 20));
  }
  return {Plain("shengpin", 0, 0, 900, 540,
                {Text("lab_DingWei_zuo", 0, 0, 450, 540), Plain("zuo", 460, 0, 680, 300, left),
                 Plain("you", 680, 0, 900, 300, right),
                 Plain("xia", 460, 300, 900, 540,
                       {Button("gol4", 20, 20, 120, 120, {Text("lib_8", 10, 70, 90, 98)}),
                        Button("gol3", 140, 20, 240, 120, {Text("lib_7", 10, 70, 90, 98)}),
                        Text("lib_mingzi1", 260, 20, 420, 50), Text("lib_mingzi2", 260, 60, 420, 90),
                        Button("bt_shengpin", 280, 160, 420, 220)})})};
}

// The row is handed to the list as its template and is not a child of the page, so its controls
// have to be looked up in a row of the list. At 60 high, six whole rows fit into the list's height
// of 380.
inline std::vector<SWnd> ChooserLayout() {
  SWnd row = Plain("equip_row", 0, 0, 300, 60,
                   {Text("lab_ShenQing_name", 70, 10, 200, 40),
                    Button("bt_Equip", 0, 0, 60, 60, {Image("pic_gemicon", 5, 5, 55, 55, "set:T image:red")}),
                    Image("pic_equipstate", 40, 0, 60, 20, "set:T image:white"), Button("bt_click", 200, 10, 240, 50),
                    Button("bt_equipstate", 250, 10, 290, 50)});
  return {Plain("chooser", 0, 0, 320, 400, {List("scroll_list", 10, 10, 310, 390, row)})};
}

// The row shares most of its names with the chooser's row but is 400 wide and has a background,
// line_bg_2. The list is 240 high, room for four such rows.
inline std::vector<SWnd> SmeltPageLayout() {
  SWnd row = Plain("smelt_row", 0, 0, 400, 60,
                   {Image("line_bg_2", 0, 0, 400, 60, "set:T image:white"), Text("lab_ShenQing_name", 70, 10, 200, 40),
                    Button("bt_Equip", 0, 0, 60, 60, {Image("pic_gemicon", 5, 5, 55, 55, "set:T image:red")}),
                    Button("bt_click", 250, 10, 290, 50), Button("bt_equipstate", 320, 10, 390, 50)});
  return {Plain("fenjie", 0, 0, 900, 540,
                {List("scroll_list", 10, 10, 410, 250, row), Button("bt_fenjie", 600, 460, 740, 520),
                 Plain("right_dlg", 460, 0, 900, 440,
                       {Text("lab_xianshu", 20, 300, 200, 330), Button("bt_selequip", 20, 20, 120, 120),
                        Button("bt_getstar", 220, 20, 320, 120)})})};
}

// The label lab_child covers 900 by 540, exactly the size of the refine, star-up, compose and
// smelt pages; changing one size means changing the others.
inline std::vector<SWnd> EquipStrongLayout() {
  // The order matters: a tab's place in this table gives its x and the number in its two picture
  // names, so bt_fenjie, the last, owns pic_sel_6 and pic_unsel_6.
  static const char* const kTabs[] = {"bt_zhuangbei_qianghua", "bt_zhuangbei_shengpin", "bt_zhuangbei_xiangqian",
                                      "bt_zhuangbei_hecheng",  "bt_zhuangbei_diaozhuo", "bt_zhuangbei_shengxing",
                                      "bt_fenjie"};
  std::vector<SWnd> children = {Text("lab_child", 30, 80, 930, 620), Button("bt_close", 900, 4, 950, 54)};
  // The tabs are 110 wide and 120 apart; the last runs from 30 + 6 * 120 = 750 to 860 and stays
  // clear of bt_close at 900.
  for (int t = 0; t < 7; ++t) {
    const std::string n = std::to_string(t);
    const int x = 30 + t * 120;
    // Both pictures fill the whole tab, one white and one red, so the selected and unselected
    // states use different images.
    children.push_back(Button(kTabs[t], x, 20, x + 110, 70,
                              {Image("pic_sel_" + n, 0, 0, 110, 50, "set:T image:white"),
                               Image("pic_unsel_" + n, 0, 0, 110, 50, "set:T image:red")}));
  }
  return {Plain("equipstrong", 0, 0, 960, 640, children)};
}

// The star pictures, each 8 points wide at its own x.
inline const std::vector<std::string>& StarImages() {
  // Built once and returned by reference, so the writer of the imageset and the tests that look a
  // picture up share one list. A picture left out here gets no cut and cannot be recognised by the
  // tests.
  static const std::vector<std::string> images = {
      "pic_starup_all_bai",  "pic_starup_half_bai", "pic_starup_baidi",     "pic_starup_all",
      "pic_starup_half",     "pic_starback_2",      "pic_starup_all_lan",   "pic_starup_half_lan",
      "pic_starup_landi",    "pic_starup_all_zi",   "pic_starup_half_zi",   "pic_starup_zidi",
      "pic_starup_all_cheng", "pic_starup_half_cheng", "pic_starup_chengdi", "pic_starback_1"};
  return images;
}

// Writes the whole set into the folder. Two of the five imagesets named in the index are written
// here; t, newcommon_17 and guanqia_30 must already be there when the imagesets are loaded.
inline void WriteStrengthenFixtures(const TempFolder& folder) {
  std::string xml = "<?xml version=\"1.0\" ?><Imageset Name=\"NewCommon_02\" Imagefile=\"t.png\">";
  int x = 0;
  for (const std::string& image : StarImages()) {
    // Each cut is 4 by 4 in one row at y 80, at x = 4 times its place in the list: pic_starback_2,
    // at index 5, lies at x 20. The x alone tells the pictures apart, so no two cuts may share it.
    xml += "<Image Name=\"" + image + "\" XPos=\"" + std::to_string(x) + "\" YPos=\"80\" Width=\"4\" Height=\"4\"/>";
    x += 4;
  }
  const std::string imagesets = "Images/ui_datafiles/imagesets/";
  folder.write(imagesets + "newcommon_02.imageset", xml + "</Imageset>");
  folder.write(imagesets + "newcommon_01.imageset",
               CutsXml("NewCommon_01", {"pic_hp", "pic_AP", "pic_MAP", "pic_DP", "pic_MDP"}));
  // ImageSetsNumber has to agree with the ImageSet keys, which count from 0: five sets are
  // ImageSet0 to ImageSet4. Adding a set means raising the number as well.
  folder.write(imagesets + "imagesets.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
               "<key>ImageSetsNumber</key><string>5</string><key>ImageSet0</key><string>t.imageset</string>"
               "<key>ImageSet1</key><string>newcommon_17.imageset</string>"
               "<key>ImageSet2</key><string>guanqia_30.imageset</string>"
               "<key>ImageSet3</key><string>newcommon_02.imageset</string>"
               "<key>ImageSet4</key><string>newcommon_01.imageset</string></dict></plist>");
  // The file names tie each tree to its dialog, so a tree written under another name would leave
  // that dialog without its window.
  dialogkit::WriteLayout(folder, "ui_QiangHua_zuo.layout", RoleEquipPanelLayout());
  dialogkit::WriteLayout(folder, "ui_Refine_dlg.layout", RefinePageLayout());
  dialogkit::WriteLayout(folder, "ui_EquipUpStar.layout", UpStarPageLayout());
  dialogkit::WriteLayout(folder, "ShengPin.layout", ComposePageLayout());
  dialogkit::WriteLayout(folder, "ui_Equipadorn_child.layout", ChooserLayout());
  dialogkit::WriteLayout(folder, "ui_ZhuangBeiFenJie.layout", SmeltPageLayout());
  dialogkit::WriteLayout(folder, "ui_equipstrong.layout", EquipStrongLayout());
}

}  // namespace roletest
