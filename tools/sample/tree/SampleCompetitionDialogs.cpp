#include "tools/sample/tree/SampleCompetitionDialogs.h"

#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleItemTips.h"
#include "tools/sample/tree/SampleLayout.h"
#include "tools/sample/tree/SampleActivityWindow.h"
#include "tools/sample/tree/SampleBattleScreen.h"
#include "tools/sample/tree/SampleStageDialog.h"

using namespace sample;

namespace {

// The mail dialog's imageset: frames, boards, bright and dark rows, buttons.
constexpr char kCompetitionImageset[] = "ui_youjian_set";

SWindow CompetitionPicture(const std::string& name, int l, int t, int r, int b, const char* image) {
  return PictureWindow(kCompetitionImageset, name, l, t, r, b, image);
}

SWindow CompetitionButton(const std::string& name, int l, int t, int r, int b, const std::string& text,
               const char* normal = "button", const char* pushed = "button_on") {
  return ImageButton(kCompetitionImageset, name, l, t, r, b, text, normal, pushed);
}

// A text from its left edge; rows and hints use the smallest font, so that
// a line holds a whole log entry or hint.
SWindow CompetitionLeft(const std::string& name, int l, int t, int r, int b, const std::string& text = "",
             const char* font = "4_Small") {
  return Label(name, l, t, r, b, text, font, "LeftAligned");
}

SWindow Small(const std::string& name, int l, int t, int r, int b, const std::string& text = "") {
  return CompetitionLeft(name, l, t, r, b, text, "5_Smallest");
}

// A button whose caption is in the smallest font ("Lv 60挑战" in a row).
SWindow SmallButton(const std::string& name, int l, int t, int r, int b, const std::string& text) {
  return WithFont(CompetitionButton(name, l, t, r, b, text), "5_Smallest");
}

// Yellow digits of the bitmap font (the stamina and its cost): a text
// that does not inherit alpha is a bitmap-font label.
SWindow CompetitionDigits(const std::string& name, int l, int t, int r, int b) {
  return {
      "WindowsLook/StaticText", name, {l, t, r, b}, {{"InheritsAlpha", "False"}, {"Tooltip", kYellowDigitsFont}}, {}};
}

// The arena's columns: the player's standing on the left; the opponents
// with the points and hints under them in the middle; the own place, the
// stamina and the buttons on the right; the battle log along the bottom of
// the middle and right columns.
constexpr int kMidLeft = 270, kMidRight = 760, kMidTop = 72;
// The opponent list below the first-place line: seven rows in view.
constexpr int kOpponentWidth = kMidRight - kMidLeft, kOpponentHeight = 270, kOpponentRow = 38;
// The card head in an opponent row, in points a side.
constexpr int kOpponentHead = 34;
constexpr int kLogTop = 480, kLogRow = 35;

SWindow ArenaLeftPanel() {
  std::vector<SWindow> children = {CompetitionPicture("image_player_bg", 21, 10, 221, 250, "slot"),
                                   CompetitionPicture("image_player_head", 21, 10, 221, 250, "clear"),
                                   Label("label_player_name", 10, 254, 232, 286, "")};
  const char* const captions[] = {"等级", "排名", "今日", "战力", "积分"};
  const char* const values[] = {"label_player_level_num", "label_player_paiming_num", "label_todaycount_num",
                                "label_player_zhanli_num", "label_player_jingjizhi_num"};
  for (int i = 0; i < 5; ++i) {
    const int top = 294 + 38 * i;
    children.push_back(CompetitionLeft("lab_caption_" + std::to_string(i), 14, top, 86, top + 34, captions[i]));
    children.push_back(CompetitionLeft(values[i], 90, top, 232, top + 34));
  }
  return PlainWindow(kCompetitionImageset, "DouFa_left", 20, 66, 262, 620, std::move(children), "board");
}

std::string ArenaLayout() {
  SWindow logRow = ListRow(
      "log_row", 940 - kMidLeft, kLogRow,
      {CompetitionPicture("txt_bg", 0, 1, 670, 34, "row_off"), CompetitionPicture("txt_bg1", 0, 1, 670, 34, "board"),
       CompetitionPicture("pic_jian1", 6, 10, 22, 26, "item_mark"), Small("label_text", 26, 0, 570, kLogRow),
       SmallButton("bt_fanji", 574, 3, 666, 32, "反击")});
  const int opponentTop = kMidTop + 300 - kOpponentHeight;
  SWindow middle = PlainWindow(kCompetitionImageset, "mid_dlg", kMidLeft, kMidTop, kMidRight, kMidTop + 300,
                               {Label("label_my_first_msg", 0, 0, kOpponentWidth, opponentTop - kMidTop, "你已是第一名！"),
                                CompetitionPicture("role_0", 10, 40, 110, 140, "slot")});
  std::vector<SWindow> windows = {
      CompetitionPicture("pic_frame", 10, 10, 950, 630, "frame"),
      Label("lab_title", 380, 18, 580, 58, "斗法", "2_Big"),
      CompetitionButton("close_bt", 884, 16, 930, 62, "", "close", "close"),
      ArenaLeftPanel(),
      CompetitionPicture("pic_mid", kMidLeft, 66, kMidRight, 476, "board"),
      std::move(middle),
      Small("lab_jiangli_miaoshu", kMidLeft + 10, 376, kMidRight, 400),
      Small("lab_xia_1", kMidLeft + 10, 400, kMidRight, 424),
      Small("lab_xia_2", kMidLeft + 10, 424, kMidRight, 448),
      Small("lab_xia_3", kMidLeft + 10, 448, kMidRight, 472),
      CompetitionPicture("pic_right", 766, 66, 940, 476, "board"),
      Small("label_my_sort_num", 774, 72, 940, 102),
      Small("label_jingjizhi", 774, 104, 940, 134),
      CompetitionLeft("lab_tili", 774, 142, 834, 174, "体力"),
      CompetitionDigits("lab_top_zi2", 838, 142, 930, 174),
      CompetitionLeft("lab_cost", 774, 176, 834, 208, "消耗"),
      CompetitionDigits("lab_top_zi1", 838, 176, 930, 208),
      CompetitionButton("bt_jingji", 780, 358, 926, 408, "排行榜"),
      CompetitionButton("bt_duihuan", 780, 416, 926, 466, "兑换"),
      CompetitionButton("bt_left", kMidLeft + 4, 440, kMidLeft + 40, 470, "<"),
      CompetitionButton("bt_right", kMidRight - 40, 440, kMidRight - 4, 470, ">"),
      ScrollList("scroll_view", kMidLeft, kLogTop, 940, kLogTop + 4 * kLogRow, std::move(logRow)),
  };
  return LayoutText(DialogRoot("doufa_dlg", 960, 640, std::move(windows)));
}

// One opponent a row: card head, name, place, power, points per half hour
// and the challenge (or view) button.
std::string OpponentLayout() {
  SWindow row =
      ListRow("opponent_row", kOpponentWidth, kOpponentRow,
              {CompetitionPicture("row", 0, 1, kOpponentWidth, kOpponentRow - 1, "row_off"),
               CompetitionPicture("huangkuang1", 0, 1, kOpponentWidth, kOpponentRow - 1, "row_on"),
               CompetitionPicture("image_player_head_1", 4, 2, 4 + kOpponentHead, 2 + kOpponentHead, "slot"),
               Small("label_player_name_1", 42, 0, 130, 38), Small("label_player_sort_num_1", 130, 0, 222, 38),
               Small("lab_rongyu1", 222, 0, 286, 38), Small("label_player_zhanli_1", 286, 0, 378, 38),
               SmallButton("bt_tiaozhan1", 380, 3, kOpponentWidth - 4, 35, "挑战")});
  return LayoutText(DialogRoot("jingji_sub", kOpponentWidth, kOpponentHeight,
                               {ScrollList("ScrollItems", 0, 0, kOpponentWidth, kOpponentHeight, std::move(row))}));
}

// A row of column captions over a list.
void AddCaptions(std::vector<SWindow>& windows, int top, std::initializer_list<std::pair<int, const char*>> columns,
                 int right) {
  for (auto it = columns.begin(); it != columns.end(); ++it) {
    const int end = std::next(it) != columns.end() ? std::next(it)->first : right;
    windows.push_back(Small("lab_caption_" + std::to_string(it - columns.begin()), it->first, top, end, top + 28,
                            it->second));
  }
}

// The ranking board: the tabs, the captions over the page, the page in
// place of scrolltip; the strongest player's figure and the own place and
// power on the right.
constexpr int kPageLeft = 56, kPageTop = 172, kPageWidth = 560, kPageHeight = 430, kPageRow = 44;

std::string RankingLayout() {
  const auto tab = [](const char* name, int x, const char* big, const char* small, const char* text) {
    // Each caption's window as high as its line needs, so that its text,
    // drawn from the window's lower left corner, stays on the tab.
    SWindow button = CompetitionButton(name, x, 80, x + 150, 130, "");
    button.m_Children.push_back(Label(big, 0, 0, 150, 50, text, "2_Big"));
    button.m_Children.push_back(Label(small, 0, 5, 150, 45, text, "4_Small"));
    return button;
  };
  std::vector<SWindow> windows = {
      CompetitionPicture("pic_frame", 10, 10, 950, 630, "frame"),
      Label("lab_title", 380, 22, 580, 62, "排行榜", "2_Big"),
      CompetitionButton("bt_close", 884, 16, 930, 62, "", "close", "close"),
      tab("bt_JingJi", 40, "pic_JingJi", "pic_jingji_xiao", "竞技"),
      tab("bt_DengJi", 200, "pic_Level", "pic_dengji_xiao", "等级"),
      tab("bt_PlayerCore", 360, "pic_txt", "pic_zhandou_xiao", "战力"),
      CompetitionPicture("pic_list", 28, 136, 644, 618, "board"),
      CompetitionLeft("scrolltip", kPageLeft, kPageTop, kPageLeft + kPageWidth, kPageTop + kPageHeight),
      CompetitionPicture("pic_side", 656, 136, 934, 618, "board"),
      Label("pic_zuiqiang", 666, 144, 924, 182, "最强王者", "3_Mid"),
      CompetitionPicture("pic_yuandi", 680, 420, 910, 450, "slot"),
      CompetitionPicture("pic_role", 680, 186, 910, 440, "clear"),
      CompetitionLeft("lab_my_place", 670, 490, 792, 526, "我的排名"), CompetitionLeft("lab_PaiMing", 796, 490, 924, 526),
      CompetitionLeft("lab_my_power", 670, 534, 792, 570, "我的战力"), CompetitionLeft("lab_ZhanLi", 796, 534, 924, 570),
  };
  AddCaptions(windows, kPageTop - 30,
              {{kPageLeft, "排名"}, {kPageLeft + 60, "名字"}, {kPageLeft + 190, "职业"}, {kPageLeft + 256, "战力"},
               {kPageLeft + 350, "等级"}},
              kPageLeft + 420);
  return LayoutText(DialogRoot("paihang_dlg", 960, 640, std::move(windows)));
}

std::string RankingPageLayout() {
  SWindow row =
      ListRow("rank_row", kPageWidth, kPageRow,
              {CompetitionPicture("pic_Di", 0, 2, kPageWidth, 42, "row_off"),
               CompetitionPicture("pic_hei", 0, 2, 4, 42, "board"),
               CompetitionPicture("pic_Di1", 0, 2, kPageWidth, 42, "row_on"),
               CompetitionPicture("pic_lan", 0, 2, 4, 42, "button"), Label("lab_No_N", 4, 2, 56, 42, "", "4_Small"),
               CompetitionLeft("lab_name_1", 60, 2, 190, 42), CompetitionLeft("lab_ZhiYe", 190, 2, 256, 42),
               CompetitionLeft("lab_ZhanDouLi", 256, 2, 350, 42), CompetitionLeft("lab_Level_1", 350, 2, 420, 42),
               SmallButton("bt_chakan", 452, 6, 552, 38, "查看")});
  // The list shows whole rows: none is cut at its bottom.
  return LayoutText(DialogRoot("paihang_sub", kPageWidth, kPageHeight,
                               {ScrollList("Scroll_list", 0, 0, kPageWidth, kPageHeight / kPageRow * kPageRow,
                                           std::move(row))}));
}

// The camp board: place, name and level a row under their captions.
std::string CampBoardLayout() {
  SWindow row = ListRow("camp_row", 600, 40,
                        {CompetitionPicture("row", 0, 1, 600, 39, "row_off"), CompetitionLeft("label_0", 10, 0, 90, 40),
                         CompetitionLeft("label_1", 100, 0, 300, 40), CompetitionLeft("label_2", 310, 0, 400, 40),
                         CompetitionLeft("label_3", 410, 0, 480, 40), SmallButton("bt_check", 490, 4, 590, 36, "查看")});
  std::vector<SWindow> windows = {CompetitionPicture("pic_frame", 10, 10, 950, 630, "frame"),
                                  Label("lab_title", 380, 22, 580, 62, "阵营榜", "2_Big"),
                                  CompetitionButton("close_bt", 884, 16, 930, 62, "", "close", "close"),
                                  ScrollList("scroll_list", 40, 172, 640, 612, std::move(row))};
  for (int i = 0; i < 3; ++i) {
    windows.push_back(CompetitionButton("bt_Camp_" + std::to_string(i), 40 + i * 150, 80, 180 + i * 150, 126, "阵营"));
  }
  AddCaptions(windows, 142, {{50, "名次"}, {140, "名字"}, {350, "等级"}}, 440);
  return LayoutText(DialogRoot("credit_board_dlg", 960, 640, std::move(windows)));
}

// The dead-war board: place, name, level, the two counts and the points a
// row (label_4, label_0 to label_3, label_5), under their captions.
std::string DeadWarBoardLayout() {
  constexpr int kColumns[][2] = {{90, 260}, {270, 360}, {370, 480}, {490, 600}, {10, 80}, {610, 740}};
  std::vector<SWindow> cells = {CompetitionPicture("row", 0, 1, 860, 39, "row_off")};
  for (int i = 0; i < 6; ++i)
    cells.push_back(CompetitionLeft("label_" + std::to_string(i), kColumns[i][0], 0, kColumns[i][1], 40));
  cells.push_back(SmallButton("bt_look", 750, 4, 850, 36, "查看"));
  std::vector<SWindow> windows = {
      CompetitionPicture("pic_frame", 10, 10, 950, 630, "frame"),
      CompetitionButton("close_bt", 884, 16, 930, 62, "", "close", "close"),
      CompetitionButton("bt_prize", 760, 20, 860, 62, "奖励"),
      ScrollList("scroll_list", 40, 172, 900, 612, ListRow("board_row", 860, 40, std::move(cells)))};
  for (int i = 0; i < 6; ++i) {
    windows.push_back(CompetitionButton("bt_board_type_" + std::to_string(i), 40 + i * 140, 80, 170 + i * 140, 126,
                                        "榜" + std::to_string(i + 1)));
  }
  AddCaptions(windows, 142, {{50, "名次"}, {130, "名字"}, {310, "等级"}, {410, "胜场"}, {530, "败场"}, {650, "积分"}}, 780);
  return LayoutText(DialogRoot("deadwar_board_dlg", 960, 640, std::move(windows)));
}

// The top bar's frame-statistics switch lies in the screen's top-left
// corner, over every dialog: the dead war's frames keep clear of it.
constexpr int kDeadWarEdge = 24;
// The frames' stretched rims are some 43 points wide at the sides and 28
// deep at the top and foot: texts, boards and buttons start on the fill.
constexpr int kDeadWarFill = 76;

// The dead war's overview: today's best run and the tries on two boards,
// the current gate, the level band and the three reward texts, enter, reset
// and close.
std::string DeadWarViewLayout() {
  SWindow best = CompetitionPicture("pic_DiTu_1", kDeadWarFill, 92, kDeadWarFill + 560, 132, "board");
  best.m_Children.push_back(CompetitionLeft("lab_ZuiDuo", 10, 0, 550, 40));
  SWindow tries = CompetitionPicture("pic_DiTu_2", kDeadWarFill, 140, kDeadWarFill + 560, 180, "board");
  tries.m_Children.push_back(CompetitionLeft("lab_PaiMing", 10, 0, 550, 40));
  std::vector<SWindow> windows = {CompetitionPicture("pic_frame", kDeadWarEdge, kDeadWarEdge, 960 - kDeadWarEdge,
                                                     640 - kDeadWarEdge, "frame"),
                                  CompetitionButton("bt_close", 874, 30, 920, 76, "", "close", "close"),
                                  std::move(best),
                                  std::move(tries),
                                  CompetitionLeft("lab_DangQianGuanKa", kDeadWarFill, 56, 600, 86),
                                  CompetitionLeft("lab_FuHuo", kDeadWarFill, 188, 600, 218),
                                  CompetitionLeft("lab_FanWei", kDeadWarFill, 226, 600, 256),
                                  CompetitionLeft("lab_JiangLi_1", kDeadWarFill, 272, 880, 302),
                                  CompetitionLeft("lab_JiangLi_2", kDeadWarFill, 312, 880, 342),
                                  CompetitionLeft("lab_detail", kDeadWarFill, 352, 880, 442),
                                  CompetitionButton("bt_ChongZhi", 580, 516, 720, 576, "重置"),
                                  CompetitionButton("bt_JingRu", 740, 516, 880, 576, "进入")};
  return LayoutText(DialogRoot("xuezhan_view_dlg", 960, 640, std::move(windows)));
}

// The dead war's backdrop over the whole screen.
std::string DeadWarBackdropLayout() {
  return LayoutText(DialogRoot("xuezhan_bg_dlg", 960, 640, {CompetitionPicture("pic_Bg", 0, 0, 960, 640, "frame")}));
}

// The dead war's group selection: the run's stars and bonuses, each after
// its caption (all the stars, this run's; life, attack, defence), the gates
// to the next draw, and the three groups, each a clear button over its gate
// picture. After a won gate the selection drops in over the mission with
// the top bar up: it lies within the bar's menu at the bottom, its column
// at the right and its switch at the top-left corner.
constexpr int kGroupsRight = 868, kGroupsBottom = 560;
constexpr int kGroupStep = 250, kGroupWidth = 240;

std::string DeadWarSelGroupLayout() {
  std::vector<SWindow> windows = {CompetitionPicture("pic_frame", kDeadWarEdge, kDeadWarEdge, kGroupsRight,
                                                     kGroupsBottom, "frame"),
                                  CompetitionButton("bt_close", kGroupsRight - 54, 30, kGroupsRight - 8, 76, "",
                                                    "close", "close"),
                                  CompetitionLeft("caption_xing_1", kDeadWarFill, 54, 166, 84, "总星数"),
                                  CompetitionLeft("lab_Xing_1", 166, 54, 236, 84),
                                  CompetitionLeft("caption_xing_2", 256, 54, 376, 84, "本场星数"),
                                  CompetitionLeft("lab_Xing_2", 376, 54, 456, 84),
                                  CompetitionLeft("caption_jiaxue", kDeadWarFill, 92, 136, 122, "气血"),
                                  CompetitionLeft("lab_JiaXue", 136, 92, 316, 122),
                                  CompetitionLeft("caption_jiagong", 336, 92, 396, 122, "攻击"),
                                  CompetitionLeft("lab_JiaGong", 396, 92, 576, 122),
                                  CompetitionLeft("caption_jiafang", 596, 92, 656, 122, "防御"),
                                  CompetitionLeft("lab_JiaFang", 656, 92, 816, 122),
                                  CompetitionLeft("lab_ChouJiang", kDeadWarFill, 130, 600, 160)};
  const char* pictures[] = {"pic_normal", "pic_mid", "pic_hard"};
  for (int i = 0; i < 3; ++i) {
    const int left = kDeadWarFill - 4 + kGroupStep * i;
    windows.push_back(CompetitionButton("bt_GuanKa_" + std::to_string(i), left, 180, left + kGroupWidth,
                                        kGroupsBottom - 30, "", "clear", "clear"));
    windows.push_back(CompetitionPicture(pictures[i], left + 10, 200, left + kGroupWidth - 10, 440, "board"));
  }
  return LayoutText(DialogRoot("xuezhan_group_dlg", 960, 640, std::move(windows)));
}

// A board picture carrying its word, as the game's art paints it in, in a
// font whose line the board holds.
SWindow WordBoard(const std::string& name, int l, int t, int r, int b, const std::string& word) {
  SWindow board = CompetitionPicture(name, l, t, r, b, "board");
  board.m_Children.push_back(Label(name + "_word", 0, 0, r - l, b - t, word, "4_Small"));
  return board;
}

// A dead-war gate's result: the won and lost marks, the reward rows with
// their stars, the stars gained and the gate number's anchor.
std::string DeadWarResultLayout() {
  std::vector<SWindow> windows = {CompetitionPicture("pic_frame", 180, 100, 780, 540, "frame"),
                                  WordBoard("pic_BenGuan", 300, 120, 480, 180, "本关"),
                                  WordBoard("pic_sheng", 500, 110, 640, 190, "胜利"),
                                  WordBoard("pic_shibai", 300, 120, 480, 180, "本关"),
                                  WordBoard("pic_bai", 500, 110, 640, 190, "失败"),
                                  WordBoard("pic_benguan", 220, 220, 380, 260, "本关得星"),
                                  CompetitionLeft("lbl_dexiing", 600, 220, 740, 260),
                                  CompetitionLeft("lab_guanshu", 400, 220, 460, 260)};
  for (int i = 0; i < 3; ++i) {
    const int left = 400 + 50 * i;
    // A lit star: the stage atlas's gold star.
    windows.push_back(PictureWindow("GuanQia", "pic_xingxing" + std::to_string(i), left, 270, left + 40, 310,
                                    "settle_star_face"));
  }
  const char* rows[] = {"pic_shengyu", "pic_jinqian", "pic_xiuzhen"};
  const char* words[] = {"累计星数", "金钱", "修为"};
  for (int i = 0; i < 3; ++i) {
    const int top = 330 + 60 * i;
    windows.push_back(WordBoard(rows[i], 220, top, 380, top + 40, words[i]));
    windows.push_back(CompetitionLeft("lab_" + std::to_string(i + 1), 400, top, 600, top + 40));
  }
  return LayoutText(DialogRoot("chuangguan_result_dlg", 960, 640, std::move(windows)));
}

// The bonus offer after a won gate: the stars (this run's, those to spend),
// each after its caption, three offer columns, each
// with its price and a button per attribute on one spot, and the bonuses
// held along the bottom.
std::string DeadWarWinBonusLayout() {
  const char* const attrs[] = {"加血", "加攻", "加防"};
  std::vector<SWindow> windows = {CompetitionPicture("pic_frame", 130, 80, 830, 560, "frame"),
                                  CompetitionButton("close_bt", 764, 96, 810, 142, "", "close", "close"),
                                  CompetitionLeft("caption_zi1", 170, 100, 290, 140, "本场星数"),
                                  CompetitionLeft("lab_zi1", 290, 100, 340, 140),
                                  CompetitionLeft("caption_zi2", 350, 100, 470, 140, "可用星数"),
                                  CompetitionLeft("lab_zi2", 470, 100, 540, 140)};
  for (int p = 0; p < 3; ++p) {
    const int left = 170 + 210 * p;
    const std::string n = std::to_string(p);
    windows.push_back(CompetitionLeft("lab_star_need_" + n, left, 160, left + 180, 200));
    for (int a = 0; a < 3; ++a) {
      windows.push_back(
          CompetitionButton("bt_pos" + n + "_" + std::to_string(a), left, 220, left + 180, 420, attrs[a]));
    }
    windows.push_back(CompetitionLeft("lab_cur_add_" + n, left, 460, left + 180, 500));
  }
  return LayoutText(DialogRoot("chuangguan_attr_dlg", 960, 640, std::move(windows)));
}

// The last day's bonus: the stars, five attribute buttons and the
// percentage under each, on the backdrop.
std::string DeadWarLastDayBonusLayout() {
  const char* const buttons[] = {"bt_attr_xue", "bt_attr_WuGong", "bt_attr_WuFang", "bt_attr_FaGong", "bt_attr_FaFang"};
  const char* const attrs[] = {"气血", "物攻", "物防", "法攻", "法防"};
  std::vector<SWindow> windows = {CompetitionPicture("pic_frame", 80, 80, 880, 560, "frame"),
                                  CompetitionButton("close_bt", 814, 96, 860, 142, "", "close", "close"),
                                  CompetitionLeft("label_text_star", 120, 100, 400, 140)};
  for (int i = 0; i < 5; ++i) {
    const int left = 120 + 150 * i;
    windows.push_back(CompetitionButton(buttons[i], left, 220, left + 130, 400, attrs[i]));
    windows.push_back(CompetitionLeft("label_text_add_" + std::to_string(i), left, 420, left + 130, 460));
  }
  windows.push_back(CompetitionLeft("label_text_add_5", 120, 480, 400, 520));
  return LayoutText(DialogRoot("deadwar_last_add_dlg", 960, 640, std::move(windows)));
}

// The dead war's star prize: its text over the list of prize items, each a
// name and an icon holding its count.
std::string PrizeLayout() {
  SWindow grid = CompetitionPicture("image_grid", 400, 4, 464, 68, "slot");
  grid.m_Children.push_back(Small("label_num", 36, 44, 64, 64));
  SWindow row = ListRow("prize_row", 560, 72, {CompetitionLeft("label_name", 10, 0, 380, 72), std::move(grid)});
  return LayoutText(DialogRoot(
      "prize_dlg", 960, 640,
      {CompetitionPicture("pic_frame", 180, 80, 780, 560, "frame"),
       CompetitionButton("close_bt", 714, 96, 760, 142, "", "close", "close"),
       CompetitionLeft("label_info", 210, 100, 700, 140), ScrollList("scroll_list", 200, 160, 760, 540, row)}));
}

// The PVP result: the title, its crown, the rating and three stars above the
// separator; the money, experience and war-soul rows; three item buttons at
// the foot.
std::string PvpResultLayout() {
  std::vector<SWindow> windows = {CompetitionPicture("pic_frame", 0, 0, 600, 460, "frame"),
                                  CompetitionPicture("pic_winTop", 150, 10, 450, 40, "board"),
                                  CompetitionPicture("label_success", 200, 40, 400, 90, "board"),
                                  CompetitionPicture("pic_pinjia", 40, 110, 140, 150, "board"),
                                  CompetitionPicture("mission_success_dlg_line1", 30, 170, 570, 210, "board")};
  const char* const pictures[] = {"pic_money", "pic_Exp", "pic_hun"};
  const char* const labels[] = {"label_Money", "label_exp", "label_zhanhun"};
  for (int i = 0; i < 3; ++i) {
    const int top = 220 + 50 * i;
    windows.push_back(CompetitionPicture(pictures[i], 40, top, 80, top + 40, "slot"));
    windows.push_back(CompetitionDigits(labels[i], 100, top, 300, top + 40));
    windows.push_back(
        CompetitionPicture("pic_star_" + std::to_string(i + 1), 200 + 60 * i, 110, 250 + 60 * i, 150, "slot_on"));
    windows.push_back(CompetitionButton("item_botton_" + std::to_string(i), 60 + 180 * i, 380, 180 + 180 * i, 450, ""));
  }
  return LayoutText(DialogRoot("pvp_result_dlg", 600, 460, std::move(windows)));
}

// The dead war's lucky draw: four squares, each a button with its border,
// front and back, back decoration, award frame and amount.
std::string DeadWarDrawLayout() {
  std::vector<SWindow> windows = {CompetitionPicture("pic_frame", 10, 10, 950, 630, "frame")};
  for (int i = 1; i <= 4; ++i) {
    const int left = 40 + 225 * (i - 1);
    const std::string n = std::to_string(i);
    windows.push_back(CompetitionButton("bt_fangkuai" + n, left, 140, left + 200, 460, ""));
    windows.push_back(CompetitionPicture("pic_bian" + n, left, 140, left + 200, 460, "board"));
    windows.push_back(CompetitionPicture("pic_Zheng_" + n, left + 10, 150, left + 190, 450, "frame"));
    windows.push_back(CompetitionPicture("pic_Fan_" + n, left + 10, 150, left + 190, 450, "board"));
    windows.push_back(
        CompetitionPicture("pic_fangkuai" + std::to_string(i + 4), left + 20, 160, left + 180, 440, "board"));
    windows.push_back(CompetitionPicture("pic_xiaokuang" + n, left + 56, 220, left + 144, 308, "board"));
    windows.push_back(CompetitionDigits("lab_yuanbao" + n, left + 40, 340, left + 160, 380));
  }
  return LayoutText(DialogRoot("xingyun_draw_dlg", 960, 640, std::move(windows)));
}

constexpr int kGateSize = 64;
constexpr int kGuanQiaAtlasWidth = 320;
constexpr int kGuanQiaAtlasHeight = 776;
constexpr SAtlasImage kGateKinds[] = {
    {"pic_pota", 0, 0, kGateSize, kGateSize, SAtlasImage::kPanel, kGateKindColours[0], {240, 220, 160, 255}},
    {"pic_jisha", 72, 0, kGateSize, kGateSize, SAtlasImage::kPanel, kGateKindColours[1], {240, 220, 160, 255}},
    {"pic_jiguan", 144, 0, kGateSize, kGateSize, SAtlasImage::kPanel, kGateKindColours[2], {240, 220, 160, 255}},
};

// The gate kinds' names on their pictures, beside the activities' names.
std::vector<SAtlasCaption> GuanQiaCaptions() {
  std::vector<SAtlasCaption> captions = SampleActivityIconNames();
  const SColour ink{60, 30, 10, 255};
  captions.push_back({"pic_pota", "破关", 22, ink});
  captions.push_back({"pic_jisha", "击杀", 22, ink});
  captions.push_back({"pic_jiguan", "机关", 22, ink});
  return captions;
}

}  // namespace

void WriteSampleCompetitionDialogs(CSampleWriter& out) {
  const std::string imagesets = kImagesetFolder;
  // The gate kinds share their atlas with the stage dialog's pictures.
  std::vector<SAtlasImage> guanQia(std::begin(kGateKinds), std::end(kGateKinds));
  for (const SAtlasImage& picture : SampleStagePictures()) guanQia.push_back(picture);
  for (const SAtlasImage& icon : SampleActivityIcons()) guanQia.push_back(icon);
  out.Write(imagesets + kGuanQiaImagesetFile, ImagesetText("GuanQia", "GuanQia.png", guanQia.data(), guanQia.size()));
  out.WritePicture(imagesets + "GuanQia.png", kGuanQiaAtlasWidth, kGuanQiaAtlasHeight,
                   CaptionedPixels(kGuanQiaAtlasWidth, kGuanQiaAtlasHeight, guanQia, GuanQiaCaptions()));
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "DouFa.layout", ArenaLayout());
  out.Write(layouts + "ui_Jingji_1.layout", OpponentLayout());
  out.Write(layouts + "ui_PaiHang.layout", RankingLayout());
  out.Write(layouts + "PaiHangSubDlg.layout", RankingPageLayout());
  out.Write(layouts + "ui_credit_board_dlg.layout", CampBoardLayout());
  out.Write(layouts + "ui_DeadWar_Board_dlg.layout", DeadWarBoardLayout());
  out.Write(layouts + "ui_XueZhan_1.layout", DeadWarViewLayout());
  out.Write(layouts + "ui_XueZhan.layout", DeadWarBackdropLayout());
  out.Write(layouts + "ui_XueZhan_2.layout", DeadWarSelGroupLayout());
  out.Write(layouts + "ui_ChuangGuanShengLi.layout", DeadWarResultLayout());
  out.Write(layouts + "ui_XingYunShiJian.layout", DeadWarDrawLayout());
  out.Write(layouts + "ui_ChuangGuanShuXing.layout", DeadWarWinBonusLayout());
  out.Write(layouts + "ui_DeadWar_Last_Add_dlg.layout", DeadWarLastDayBonusLayout());
  out.Write(layouts + "ui_Prize_dlg.layout", PrizeLayout());
  out.Write(layouts + "ui_pvp_result_dlg.layout", PvpResultLayout());
  // The arena's card heads of players, by sex and profession, as large as
  // its rows' head windows.
  int number = 0;
  for (const char* sex : {"NanZhuJue", "NvZhuJue"}) {
    for (int profession = 1; profession <= 3; ++profession) {
      WriteSampleCardHead(out, sex + std::to_string(profession), static_cast<uint8_t>(profession), number++,
                          kOpponentHead);
    }
  }
}
