/*
 * Produces the table rows and the window layouts behind the skill dialog. The table functions all
 * derive their ids from kLearnableSkill and PassiveSkillOf, and the template rows point at the
 * text lines through kFirstNameText, so the tables agree only while they share these. The layouts
 * are SWindow trees put together by small helpers and turned into text by LayoutText. Both pages
 * start with the same panel and add numbered skill slots; the frame holds the tabs and the area
 * the size of a page.
 */
#include "tools/sample/tree/SampleSkillDialogs.h"

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"
#include "tools/sample/tree/SampleTables.h"

using namespace sample;

namespace {

constexpr char kSkillImageset[] = "NewCommon_17";  // the role window's
constexpr int kFirstNameText = 40;            // Text.txt: 40 + skill - 100

std::string SkillN(int value) { return std::to_string(value); }

// Builds a tab-separated row from the cells given, in whatever order they come. Columns not named
// stay empty, and a column named twice keeps its last value. Each column must be from 0 to count -
// 1, as the index is not checked. Row(4, {{0, "7"}, {2, "x"}}) gives "7", an empty cell, "x" and
// an empty cell, with three tabs.
std::string Row(int count, const std::vector<std::pair<int, std::string>>& cells) {
  std::vector<std::string> line(static_cast<size_t>(count));
  for (const auto& [column, value] : cells) line[static_cast<size_t>(column)] = value;
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? "\t" : "") + line[static_cast<size_t>(i)];
  return text;
}

// Lists 104 first, then the passive skills by profession: 111, 112, 113, 121 and so on. Templates
// and descriptions both walk this list, which gives them one row per skill in the same order.
std::vector<int> DialogSkills() {
  std::vector<int> skills = {kLearnableSkill};
  for (int profession = 1; profession <= kProfessions; ++profession) {
    for (int k = 0; k < kPassiveSkillCount; ++k) skills.push_back(PassiveSkillOf(profession, k));
  }
  return skills;
}

// The presentation row, and with it the icon, of a dialog skill: the
// learnable skill shows the third sample skill's icon, the passive skills
// the second's; neither is ever cast.
int ShapeOf(int skill) { return kFirstSkillShape + (skill == kLearnableSkill ? 2 : 1); }

std::string SkillAddress(const char* image) { return std::string("set:") + kSkillImageset + " image:" + image; }

SWindow SkillPicture(const std::string& name, int l, int t, int r, int b, const char* image) {
  return PictureWindow(kSkillImageset, name, l, t, r, b, image);
}

// The Tooltip property carries a font file's name here, not a hint. No Text is set, so the window
// starts without digits.
SWindow SkillDigits(const std::string& name, int l, int t, int r, int b) {
  return {"WindowsLook/StaticText",
          name,
          {l, t, r, b},
          {{"InheritsAlpha", "False"}, {"Tooltip", "Orlyx_ArialBlack_Red.fnt"}},
          {}};
}

// The disabled state shows the pushed picture. An empty text leaves out the font and colour too,
// for buttons whose captions are child labels or that need none.
SWindow SkillButton(const std::string& name, int l, int t, int r, int b, const std::string& text, const char* normal,
               const char* pushed, std::vector<SWindow> children = {}) {
  SWindow button{"WindowsLook/ImageButton",
                 name,
                 {l, t, r, b},
                 {{"NormalImage", SkillAddress(normal)},
                  {"PushedImage", SkillAddress(pushed)},
                  {"DisabledImage", SkillAddress(pushed)}},
                 std::move(children)};
  if (!text.empty()) {
    button.m_Properties.insert(button.m_Properties.end(),
                               {{"Text", text}, {"Font", "3_Mid"}, {"NormalTextColour", "FFFFF0C0"}});
  }
  return button;
}

// A skill slot: the selection frame under the skill's picture, the
// not-learnt mark and the lock in its corners, the level along its foot (a
// window high enough for its line, so that the text stays on the slot); its
// name below.
void AddSkillSlot(std::vector<SWindow>& windows, int i, const std::string& frame, int x, int y) {
  // Every window name but the frame's is built from i, so i must be unique within a page. The
  // frame's full name is passed in because the pages number it differently: "pic_skill_num3_sel"
  // on one, "pic_skill_num0_sel3" on the other.
  const std::string n = std::to_string(i);
  windows.push_back(SkillButton(
      "bt_skill_num" + n, x, y, x + 84, y + 84, "", "slot", "slot",
      {SkillPicture(frame, 0, 0, 84, 84, "slot_on"), SkillPicture("pic_skill_num" + n, 8, 8, 76, 76, "clear"),
       SkillPicture("pic_skill_un_learn_" + n, 58, 2, 82, 26, "kong"),
       SkillPicture("pic_lock_" + n, 2, 58, 26, 82, "kong"), Label("lab_level_" + n, 0, 44, 84, 84, "0", "4_Small")}));
  windows.push_back(Label("lab_mingcheng" + n, x - 20, y + 86, x + 104, y + 108, "", "4_Small"));
}

// The information panel and skill_up, the same on both pages.
void AddPanel(std::vector<SWindow>& windows) {
  // The panel starts at x 450, clear of the slots: the fourth column's names end at 335 + 104 =
  // 439. Each of the four skill_need_level labels shares its line with a digits window to its
  // right, so the two must move together.
  const std::vector<SWindow> panel = {
      PlainWindow(kSkillImageset, "panel_bg", 450, 10, 850, 480, {}, "board"),
      SkillPicture("cur_sel_skill_pic", 466, 24, 534, 92, "clear"),
      Label("selskillname", 546, 26, 840, 56, "", "2_Big", "LeftAligned"),
      SkillDigits("selskilllevel", 546, 60, 660, 92),
      Label("skill_text", 466, 104, 836, 250, "", "3_Mid", "LeftAligned"),
      Label("skill_need_level1", 466, 262, 590, 292, "", "3_Mid", "LeftAligned"),
      Label("skill_need_level2", 466, 298, 590, 328, "", "3_Mid", "LeftAligned"),
      Label("skill_need_level3", 466, 334, 590, 364, "", "3_Mid", "LeftAligned"),
      Label("skill_need_level4", 466, 370, 590, 400, "", "3_Mid", "LeftAligned"),
      SkillDigits("skill_need_level", 600, 260, 760, 292),
      SkillDigits("skill_money", 600, 296, 760, 328),
      SkillDigits("skill_rongyu", 600, 332, 760, 364),
      SkillDigits("skill_cur_rongyu", 600, 368, 760, 400),
      SkillButton("skill_up", 476, 420, 616, 468, "学习", "button", "button_on"),
  };
  windows.insert(windows.end(), panel.begin(), panel.end());
}

std::string ActivePageLayout() {
  std::vector<SWindow> windows;
  AddPanel(windows);
  // Two rows of four: slot 5 is column 1, row 1, at (125, 145). The second row's names end at y
  // 253, above the put-on heading at 262.
  for (int i = 0; i < 8; ++i) {
    AddSkillSlot(windows, i, "pic_skill_num" + std::to_string(i) + "_sel", 20 + (i % 4) * 105, 20 + (i / 4) * 125);
  }
  // The put-on slots: a plate, the skill's picture over it, a clear button on top.
  windows.push_back(Label("lab_puton", 20, 262, 420, 290, "已装备技能", "3_Mid", "LeftAligned"));
  for (int slot = 0; slot < 4; ++slot) {
    const std::string n = std::to_string(slot);
    const int x = 20 + slot * 105;
    windows.push_back(SkillPicture("pic_curslot_" + n, x, 296, x + 84, 380, "slot"));
    windows.push_back(SkillPicture("pic_curskill_" + n, x + 8, 304, x + 76, 372, "clear"));
    // Added after the plate and the picture and covering the whole plate; its clear image lets
    // both show through.
    windows.push_back(SkillButton("bt_curskill_" + n, x, 296, x + 84, 380, "", "clear", "clear",
                             {Label("lab_curLevel_" + n, 0, 44, 84, 84, "", "4_Small")}));
    // The name labels go on from the eight slots above, which took 0 to 7, so put-on slot 0 is
    // "lab_mingcheng8" and slot 3 is "lab_mingcheng11".
    windows.push_back(Label("lab_mingcheng" + std::to_string(8 + slot), x - 20, 382, x + 104, 404, "", "4_Small"));
  }
  // Stands beside skill_up, which ends at x 616, and exists on this page alone.
  windows.push_back(SkillButton("skill_down", 676, 420, 816, 468, "装备", "button", "button_on"));
  return LayoutText(DialogRoot("skill_child1", 860, 490, std::move(windows)));
}

std::string PassivePageLayout() {
  std::vector<SWindow> windows;
  AddPanel(windows);
  // Three rows of four, with no put-on slots below: slot 11 lies at (335, 328) and its name ends
  // at y 436, inside the page's 490.
  for (int i = 0; i < 12; ++i) {
    AddSkillSlot(windows, i, "pic_skill_num0_sel" + std::to_string(i), 20 + (i % 4) * 105, 16 + (i / 4) * 156);
  }
  return LayoutText(DialogRoot("skill_child2", 860, 490, std::move(windows)));
}

std::string SkillFrameLayout() {
  // The last label, lab_skillchild_dlg, spans 50 to 910 by 106 to 596, which is 860 × 490, the
  // size of both page roots; change them together. Each tab carries a big and a small caption over
  // the same spot, and an arrow centred under it, at x 140 and 320.
  return LayoutText(DialogRoot(
      "skill_dlg", 960, 640,
      {PlainWindow(kSkillImageset, "skill_frame", 40, 30, 920, 610, {}, "frame"),
       SkillButton("bt_skill_zhudong", 60, 40, 220, 92, "", "tab_ren", "button_on",
                   {Label("pic_zhudong", 0, 6, 160, 46, "主动技能", "2_Big"),
                    Label("pic_zhudong_xiao", 0, 10, 160, 42, "主动", "3_Mid")}),
       SkillButton("bt_skill_beidong", 240, 40, 400, 92, "", "tab_bao", "button_on",
                   {Label("pic_beidong", 0, 6, 160, 46, "被动技能", "2_Big"),
                    Label("pic_beidong_xiao", 0, 10, 160, 42, "被动", "3_Mid")}),
       SkillPicture("pic_jiantou1", 128, 92, 152, 104, "kong"), SkillPicture("pic_jiantou", 308, 92, 332, 104, "kong"),
       SkillButton("bt_close", 872, 36, 912, 76, "", "close", "close"),
       Label("lab_skillchild_dlg", 50, 106, 910, 596, "")}));
}

}  // namespace

std::vector<std::string> SampleSkillDlgTemplates() {
  std::vector<std::string> rows;
  for (int skill : DialogSkills()) {
    // Column 1 is the number of the skill's name in the text lines: 104 gives 44, 111 gives 51.
    // Every row takes the first sample skill's logic in column 27.
    std::vector<std::pair<int, std::string>> cells = {{0, SkillN(skill)},
                                                      {1, SkillN(kFirstNameText + skill - 100)},
                                                      {2, "-1"},
                                                      {3, "0"},
                                                      {6, "0"},
                                                      {7, "1"},
                                                      {8, "0"},
                                                      {26, SkillN(ShapeOf(skill))},
                                                      {27, SkillN(SkillLogicOf(kSkills[0]))},
                                                      {28, "0"},
                                                      {38, "0"}};
    // These two loops fill the gaps between the cells above, 9 to 25 and 29 to 37; columns 4 and 5
    // stay empty.
    for (int c = 9; c < 26; ++c) cells.emplace_back(c, "0");
    for (int c = 29; c < 38; ++c) cells.emplace_back(c, "-1");
    rows.push_back(Row(39, cells));
  }
  return rows;
}

std::vector<std::string> SampleSkillDlgDescs() {
  std::vector<std::string> rows;
  for (int skill : DialogSkills()) {
    // A value of the skill curve and a fixed one; the curve grows by 10 a level.
    const bool passive = skill != kLearnableSkill;
    // The text in column 1 holds two %d places, for the curve's value and then the fixed one.
    // Columns 6 to 10 and 12 to 26 stay empty.
    rows.push_back(Row(27, {{0, SkillN(skill)},
                            {1, passive ? "永久提升%d点属性，冷却减少%d秒。" : "对目标造成%d点伤害，眩晕%d秒。"},
                            {2, "0"}, {3, "4"}, {4, "0"}, {5, "100"}, {11, "2"}}));
  }
  return rows;
}

std::vector<std::string> SampleSkillDlgTexts() {
  // Needs at least kPassiveSkillCount names, since k indexes it unchecked. The professions share
  // the names under separate numbers: 111 and 121 have the same one at 51 and 61.
  const char* const passiveNames[] = {"铁骨", "疾风", "凝神"};
  std::vector<std::string> lines = {SkillN(kFirstNameText + kLearnableSkill - 100) + "\t雷霆一击"};
  for (int profession = 1; profession <= kProfessions; ++profession) {
    for (int k = 0; k < kPassiveSkillCount; ++k) {
      const int skill = PassiveSkillOf(profession, k);
      lines.push_back(SkillN(kFirstNameText + skill - 100) + "\t" + passiveNames[k]);
    }
  }
  return lines;
}

std::vector<std::pair<int, std::string>> SampleSkillDlgLearnCells(int profession) {
  // Entry k lies in columns 1 + 2k (the skill) and 2 + 2k.
  std::vector<std::pair<int, std::string>> cells = {{5, SkillN(kLearnableSkill)}, {6, "1"}};
  for (int k = 0; k < kPassiveSkillCount; ++k) {
    // The passive group begins at entry 10, so k = 0 fills columns 21 and 22 and k = 2 fills 25
    // and 26. Professions count from 1: profession 2 gets 121 to 123.
    cells.emplace_back(1 + 2 * (10 + k), SkillN(PassiveSkillOf(profession, k)));
    cells.emplace_back(2 + 2 * (10 + k), "1");
  }
  return cells;
}

void WriteSampleSkillDialogs(CSampleWriter& out) {
  // A std::string, so that + can join the file names to it; two character arrays cannot be added.
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_skill_dlg.layout", SkillFrameLayout());
  out.Write(layouts + "ui_skill_child1_dlg.layout", ActivePageLayout());
  out.Write(layouts + "ui_skill_child2_dlg.layout", PassivePageLayout());
}
