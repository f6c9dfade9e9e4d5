/*
 * Builds five layouts, for the boss list, the fight panel, the ranking, the team header and the
 * item source picker, and writes each as text. Every layout function describes one row, puts it in
 * a scroll list and sets that list among the fixed windows of a dialog root. The functions depend
 * on each other only through the shared helpers and imageset, so the order of the writes is free.
 */
#include "tools/sample/tree/SampleBossDialogs.h"

#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr char kBossImageset[] = "NewCommon_19";
// Pictures and windows come from this object while buttons pass the bare name to ImageButton.
// Building it from kBossImageset keeps both on the same imageset.
const SImagesetWindows kBossSet{kBossImageset};

// Close buttons pass "close" twice, so they look the same when pressed.
SWindow BossButton(const std::string& name, int l, int t, int r, int b, const std::string& text,
                   const char* normal = "button", const char* pushed = "button_on") {
  return ImageButton(kBossImageset, name, l, t, r, b, text, normal, pushed);
}

SWindow BossText(const std::string& name, int l, int t, int r, int b, const std::string& text = "") {
  return Label(name, l, t, r, b, text, "4_Small", "LeftAligned");
}

std::string BossListLayout() {
  // The row is 110 high but its pictures end at 104, which leaves a gap of 6 points between rows.
  // "lin_1" and "lin_2" cover the same rectangle.
  const SWindow row = ListRow("boss_row", 300, 110,
                              {kBossSet.Picture("lin_1", 0, 0, 300, 104, "row"),
                               kBossSet.Picture("lin_2", 0, 0, 300, 104, "icon_frame"),
                               kBossSet.Picture("pic_tu1", 10, 8, 150, 96, "clear")});
  // Positions inside count from the panel's corner: the go button at 60, 420 lies at 420, 510 in
  // the dialog. The countdown label has the go button's rectangle, so it can stand in its place.
  const SWindow panel = kBossSet.Window(
      "fram_right", 360, 90, 930, 600,
      {Label("lab_siwang", 20, 16, 550, 60, "", "3_Mid"), BossText("lab_wenzi", 20, 70, 550, 180),
       BossText("lab_zi0", 20, 200, 160, 236), BossText("lab_shijian", 160, 200, 400, 236),
       BossText("lab_zi1", 20, 250, 160, 286), BossText("lab_dengji", 160, 250, 400, 286),
       BossText("lab_zi4", 20, 300, 160, 336), BossText("lab_jiangli", 160, 300, 550, 336),
       BossButton("bt_qianwang", 60, 420, 240, 476, "前往"), Label("lab_LeftTimeCD", 60, 420, 240, 476, ""),
       BossButton("bt_chakan", 320, 420, 500, 476, "查看排行")},
      "frame");
  return LayoutText(DialogRoot("boss_dlg", 960, 640,
                               {kBossSet.Picture("pic_frame", 10, 6, 950, 634, "frame_solid"),
                                Label("lab_title", 380, 16, 580, 56, "世界首领"),
                                BossButton("bt_close", 894, 14, 940, 60, "", "close", "close"),
                                ScrollList("ScrollItems", 30, 90, 340, 600, row), panel}));
}

std::string BossInnerLayout() {
  // A row holds a rank, a name, ten digits of damage and a share. The panel
  // keeps above the main screen's left panel (head picture, bars) and stick.
  const SWindow row = ListRow("inner_row", 380, 30,
                              {kBossSet.Picture("txt_bg_1", 0, 0, 380, 28, "row"),
                               kBossSet.Picture("txt_bg_2", 0, 0, 380, 28, "bar_back"),
                               BossText("lab_txt1", 6, 0, 40, 28), BossText("lab_txt2", 40, 0, 130, 28),
                               BossText("lab_txt3", 130, 0, 280, 28), BossText("lab_txt4", 280, 0, 380, 28)});
  // The list is 300 high, exactly ten rows of 30. The two fold buttons share one rectangle at the
  // panel's right edge and are siblings of the background "boss_di", so hiding that picture does
  // not hide them.
  return LayoutText(DialogRoot(
      "boss_inner", 960, 640,
      {kBossSet.Picture("boss_di", 0, 16, 400, 400, "frame"), ScrollList("ScrollItems", 10, 24, 390, 324, row),
       BossText("lab_zi1", 10, 330, 130, 360), BossText("lab_zi2", 130, 330, 230, 360),
       BossText("lab_zi3", 10, 364, 80, 394), BossText("lab_zi4", 80, 364, 398, 394),
       BossButton("bt_zuo", 400, 176, 436, 236, "", "close", "close"),
       BossButton("bt_niu", 400, 176, 436, 236, "", "plot", "plot_on"), BossText("lab_dianji", 400, 236, 436, 296)}));
}

// The suffix goes after the column number to keep the cells of the single rows apart from the
// list's: column 3 is "lab_wenben3" in a list row and "lab_wenben32" with suffix "2".
std::vector<SWindow> RankingCells(const std::string& suffix) {
  // The gap between 300 and 420 is left for the three icons below, which run from 340 to 408. The
  // loop's bound of 7 must follow the number of columns.
  constexpr int kColumns[][2] = {{10, 70}, {80, 220}, {230, 300}, {420, 570}, {580, 660}, {670, 740}, {750, 860}};
  std::vector<SWindow> cells;
  for (int column = 0; column < 7; ++column) {
    cells.push_back(BossText("lab_wenben" + std::to_string(column + 1) + suffix, kColumns[column][0], 0,
                             kColumns[column][1], 32));
  }
  const char* icons[] = {"plot", "lock", "icon_frame"};
  for (int icon = 0; icon < 3; ++icon) {
    cells.push_back(kBossSet.Picture("pic_yuan" + std::to_string(icon + 1) + suffix, 340 + 24 * icon, 4, 360 + 24 * icon,
                                     28, icons[icon]));
  }
  return cells;
}

std::string BossRankingLayout() {
  SWindow list = ScrollList("ScrollItems", 40, 80, 920, 600, ListRow("rank_row", 880, 36, RankingCells("")));
  // The two single rows are added to the list itself, so their positions count from its corner.
  // Ten rows of 36 end at 360, above the first of them at 400, and the second ends at 480 within
  // the list's 520 points.
  list.m_Children.push_back(kBossSet.Window("scroll_wnd_chd_12", 0, 400, 880, 436, RankingCells("2"), "bar_back"));
  list.m_Children.push_back(kBossSet.Window("scroll_wnd_chd_11", 0, 444, 880, 480, RankingCells("1"), "bar_back"));
  return LayoutText(DialogRoot("boss_rank", 960, 640,
                               {kBossSet.Picture("pic_Bg", 0, 0, 960, 640, "frame"),
                                Label("lab_title", 380, 20, 580, 60, "伤害排行"),
                                BossButton("bt_close", 894, 14, 940, 60, "", "close", "close"), list}));
}

std::string TeamHeaderLayout() {
  // The row's column edges (6, 110, 190, 260) repeat those of the three heading labels below, and
  // the list starts at x 0 like the background. Change both sets together, or the headings no
  // longer stand over their columns.
  const SWindow row = ListRow("team_row", 260, 30,
                              {BossText("lab_txt1", 6, 0, 110, 30), BossText("lab_txt2", 110, 0, 190, 30),
                               BossText("lab_txt3", 190, 0, 260, 30)});
  return LayoutText(DialogRoot(
      "team_header", 960, 640,
      {kBossSet.Picture("boss_di", 0, 160, 270, 330, "frame"), BossText("lab_zi1", 6, 164, 110, 194),
       BossText("lab_zi2", 110, 164, 190, 194), BossText("lab_zi3", 190, 164, 260, 194),
       ScrollList("ScrollItems", 0, 200, 270, 330, row), BossButton("bt_zuo", 270, 220, 300, 270, "", "close", "close"),
       BossButton("bt_niu", 270, 220, 300, 270, "", "plot", "plot_on")}));
}

std::string ItemSourceLayout() {
  std::vector<SWindow> icons;
  for (int j = 0; j < 6; ++j) {
    const std::string n = std::to_string(j);
    // Icons are 72 wide and 78 apart, numbered from 0. The last runs from 398 to 470, inside the
    // row's 480 points.
    SWindow icon = BossButton("btn_icon_" + n, 8 + 78 * j, 4, 80 + 78 * j, 76, "", "clear", "clear");
    // Three pictures of the button's full size lie on top of each other as its children, frame
    // first, so their positions start at 0 for every icon.
    icon.m_Children = {kBossSet.Picture("image_bg" + n, 0, 0, 72, 72, "icon_frame"),
                       kBossSet.Picture("image" + n, 0, 0, 72, 72, "clear"),
                       kBossSet.Picture("image_q" + n, 0, 0, 72, 72, "clear")};
    icons.push_back(std::move(icon));
  }
  return LayoutText(DialogRoot(
      "item_source", 960, 640,
      {kBossSet.Picture("source_frame", 220, 140, 720, 500, "frame"),
       ScrollList("ScrollView", 230, 150, 710, 490, ListRow("source_row", 480, 80, icons))}));
}

}  // namespace

void WriteSampleBossDialogs(CSampleWriter& out) {
  // The folder constant must end in its own separator, since the file names are appended directly.
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_Boss.layout", BossListLayout());
  out.Write(layouts + "ui_BossNeiBu.layout", BossInnerLayout());
  out.Write(layouts + "ui_BossPaiHang.layout", BossRankingLayout());
  out.Write(layouts + "ui_DuoRenFuBen4.layout", TeamHeaderLayout());
  out.Write(layouts + "ui_ItemSourceDlg.layout", ItemSourceLayout());
}
