/*
 * Builds the screen's resources as text and writes them into a temporary folder, where the game's
 * own loaders can read them. Small helpers make one window each, the two layout functions nest
 * these into window trees, and WriteBattleFixtures turns the trees and the picture cuts into
 * files. Window names and sizes are part of the contract: the screen finds its windows by name,
 * and the tests calculate positions from the slot's 120 × 168 points.
 */
#pragma once

// Fixtures of the battle screen for its tests and benchmark: the imagesets
// "SceneFight" and "NewCommon_102" over the test imageset's picture, the
// digits font "ui_fight_fu.fnt", "ui_fight.layout" with every window the
// screen looks up, and "ui_Fight_Sub.layout", a slot of 120 × 168 points.

#include <iterator>
#include <string>
#include <vector>

#include "game/ui/tests/LayoutXml.h"
#include "gx/testing/TempFolder.h"

namespace battletest {

using dialog_test::SWnd;

using dialog_test::SImageRect;

// Cut from the test imageset's 128 × 128 picture.
inline const SImageRect kSceneFightCuts[] = {
    {"pic_none", 0, 0, 8, 8},      {"pic_jin", 8, 0, 8, 8},       {"pic_mu", 16, 0, 8, 8},
    {"pic_shui", 24, 0, 8, 8},     {"pic_huo", 64, 0, 8, 8},      {"pic_tu", 72, 0, 8, 8},
    {"pic_bottom", 0, 64, 16, 16}, {"pic_Dead", 64, 64, 16, 16},  {"blood_left", 64, 0, 4, 8},
    {"blood_mid", 68, 0, 4, 8},    {"blood_right", 72, 0, 4, 8},
};
// The two cuts share one picture, so they must differ in their rectangle: a test that asks which
// frame a mark displays could not tell them apart otherwise.
inline const SImageRect kCommonCuts[] = {{"label_BaoJi", 0, 0, 32, 16}, {"label_ShanBi", 64, 0, 32, 16}};

inline std::string ImagesetXml(const char* name, const SImageRect* cuts, size_t count) {
  // The name goes in unescaped, so it must not contain XML's special characters. The picture is
  // always the test imageset's t.png, and the cuts must lie within it.
  std::string xml = std::string("<?xml version=\"1.0\" ?><Imageset Name=\"") + name + "\" Imagefile=\"t.png\">";
  for (size_t i = 0; i < count; ++i) {
    xml += std::string("<Image Name=\"") + cuts[i].name + "\" XPos=\"" + std::to_string(cuts[i].x) + "\" YPos=\"" +
           std::to_string(cuts[i].y) + "\" Width=\"" + std::to_string(cuts[i].width) + "\" Height=\"" +
           std::to_string(cuts[i].height) + "\"/>";
  }
  return xml + "</Imageset>";
}

// The numbers are the left, top, right and bottom edges within the parent, not a width and height:
// 10, 20, 110, 135 is a window of 100 × 115.
inline SWnd Image(const std::string& name, int l, int t, int r, int b, std::vector<SWnd> children = {}) {
  return SWnd{dialog_test::kImage, name, l, t, r, b, {{"Image", "set:T image:blue"}}, std::move(children)};
}
inline SWnd Text(const std::string& name, int l, int t, int r, int b) {
  return SWnd{dialog_test::kText, name, l, t, r, b, {{"Text", "x"}}};
}
inline SWnd Button(const std::string& name, int l, int t, int r, int b) {
  // The pushed picture differs from the normal one, so the two states can be told apart.
  return SWnd{dialog_test::kImageButton, name, l, t, r, b,
              {{"NormalImage", "set:T image:blue"}, {"PushedImage", "set:T image:green"}}};
}

// The info panels of one side: "back_player_%d" holding "pic_back_%d",
// numbers first to first + 5, at the row's height (from the top).
inline SWnd InfoPanels(const std::string& name, int first, int top) {
  std::vector<SWnd> panels;
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(first + i);
    // Panels are 120 wide and start 160 apart: the first covers 20 to 140, the last 820 to 940,
    // which leaves 20 points at both ends of the 960.
    const int left = 20 + i * 160;
    panels.push_back(dialog_test::Plain("back_player_" + n, left, 0, left + 120, 168,
                                        {Image("pic_back_" + n, 10, 10, 110, 110)}));
  }
  return dialog_test::Plain(name, 0, top, 960, top + 168, panels);
}

inline std::vector<SWnd> BattleScreenLayout() {
  // The rows of panels fill 40 to 208 and 432 to 600, between the 40-point strips at the top and
  // bottom edge. Their numbers run on from 0 to 5 in the first row and 6 to 11 in the second, so
  // each panel name is unique.
  std::vector<SWnd> windows = {
      Image("pic_background", 0, 0, 960, 640), Text("lbl_HintTips", 300, 300, 660, 330),
      Image("pic_hand", 0, 0, 40, 40),         InfoPanels("back_newplayer", 0, 40),
      InfoPanels("back_newplayer1", 6, 432),   Image("pic_begin_fight", 380, 280, 580, 360),
      Image("pic_fight_top", 0, 0, 960, 40),   Image("pic_fight_top1", 0, 600, 960, 640),
      Button("bt_begin_fight", 400, 290, 560, 350), Button("bt_battle_quick", 860, 560, 940, 600),
      Button("bt_battle_normal", 860, 560, 940, 600), Button("bt_quick_end", 860, 500, 940, 540),
      Button("bt_test_action", 0, 0, 40, 40),  Button("bt_test_end", 40, 0, 80, 40),
      Text("text_001", 0, 0, 100, 20),         Text("text_002", 0, 20, 100, 40),
      Image("pic_Normal_Skill_Desc", 300, 250, 660, 390), Image("pic_BigSkillHeadShow", 0, 200, 300, 440),
      Image("pic_Big_Skill_Desc", 300, 200, 660, 440),    Image("pic_center_bg", 0, 220, 960, 420),
      Image("pic_total_bg", 0, 0, 960, 640),
  };
  // These numbered windows come in addition to the two without a number above; the screen looks up
  // both sets.
  for (int n = 1; n <= 5; ++n) {
    windows.push_back(Image("pic_BigSkillHeadShow" + std::to_string(n), 0, 200, 300, 440));
    windows.push_back(Image("pic_Big_Skill_Desc" + std::to_string(n), 300, 200, 660, 440));
  }
  // One head for each of the six slots on both sides, counted from 0, unlike the skill windows,
  // which count from 1.
  for (int i = 0; i < 6; ++i) {
    windows.push_back(Image("pic_fighthead_Left_" + std::to_string(i), 0, 0, 80, 80));
    windows.push_back(Image("pic_fighthead_Right_" + std::to_string(i), 0, 0, 80, 80));
  }
  return {dialog_test::Plain("wnd_fight", 0, 0, 960, 640, windows)};
}

inline std::vector<SWnd> SlotLayout() {
  // The tooltip carries the bar's picture as a name stem: the imageset has no cut called "blood",
  // only blood_left, blood_mid and blood_right.
  SWnd blood{"WindowsLook/HorizontalScrollbar", "line_blood", 5, 100, 95, 110, {{"Tooltip", "set:SceneFight image:blood"}}};
  // The bar lies inside this window, and this one inside Fight_obj, so hiding Fight_obj hides the
  // bar with it.
  SWnd quality = Image("pic_pinzhi", 10, 20, 110, 135, {Image("pic_buddy", 5, 5, 95, 95), blood});
  SWnd element = Image("pic_wuxing", 80, 0, 120, 40, {Image("pic_wuxing_show", 0, 0, 40, 40)});
  // The remaining windows are siblings of Fight_obj rather than its children, so they keep their
  // own visibility when it is hidden. The root's size sets the centre at (60, 84), from which the
  // tests work out where effects appear.
  return {dialog_test::Plain("wnd_sub", 0, 0, 120, 168,
                             {Image("Fight_obj", 0, 0, 120, 168, {quality, element}), Image("pic_bigBack", 0, 0, 120, 168),
                              Image("pic_wuxing_showSelf", 0, 130, 30, 160), Image("pic_wuxing_showKe", 60, 130, 90, 160),
                              Image("pic_ke", 30, 130, 60, 160), Image("pic_wuxing_showkedi", 0, 130, 90, 160),
                              Text("lbl_wuxing_ke_effect_pos", 40, 60, 80, 100)})};
}

// Writes the imagesets (with the test imageset's list extended by them), the
// font and both layouts; the test imageset itself must be written first.
inline void WriteBattleFixtures(const TempFolder& folder) {
  const std::string imagesets = "Images/ui_datafiles/imagesets/";
  folder.write(imagesets + "scenefight.imageset", ImagesetXml("SceneFight", kSceneFightCuts, std::size(kSceneFightCuts)));
  folder.write(imagesets + "newcommon_102.imageset", ImagesetXml("NewCommon_102", kCommonCuts, std::size(kCommonCuts)));
  // This replaces the list written for the test imageset, so t.imageset must be named again, or
  // the "set:T" pictures of the layouts would be lost. The number must match the ImageSet keys,
  // which count from 0: a fourth imageset would be ImageSet3 with the number 4.
  folder.write(imagesets + "imagesets.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
               "<key>ImageSetsNumber</key><string>3</string><key>ImageSet0</key><string>t.imageset</string>"
               "<key>ImageSet1</key><string>scenefight.imageset</string>"
               "<key>ImageSet2</key><string>newcommon_102.imageset</string></dict></plist>");
  folder.write("Images/ui_datafiles/fonts/ui_fight_fu.fnt", dialog_test::BitmapFont());
  const std::string layouts = "Images/ui_datafiles/layouts/";
  // The file names are spelled exactly as the screen asks for them, including the capitals in
  // ui_Fight_Sub, which matter on a case-sensitive file system.
  folder.write(layouts + "ui_fight.layout", dialog_test::LayoutXml(BattleScreenLayout()));
  folder.write(layouts + "ui_Fight_Sub.layout", dialog_test::LayoutXml(SlotLayout()));
}

}  // namespace battletest
