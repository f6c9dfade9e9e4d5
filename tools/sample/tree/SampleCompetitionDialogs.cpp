#include "tools/sample/tree/SampleCompetitionDialogs.h"

#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

// The mail dialog's imageset: frames, boards, bright and dark rows, buttons.
constexpr char kImageset[] = "ui_youjian_set";

SWindow Picture(const std::string& name, int l, int t, int r, int b, const char* image) {
  return PictureWindow(kImageset, name, l, t, r, b, image);
}

SWindow Button(const std::string& name, int l, int t, int r, int b, const std::string& text,
               const char* normal = "button", const char* pushed = "button_on") {
  return ImageButton(kImageset, name, l, t, r, b, text, normal, pushed);
}

SWindow Left(const std::string& name, int l, int t, int r, int b, const std::string& text = "") {
  return Label(name, l, t, r, b, text, "4_Small", "LeftAligned");
}

// A list window scrolling vertically, one template row under the other.
SWindow List(const std::string& name, int l, int t, int r, int b, SWindow row) {
  return {"WindowsLook/StaticWindow",
          name,
          {l, t, r, b},
          {{"InheritsAlpha", "False"}, {"ClippedByParent", "False"}},
          {std::move(row)}};
}

SWindow Row(const std::string& name, int width, int height, std::vector<SWindow> children) {
  return {"WindowsLook/StaticWindow", name, {0, 0, width, height}, {{"InheritsAlpha", "True"}}, std::move(children)};
}

std::string ArenaLayout() {
  SWindow logRow = Row("log_row", 600, 36,
                       {Picture("txt_bg", 0, 2, 600, 34, "row_off"), Picture("txt_bg1", 0, 2, 600, 34, "board"),
                        Picture("pic_jian1", 6, 10, 22, 26, "item_mark"),
                        Left("label_text", 28, 4, 500, 32), Button("bt_fanji", 510, 4, 594, 32, "反击")});
  SWindow left = PlainWindow(kImageset, "DouFa_left", 20, 90, 300, 610,
                             {Picture("image_player_bg", 20, 10, 260, 250, "slot"),
                              Picture("image_player_head", 20, 10, 260, 250, "clear"),
                              Left("label_player_name", 20, 260, 260, 290),
                              Left("lab_level", 20, 296, 110, 322, "等级"), Left("label_player_level_num", 120, 296, 260, 322),
                              Left("lab_rank", 20, 326, 110, 352, "排名"), Left("label_player_paiming_num", 120, 326, 260, 352),
                              Left("lab_count", 20, 356, 110, 382, "今日"), Left("label_todaycount_num", 120, 356, 260, 382),
                              Left("lab_power", 20, 386, 110, 412, "战力"), Left("label_player_zhanli_num", 120, 386, 260, 412),
                              Left("lab_points", 20, 416, 110, 442, "积分"),
                              Left("label_player_jingjizhi_num", 120, 416, 260, 442)},
                             "board");
  SWindow middle = PlainWindow(kImageset, "mid_dlg", 320, 130, 720, 430,
                               {Left("label_my_first_msg", 10, 0, 390, 30, "你已是第一名！"),
                                Picture("role_0", 10, 40, 110, 140, "slot")});
  std::vector<SWindow> windows = {
      Picture("pic_frame", 10, 10, 950, 630, "frame"),
      Label("lab_title", 380, 26, 580, 62, "斗法", "2_Big"),
      Button("close_bt", 880, 26, 920, 66, "", "close", "close"),
      std::move(left),
      Picture("pic_mid", 310, 90, 730, 440, "board"),
      Left("lab_jiangli_miaoshu", 320, 96, 720, 126),
      std::move(middle),
      Left("label_my_sort_num", 744, 96, 930, 126),
      Left("label_jingjizhi", 744, 130, 930, 160),
      Label("lab_xia_1", 744, 170, 940, 196, "", "4_Small", "LeftAligned"),
      Label("lab_xia_2", 744, 200, 940, 226, "", "4_Small", "LeftAligned"),
      Label("lab_xia_3", 744, 230, 940, 256, "", "4_Small", "LeftAligned"),
      Left("lab_tili", 744, 270, 830, 300, "体力"), Left("lab_top_zi2", 840, 270, 930, 300),
      Left("lab_cost", 744, 304, 830, 334, "消耗"), Left("lab_top_zi1", 840, 304, 930, 334),
      Button("bt_jingji", 750, 350, 920, 396, "排行榜"),
      Button("bt_duihuan", 750, 404, 920, 450, "兑换"),
      Button("bt_left", 320, 440, 360, 470, "<"), Button("bt_right", 680, 440, 720, 470, ">"),
      List("scroll_view", 320, 460, 920, 612, std::move(logRow)),
  };
  return LayoutText(DialogRoot("doufa_dlg", 960, 640, std::move(windows)));
}

std::string OpponentLayout() {
  SWindow row = Row("opponent_row", 400, 40,
                    {Picture("row", 0, 1, 400, 39, "row_off"), Picture("huangkuang1", 0, 1, 400, 39, "row_on"),
                     Picture("image_player_head_1", 4, 2, 40, 38, "slot"), Left("label_player_name_1", 46, 2, 150, 38),
                     Left("label_player_sort_num_1", 150, 2, 210, 38), Left("lab_rongyu1", 210, 2, 260, 38),
                     Left("label_player_zhanli_1", 260, 2, 312, 38), Button("bt_tiaozhan1", 312, 4, 396, 36, "挑战")});
  return LayoutText(DialogRoot("jingji_sub", 400, 300, {List("ScrollItems", 0, 0, 400, 300, std::move(row))}));
}

std::string RankingLayout() {
  const auto tab = [](const char* name, int x, const char* big, const char* small, const char* text) {
    SWindow button = Button(name, x, 90, x + 150, 136, "");
    button.m_Children.push_back(Label(big, 0, 4, 150, 42, text, "2_Big"));
    button.m_Children.push_back(Label(small, 0, 8, 150, 38, text, "4_Small"));
    return button;
  };
  std::vector<SWindow> windows = {
      Picture("pic_frame", 10, 10, 950, 630, "frame"),
      Label("lab_title", 380, 26, 580, 62, "排行榜", "2_Big"),
      Button("bt_close", 880, 26, 920, 66, "", "close", "close"),
      tab("bt_JingJi", 40, "pic_JingJi", "pic_jingji_xiao", "竞技"),
      tab("bt_DengJi", 200, "pic_Level", "pic_dengji_xiao", "等级"),
      tab("bt_PlayerCore", 360, "pic_txt", "pic_zhandou_xiao", "战力"),
      Picture("pic_list", 30, 140, 640, 610, "board"),
      Left("scrolltip", 40, 150, 630, 600),
      Picture("pic_side", 660, 140, 930, 610, "board"),
      Picture("pic_yuandi", 680, 420, 910, 450, "slot"),
      Picture("pic_role", 680, 180, 910, 440, "clear"),
      Label("pic_zuiqiang", 680, 150, 910, 176, "最强王者", "3_Mid"),
      Left("lab_my_place", 680, 500, 780, 530, "我的排名"), Left("lab_PaiMing", 790, 500, 910, 530),
      Left("lab_my_power", 680, 540, 780, 570, "我的战力"), Left("lab_ZhanLi", 790, 540, 910, 570),
  };
  return LayoutText(DialogRoot("paihang_dlg", 960, 640, std::move(windows)));
}

std::string RankingPageLayout() {
  SWindow row = Row("rank_row", 590, 44,
                    {Picture("pic_Di", 0, 2, 590, 42, "row_off"), Picture("pic_hei", 0, 2, 4, 42, "board"),
                     Picture("pic_Di1", 0, 2, 590, 42, "row_on"), Picture("pic_lan", 0, 2, 4, 42, "button"),
                     Label("lab_No_N", 4, 4, 60, 40, ""), Left("lab_name_1", 64, 4, 200, 40),
                     Left("lab_ZhiYe", 200, 4, 270, 40), Left("lab_ZhanDouLi", 270, 4, 370, 40),
                     Left("lab_Level_1", 370, 4, 440, 40), Button("bt_chakan", 480, 6, 584, 38, "查看")});
  return LayoutText(DialogRoot("paihang_sub", 590, 450, {List("Scroll_list", 0, 0, 590, 450, std::move(row))}));
}

std::string CampBoardLayout() {
  SWindow row = Row("camp_row", 600, 40,
                    {Left("label_0", 10, 4, 90, 36), Left("label_1", 100, 4, 300, 36), Left("label_2", 310, 4, 400, 36),
                     Left("label_3", 410, 4, 480, 36), Button("bt_check", 490, 4, 590, 36, "查看")});
  std::vector<SWindow> windows = {Picture("pic_frame", 10, 10, 950, 630, "frame"),
                                  Button("close_bt", 880, 26, 920, 66, "", "close", "close"),
                                  List("scroll_list", 40, 140, 640, 600, std::move(row))};
  for (int i = 0; i < 3; ++i) windows.push_back(Button("bt_Camp_" + std::to_string(i), 40 + i * 150, 80, 180 + i * 150, 126, "阵营"));
  return LayoutText(DialogRoot("credit_board_dlg", 960, 640, std::move(windows)));
}

std::string DeadWarBoardLayout() {
  std::vector<SWindow> cells;
  for (int i = 0; i < 6; ++i) cells.push_back(Left("label_" + std::to_string(i), 10 + i * 90, 4, 96 + i * 90, 36));
  cells.push_back(Button("bt_look", 560, 4, 640, 36, "查看"));
  std::vector<SWindow> windows = {Picture("pic_frame", 10, 10, 950, 630, "frame"),
                                  Button("close_bt", 880, 26, 920, 66, "", "close", "close"),
                                  Button("bt_prize", 760, 26, 860, 66, "奖励"),
                                  List("scroll_list", 40, 140, 900, 600, Row("board_row", 660, 40, std::move(cells)))};
  for (int i = 0; i < 6; ++i) {
    windows.push_back(Button("bt_board_type_" + std::to_string(i), 40 + i * 140, 80, 170 + i * 140, 126, "榜" + std::to_string(i + 1)));
  }
  return LayoutText(DialogRoot("deadwar_board_dlg", 960, 640, std::move(windows)));
}

}  // namespace

void WriteSampleCompetitionDialogs(CSampleWriter& out) {
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "DouFa.layout", ArenaLayout());
  out.Write(layouts + "ui_Jingji_1.layout", OpponentLayout());
  out.Write(layouts + "ui_PaiHang.layout", RankingLayout());
  out.Write(layouts + "PaiHangSubDlg.layout", RankingPageLayout());
  out.Write(layouts + "ui_credit_board_dlg.layout", CampBoardLayout());
  out.Write(layouts + "ui_DeadWar_Board_dlg.layout", DeadWarBoardLayout());
}
