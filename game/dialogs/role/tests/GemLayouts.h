/*
 * Builds window trees in memory and writes them as the layout files that the gem dialogs load in
 * tests. The page builders return a list with one root window, and the composition and inlay pages
 * share the slot buttons of GemSlots. WriteGemLayouts turns the trees into files in the given
 * folder, and GemTest::SetUp calls it before the base fixture's set-up, which needs the files in
 * place. Window names are the contract with the dialogs and the tests that look them up, while
 * positions mostly just have to keep the windows apart.
 */
#pragma once

// The gem list's and the gem pages' layouts in a compact form: the list's
// four filter buttons over rows of a gem, the inlay page's holes, fee and
// carving texts, the composition page's slots and labels, and the carving
// page's gem slot and five element images.

#include <string>
#include <vector>

#include "game/dialogs/role/tests/RoleLayouts.h"

namespace roletest {

// The row is a template handed to the list window, and its children are placed relative to the
// row. Its bt_click button covers the full 400 by 64, so a press anywhere on the row reaches it.
inline std::vector<SWnd> GemSelLayout() {
  SWnd row = Plain("gem_row", 0, 0, 400, 64,
                   {Image("line_bg_2", 0, 0, 400, 64, "set:T image:white"), Image("pic_gemicon", 4, 4, 60, 60),
                    Image("pic_gemicon1", 40, 40, 60, 60), Text("lab_ShenQing_name", 70, 10, 300, 50),
                    Image("pic_sel", 320, 10, 360, 50, "set:T image:red"), Button("bt_click", 0, 0, 400, 64)});
  return {Plain("gemsel", 0, 0, 420, 540,
                {Button("bt_All", 0, 0, 100, 50), Button("bt_gong", 105, 0, 205, 50), Button("bt_fang", 210, 0, 310, 50),
                 Button("bt_xue", 315, 0, 415, 50), List("scroll_list", 0, 60, 420, 540, row)})};
}

// Three hole (or slot) buttons with their gem icons.
inline std::vector<SWnd> GemSlots() {
  // Button names start at gol2 for index 0, since gol1 is a separate button on the composition
  // page, while the icons inside count from pic_gem_0. With a step of 140 the buttons begin at x =
  // 480, 620 and 760.
  std::vector<SWnd> slots;
  for (int i = 0; i < 3; ++i) {
    const int x = 480 + i * 140;
    slots.push_back(Button("gol" + std::to_string(i + 2), x, 200, x + 100, 300,
                           {Image("pic_gem_" + std::to_string(i), 10, 10, 90, 90, "set:T image:white")}));
  }
  return slots;
}

inline std::vector<SWnd> InlayPageLayout() {
  std::vector<SWnd> children = {
      Text("lab_child", 0, 0, 450, 540), Button("bt_left", 460, 240, 480, 260), Button("bt_right", 880, 240, 900, 260),
      Button("bt_shengpin", 600, 460, 760, 520,
             {Image("pic_hecheng", 0, 0, 160, 60, "set:T image:white"), Image("pic_takeoff", 0, 0, 160, 60, "set:T image:red")}),
      Text("lib_zi1", 480, 330, 560, 360), Text("lib_mingzi1", 570, 330, 700, 360), Image("pic_money", 710, 330, 740, 360),
      Text("lib_zi11", 480, 380, 560, 410), Text("lib_mingzi2", 570, 380, 890, 410),
      Button("Bt_AdornEquip", 620, 40, 740, 160, {Image("pic_gem_21", 10, 10, 110, 110, "set:T image:white")})};
  // The same start and step as GemSlots, so each of these images sits just below the button of its
  // index.
  for (int i = 0; i < 3; ++i) children.push_back(Image("pic_" + std::to_string(i), 480 + i * 140, 310, 520 + i * 140, 320));
  for (const SWnd& slot : GemSlots()) children.push_back(slot);
  return {Plain("adorn", 0, 0, 900, 540, children)};
}

inline std::vector<SWnd> GemComposePageLayout() {
  std::vector<SWnd> children = {Text("lab_child", 0, 0, 450, 540),          Button("gol1", 620, 40, 740, 160),
                                Button("bt_shengpin", 600, 460, 760, 520), Text("lib_mingzi2", 480, 330, 680, 360),
                                Text("lib_zi3", 690, 330, 890, 360),       Text("lib_mingzi1", 480, 380, 680, 410)};
  for (const SWnd& slot : GemSlots()) children.push_back(slot);
  return {Plain("gemcompose", 0, 0, 900, 540, children)};
}

inline std::vector<SWnd> CarvePageLayout() {
  std::vector<SWnd> children = {Text("lab_child", 0, 0, 450, 540), Button("gol1", 620, 40, 740, 160),
                                Button("gol11", 760, 40, 880, 160), Button("bt_shengpin", 600, 460, 760, 520),
                                Text("lib_mingzi1", 480, 380, 680, 410)};
  // The images are 60 wide with a step of 80, so the last one spans 800 to 860 and stays inside
  // the page's 900.
  const char* const elements[] = {"pic_huo", "pic_shui", "pic_feng", "pic_lei", "pic_guang"};
  for (int i = 0; i < 5; ++i) children.push_back(Image(elements[i], 480 + i * 80, 200, 540 + i * 80, 260));
  return {Plain("diaozhuo", 0, 0, 900, 540, children)};
}

// The file names have to match the ones the dialogs ask for.
inline void WriteGemLayouts(const TempFolder& folder) {
  dialogkit::WriteLayout(folder, "ui_GemSel.layout", GemSelLayout());
  dialogkit::WriteLayout(folder, "ui_Equipadorn.layout", InlayPageLayout());
  dialogkit::WriteLayout(folder, "ui_GemCompose.layout", GemComposePageLayout());
  dialogkit::WriteLayout(folder, "diaozhuo.layout", CarvePageLayout());
}

}  // namespace roletest
