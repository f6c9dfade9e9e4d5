/*
 * Supplies the fixtures for the activity tests: layout files written to a test folder, and records
 * built in memory. The layouts have to be in the folder before a dialog or panel that reads them
 * is built, while the records go into the game state or straight to the function under test. Sub
 * makes the goals that Definition takes over as its sub-entry list. Sizes and number positions
 * given here come back as expected values in the tests, so a change to a rectangle or an index has
 * to be made on both sides.
 */
#pragma once

// The dynamic activity dialogs' test layouts (written over the shops', whose
// imageset and font they use), activity definitions and sub-entries.

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/protocol/DynamicActivityRecords.h"
#include "game/ui/tests/LayoutXml.h"

namespace activitiestest {

using dialog_test::Button;
using dialog_test::Digits;
using dialog_test::Image;
using dialog_test::Plain;
using dialog_test::SWnd;
using dialog_test::Text;

// The six layouts of the dialog, its rows and the badge.
inline void WriteActivityLayouts(const TempFolder& folder) {
  // Rectangles are given as left, top, right, bottom. wnd_content is therefore 623 wide (933 -
  // 310) and 476 high (576 - 100), the size the content panel test expects of the panel.
  std::vector<SWnd> frame = {Button("close_bt2", 900, 10, 950, 50), Plain("wnd_left", 20, 100, 293, 589),
                             Plain("wnd_content", 310, 100, 933, 576),
                             Image("pic_HD_Title_back", 400, 20, 800, 80, "set:T image:red")};
  // The title label becomes a child of the title picture, which has to be the last element at this
  // point. Adding the strips below before this line would hang the label on a strip instead, and a
  // lookup inside the title picture would miss it.
  frame.back().children = {Text("lbl_HD_Title", 10, 10, 390, 50)};
  for (const char* name : {"pic_shitou_bottom", "pic_shitou_top", "pic_HD_Content_Top"}) {
    frame.push_back(Image(name, 300, 90, 940, 96));
  }
  dialogkit::WriteLayout(folder, "ui_DynamicActivityDlg.layout", {Plain("dynamic", 0, 0, 960, 640, frame)});
  // The light and the gray picture cover the same rectangle, so a test has to tell them apart by
  // visibility, not by place.
  dialogkit::WriteLayout(folder, "ui_DynamicActivityLeftSub.layout",
                         {Plain("left", 0, 0, 277, 69,
                                {Image("pic_YYHD_back_left_light", 0, 0, 277, 69, "set:T image:white"),
                                 Image("pic_YYHD_back_left_gray", 0, 0, 277, 69, "set:T image:blue"),
                                 Text("lbl_ActivityName", 20, 10, 257, 59)})});
  // The ornament ends at 30 and the text starts at 40. A section without text is expected to be
  // exactly 30 high, so the ornament's height is a tested number.
  dialogkit::WriteLayout(folder, "ui_DynamicActivityRightSub.layout",
                         {Plain("section", 0, 0, 600, 80,
                                {Image("pic_YYHD_ornament", 0, 0, 600, 30), Image("pic_YYHD_hualeft", 0, 0, 40, 30),
                                 Image("pic_YYHD_huaright", 560, 0, 600, 30),
                                 Image("pic_YYHD_content_Title_Name", 200, 0, 400, 30),
                                 Text("lbl_desc", 10, 40, 590, 70)})});
  std::vector<SWnd> row = {Text("lbl_desc", 10, 0, 590, 24), Button("bt_GetReward", 480, 40, 590, 80),
                           Text("lbl_CompleteState", 480, 90, 590, 110), Text("lbl_GetNumState", 480, 110, 590, 130)};
  // Slots are 60 wide and 70 apart: slot 0 spans 10 to 70, slot 4 spans 290 to 350, which leaves
  // them clear of the claim button at 480.
  for (int i = 0; i < 5; ++i) row.push_back(Button("bt_rewardItem_" + std::to_string(i), 10 + 70 * i, 40, 70 + 70 * i, 100));
  dialogkit::WriteLayout(folder, "ui_DynamicActivityRightRewardSub.layout", {Plain("reward", 0, 0, 600, 156, row)});
  dialogkit::WriteLayout(folder, "ui_DynamicActivityRightSubButton.layout",
                         {Plain("link", 0, 0, 600, 60, {Button("bt_Link", 200, 5, 400, 55)})});
  // Both pictures occupy the right half of a 60 by 40 badge and the number the left half. The
  // badge tests compute their expected corners from these 60 and 40.
  dialogkit::WriteLayout(folder, "ui_CoffSub_dlg.layout",
                         {Plain("coff", 0, 0, 60, 40,
                                {Image("pic_zhe", 30, 0, 60, 40, "set:T image:red"),
                                 Image("pic_bei", 30, 0, 60, 40, "set:T image:green"),
                                 Digits("lbl_right_name_0", 0, 0, 30, 40)})});
}

// An activity definition: id, name, link kind, start and end (year, month,
// day, hour, minute) and sub-entries.
inline SDynamicActivityToClientData Definition(uint32_t id, const std::string& name, uint32_t link = 0,
                                               std::vector<SExcelDynamicActivitySubInfo> subs = {}) {
  SDynamicActivityToClientData definition;
  definition.m_Texts[0] = name;
  definition.m_Texts[1] = "desc";
  definition.m_Texts[2] = "notes";
  // The order is the record's own: id at 0, link kind at 1, the start at 2 to 6 and the end at 7
  // to 11. Tests that need other times overwrite five numbers from 2 and five from 7. The default
  // runs from 1 May to 7 May 2014, midnight to midnight.
  const uint32_t numbers[] = {id, link, 2014, 5, 1, 0, 0, 2014, 5, 7, 0, 0};
  std::copy(std::begin(numbers), std::end(numbers), definition.m_Numbers);
  definition.m_SubEntries = std::move(subs);
  return definition;
}

// A sub-entry: id, condition kind, numbers 3 and 4, claim limit.
inline SExcelDynamicActivitySubInfo Sub(uint32_t id, uint32_t kind, uint32_t three, uint32_t four, uint32_t limit) {
  // Six of the record's numbers are set here; the rest stay as the record's construction leaves
  // them. A test that depends on another one has to set it itself.
  SExcelDynamicActivitySubInfo sub;
  sub.m_Values[0] = id;
  sub.m_Values[2] = kind;
  sub.m_Values[3] = three;
  sub.m_Values[4] = four;
  sub.m_Values[13] = 0;
  sub.m_Values[24] = limit;
  // The id is part of the description, so the rows of different sub-entries can be told apart by
  // their text.
  sub.m_Description = "goal " + std::to_string(id);
  return sub;
}

}  // namespace activitiestest
