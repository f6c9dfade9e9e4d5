/*
 * Builds window trees in memory that a fixture writes out as layout files, and damage entries to
 * feed the dialogs. Each layout function returns one root window with its row template inside the
 * ScrollItems list. Rectangles are given as left, top, right and bottom, relative to the parent.
 */
#pragma once

// The world boss dialogs' layouts for tests and benchmarks: the list with
// its rows and detail panel, the fight panel with its rows, and the ranking
// with its rows and two single rows; damage entries.

#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/protocol/WorldBossRecords.h"
#include "game/ui/tests/LayoutXml.h"

namespace bosstest {

using dialog_test::Button;
using dialog_test::Image;
using dialog_test::List;
using dialog_test::Plain;
using dialog_test::SWnd;
using dialog_test::Text;

inline std::vector<SWnd> BossLayout() {
  const SWnd row = Plain("scroll_wnd_chd", 0, 0, 280, 100,
                         {Image("lin_1", 0, 0, 280, 100), Image("lin_2", 0, 0, 280, 100, "set:T image:green"),
                          Image("pic_tu1", 10, 10, 90, 90, "set:T image:red")});
  const SWnd panel = Plain("fram_right", 320, 80, 940, 600,
                           {Text("lab_siwang", 20, 10, 600, 40), Text("lab_wenzi", 20, 50, 600, 150),
                            Text("lab_zi0", 20, 160, 140, 190), Text("lab_shijian", 150, 160, 300, 190),
                            Text("lab_zi1", 20, 200, 140, 230), Text("lab_dengji", 150, 200, 300, 230),
                            Text("lab_zi4", 20, 240, 140, 270), Text("lab_jiangli", 150, 240, 600, 300),
                            Button("bt_qianwang", 100, 420, 260, 480), Text("lab_LeftTimeCD", 100, 420, 260, 480),
                            Button("bt_chakan", 340, 420, 500, 480)});
  return {Plain("boss", 0, 0, 960, 640,
                {Button("bt_close", 900, 0, 960, 60), List("ScrollItems", 20, 80, 300, 600, row), panel})};
}

inline std::vector<SWnd> BossInnerLayout() {
  // Ten rows of height 30 fill the list's 300 exactly, matching the ten cells the panel loads.
  const SWnd row = Plain("scroll_wnd_chd", 0, 0, 300, 30,
                         {Image("txt_bg_1", 0, 0, 300, 30), Image("txt_bg_2", 0, 0, 300, 30, "set:T image:green"),
                          Text("lab_txt1", 0, 0, 40, 30), Text("lab_txt2", 40, 0, 140, 30),
                          Text("lab_txt3", 140, 0, 240, 30), Text("lab_txt4", 240, 0, 300, 30)});
  // The width of boss_di enters the fold distance: at 300 the folded x lies 300 - 35 = 265 left of
  // the open one. bt_zuo and bt_niu share a rectangle because they take turns.
  return {Plain("boss_inner", 0, 100, 320, 500,
                {Image("boss_di", 0, 0, 300, 400), Button("bt_zuo", 290, 180, 320, 220),
                 Button("bt_niu", 290, 180, 320, 220), Text("lab_dianji", 290, 230, 320, 300),
                 Text("lab_zi1", 10, 320, 100, 350), Text("lab_zi2", 100, 320, 160, 350),
                 Text("lab_zi3", 10, 350, 100, 380), Text("lab_zi4", 100, 350, 300, 380),
                 List("ScrollItems", 0, 0, 300, 300, row)})};
}

// One ranking line's controls with the suffix.
inline std::vector<SWnd> RankingLine(const std::string& suffix) {
  std::vector<SWnd> line;
  for (int column = 1; column <= 7; ++column) {
    // The suffix goes after the column number: column 2 with suffix "1" is "lab_wenben21". The
    // repeated rows have no suffix, so the names in the two single rows stay distinct from theirs.
    line.push_back(Text("lab_wenben" + std::to_string(column) + suffix, 100 * (column - 1), 0, 100 * column, 30));
  }
  // The columns end at 700; the icons run from 730 to 820, inside the row's 860.
  for (int icon = 1; icon <= 3; ++icon) {
    line.push_back(Image("pic_yuan" + std::to_string(icon) + suffix, 700 + 30 * icon, 0, 730 + 30 * icon, 30));
  }
  return line;
}

inline std::vector<SWnd> BossResultLayout() {
  // ScrollItems is spelled out because it holds three children, the repeated row and the two
  // single rows, where List is given one row.
  return {Plain("boss_result", 0, 0, 960, 640,
                {Image("pic_Bg", 0, 0, 960, 640, "set:T image:white"), Button("bt_close", 900, 0, 960, 60),
                 SWnd{dialog_test::kPlain, "ScrollItems", 40, 60, 900, 600,
                      {{"InheritsAlpha", "False"}, {"ClippedByParent", "False"}},
                      {Plain("scroll_wnd_chd", 0, 0, 860, 30, RankingLine("")),
                       Plain("scroll_wnd_chd_12", 0, 470, 860, 500, RankingLine("2")),
                       Plain("scroll_wnd_chd_11", 0, 505, 860, 535, RankingLine("1"))}}})};
}

// A damage entry: rank, name (UTF-8, kept in GB18030 as the server sends
// it), damage, share; level 30, profession 1.
inline PlayerHitBossInfo Hit(int rank, const std::string& name, long long damage, float share, uint32_t id = 1) {
  PlayerHitBossInfo hit;
  // Entries share id 1 unless told otherwise; it differs from 0xFFFFFFFF, the id of an absent
  // entry.
  hit.m_PlayerID = id;
  hit.m_Rank = rank;
  hit.m_strText1 = UTF8ToGB18030(name);
  hit.m_llDamage = damage;
  hit.m_fDamageShare = share;
  hit.m_Value1 = 30;
  // The byte picks the icon: 1 shows pic_yuan1, 2 shows pic_yuan2.
  hit.m_Byte = 1;
  return hit;
}

// Ranks rise and damage falls: a count of 3 gives p1 to p3 with 1000, 999 and 998. A count of 0
// gives an empty list.
inline std::vector<PlayerHitBossInfo> Hits(int count) {
  std::vector<PlayerHitBossInfo> hits;
  for (int i = 0; i < count; ++i) hits.push_back(Hit(i + 1, "p" + std::to_string(i + 1), 1000 - i, 5.0f));
  return hits;
}

}  // namespace bosstest
