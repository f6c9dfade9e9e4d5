/*
 * Describes the dead war dialogs as window trees and writes them as layout files, using the same
 * building blocks and picture-set writers as the competition layouts. WriteDeadWarLayouts stores
 * the whole group and one more font, and has to run before a dialog that reads them is created.
 * Gate pictures and gate table rows are separate steps for the tests that need them. Window names
 * are the keys by which dialogs and tests find their parts, so a number in a name must keep its
 * base, 0 in some layouts and 1 in others.
 */
#pragma once

// The dead war's layouts in a compact form, written into a test's resource
// folder.

#include <string>
#include <vector>

#include "game/data/CDeadWarTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/competition/tests/CompetitionLayouts.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/ui/tests/LayoutXml.h"

namespace competitiontest {

// An image whose children lie on it.
inline dialog_test::SWnd ImageWith(const std::string& name, int l, int t, int r, int b,
                                   std::vector<dialog_test::SWnd> children) {
  // The children are set afterwards because Image takes a picture text where Plain and Button take
  // their children.
  dialog_test::SWnd image = dialog_test::Image(name, l, t, r, b);
  image.children = std::move(children);
  return image;
}

inline std::vector<dialog_test::SWnd> DeadWarViewLayout() {
  using namespace dialog_test;
  // The two nested texts are placed relative to their pictures and fill them: 600 by 40 each. The
  // other texts are direct children of the root.
  return {Plain("XueZhan_1", 0, 0, 960, 640,
                {ImageWith("pic_DiTu_1", 20, 20, 620, 60, {Text("lab_ZuiDuo", 0, 0, 600, 40)}),
                 ImageWith("pic_DiTu_2", 20, 70, 620, 110, {Text("lab_PaiMing", 0, 0, 600, 40)}),
                 Text("lab_DangQianGuanKa", 20, 120, 620, 150), Text("lab_FuHuo", 20, 160, 620, 190),
                 Text("lab_FanWei", 20, 200, 620, 230), Text("lab_JiangLi_1", 20, 240, 620, 270),
                 Text("lab_JiangLi_2", 20, 280, 620, 310), Text("lab_detail", 20, 320, 620, 350),
                 Button("bt_close", 900, 10, 950, 50), Button("bt_JingRu", 700, 500, 900, 600),
                 Button("bt_ChongZhi", 500, 500, 680, 600)})};
}

inline std::vector<dialog_test::SWnd> DeadWarBgLayout() {
  using namespace dialog_test;
  return {Plain("XueZhan", 0, 0, 960, 640, {Image("pic_Bg", 0, 0, 960, 640)})};
}

inline std::vector<dialog_test::SWnd> DeadWarSelGroupLayout() {
  using namespace dialog_test;
  std::vector<SWnd> windows = {Text("lab_Xing_1", 20, 20, 120, 50),   Text("lab_Xing_2", 140, 20, 240, 50),
                               Text("lab_JiaXue", 20, 60, 200, 90),   Text("lab_JiaGong", 220, 60, 400, 90),
                               Text("lab_JiaFang", 420, 60, 600, 90), Text("lab_ChouJiang", 20, 100, 400, 130),
                               Button("bt_close", 900, 10, 950, 50)};
  // The order gives each picture its column: pic_normal goes with bt_GuanKa_0, pic_mid with 1 and
  // pic_hard with 2.
  const char* pictures[] = {"pic_normal", "pic_mid", "pic_hard"};
  for (int i = 0; i < 3; ++i) {
    windows.push_back(Button("bt_GuanKa_" + std::to_string(i), 40 + 300 * i, 200, 300 + 300 * i, 560));
    // The picture is a sibling of the button, not its child, so its coordinates are the root's.
    // For i = 1 the button spans 340 to 600 and the picture 360 to 580, 20 further in on both
    // sides.
    windows.push_back(Image(pictures[i], 60 + 300 * i, 220, 280 + 300 * i, 400));
  }
  return {Plain("XueZhan_2", 0, 0, 960, 640, windows)};
}

// The gate kinds' pictures beside the ranking board's medals.
inline void WriteGatePictures(const TempFolder& folder) {
  // The pictures lie at height 96 of the same test picture, clear of the medals at 0 and 64.
  WritePictureSet(folder, "guanqia.imageset", "GuanQia",
                  {{"pic_pota", 0, 96}, {"pic_jisha", 32, 96}, {"pic_jiguan", 64, 96}});
  // This writes the same list file as WriteMedalImageset, so the medals are named again. Call it
  // after WriteLayouts, whose own list names the medals alone.
  WriteImagesetList(folder, {"medals.imageset", "guanqia.imageset"});
}

// Loads the gate after `passed` into the gate table: one sure candidate of
// each difficulty with its kind.
inline void LoadGateKinds(const TempFolder& folder, int passed, const std::vector<int>& kinds) {
  // One line a kind, with a running number, the gate, the difficulty from 1, a fixed 5, the kind
  // and a fixed 100. With 4 passed and the kinds {2, 1} the lines are 1, 5, 1, 5, 2, 100 and 2, 5,
  // 2, 5, 1, 100, separated by tabs.
  std::string text;
  for (size_t i = 0; i < kinds.size(); ++i)
    text += std::to_string(i + 1) + "\t" + std::to_string(passed + 1) + "\t" + std::to_string(i + 1) + "\t5\t" +
            std::to_string(kinds[i]) + "\t100\r\n";
  // The file is written with the ending .tx_ but loaded by its .txt name, so the two names have to
  // be changed together.
  folder.write(std::string(kDataTableFolder) + "WarMonster.tx_", text);
  // The rows go into the table the accessor returns, which is not part of the folder and keeps
  // them after this call.
  GetDeadWarConfigTable().LoadTableFile((std::string(kDataTableFolder) + "WarMonster.txt").c_str());
}

inline std::vector<dialog_test::SWnd> DeadWarResultLayout() {
  using namespace dialog_test;
  std::vector<SWnd> windows;
  int x = 20;
  // pic_BenGuan and pic_benguan differ only in case, so they are two windows only as long as names
  // are compared by case.
  for (const char* name : {"pic_BenGuan", "pic_sheng", "pic_shibai", "pic_bai", "pic_benguan", "pic_shengyu",
                           "pic_jinqian", "pic_xiuzhen", "pic_xingxing0", "pic_xingxing1", "pic_xingxing2"}) {
    windows.push_back(Image(name, x, 20, x + 30, 50));
    x += 40;
  }
  int y = 60;
  // Steps of 40 for texts 30 high: the first starts at 60, the fifth at 220.
  for (const char* name : {"lbl_dexiing", "lab_1", "lab_2", "lab_3", "lab_guanshu"}) {
    windows.push_back(Text(name, 20, y, 300, y + 30));
    y += 40;
  }
  return {Plain("ChuangGuanShengLi", 0, 0, 960, 640, windows)};
}

inline std::vector<dialog_test::SWnd> DeadWarDrawLayout() {
  using namespace dialog_test;
  std::vector<SWnd> windows;
  // Squares count from 1, as in the messages the draw sends.
  for (int i = 1; i <= 4; ++i) {
    // Left edges are 40, 260, 480 and 700, so squares 200 wide stay 20 apart and a tap belongs to
    // one square.
    const int l = 40 + 220 * (i - 1);
    const std::string n = std::to_string(i);
    windows.push_back(Button("bt_fangkuai" + n, l, 100, l + 200, 400));
    // The frame and both sides cover exactly the button's rectangle, so what is seen of a square
    // depends on which of them are visible.
    windows.push_back(Image("pic_bian" + n, l, 100, l + 200, 400));
    windows.push_back(Image("pic_Zheng_" + n, l, 100, l + 200, 400));
    windows.push_back(Image("pic_Fan_" + n, l, 100, l + 200, 400));
    // The number runs on after the buttons' own: square 1 has pic_fangkuai5 and square 4 has
    // pic_fangkuai8.
    windows.push_back(Image("pic_fangkuai" + std::to_string(i + 4), l, 100, l + 200, 400));
    windows.push_back(Image("pic_xiaokuang" + n, l + 50, 150, l + 150, 250));
    // Made with Digits rather than Text, as the draw test fetches it as a bitmap font label.
    windows.push_back(Digits("lab_yuanbao" + n, l, 300, l + 200, 340));
  }
  return {Plain("XingYunShiJian", 0, 0, 960, 640, windows)};
}

// Three offer positions, each with a button per attribute on one spot.
inline std::vector<dialog_test::SWnd> DeadWarWinBonusLayout() {
  using namespace dialog_test;
  std::vector<SWnd> windows = {Text("lab_zi1", 20, 20, 120, 50), Text("lab_zi2", 140, 20, 240, 50),
                               Button("close_bt", 900, 10, 950, 50)};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    const int l = 40 + 300 * i;
    windows.push_back(Text("lab_star_need_" + n, l, 100, l + 200, 130));
    windows.push_back(Text("lab_cur_add_" + n, l, 500, l + 200, 530));
    // The first number is the position, the second the attribute: bt_pos1_2 lies at 340 to 540, on
    // the same spot as bt_pos1_0 and bt_pos1_1. Only visibility can tell which of the three is
    // offered.
    for (int a = 0; a < 3; ++a) windows.push_back(Button("bt_pos" + n + "_" + std::to_string(a), l, 200, l + 200, 400));
  }
  return {Plain("ChuangGuanShuXing", 0, 0, 960, 640, windows)};
}

inline std::vector<dialog_test::SWnd> DeadWarLastDayBonusLayout() {
  using namespace dialog_test;
  std::vector<SWnd> windows = {Text("label_text_star", 20, 20, 120, 50), Button("close_bt", 900, 10, 950, 50)};
  int x = 20;
  // Listed in the order of the numbers they send, 0 to 4. Edges advance by 170, so the last button
  // spans 700 to 850.
  for (const char* name : {"bt_attr_xue", "bt_attr_WuGong", "bt_attr_WuFang", "bt_attr_FaGong", "bt_attr_FaFang"}) {
    windows.push_back(Button(name, x, 200, x + 150, 300));
    x += 170;
  }
  // There are six labels for five buttons, and the bonus test expects the percentage on all six.
  for (int i = 0; i < 6; ++i) {
    windows.push_back(Text("label_text_add_" + std::to_string(i), 20 + 150 * i, 400, 160 + 150 * i, 430));
  }
  return {Plain("DeadWar_Last_Add", 0, 0, 960, 640, windows)};
}

// The star prize: its text over a list of item rows, each a name and an
// icon holding its count.
inline std::vector<dialog_test::SWnd> PrizeLayout() {
  using namespace dialog_test;
  // label_num is a child of the icon, so it has to be looked up below image_grid, not among the
  // row's own labels.
  SWnd row = Plain("prize_row", 0, 0, 600, 60,
                   {Text("label_name", 0, 0, 300, 60),
                    ImageWith("image_grid", 400, 0, 460, 60, {Text("label_num", 0, 30, 60, 60)})});
  return {Plain("Prize", 0, 0, 960, 640,
                {Text("label_info", 20, 20, 900, 50), Button("close_bt", 900, 10, 950, 50),
                 List("scroll_list", 20, 60, 620, 630, row)})};
}

// The PVP result: title, top picture, rating and three stars above the
// rows (separator 40 high; money, experience and war soul), three item
// buttons 60 high at the foot.
inline std::vector<dialog_test::SWnd> PvpResultLayout() {
  using namespace dialog_test;
  // The three rows start at 150, 200 and 250, each 40 high with a gap of 10, and each pairs a
  // picture with its digits. Code that moves rows up can be checked against this step of 50.
  std::vector<SWnd> windows = {
      Image("label_success", 200, 10, 400, 50), Image("pic_winTop", 150, 0, 450, 20),
      Image("pic_pinjia", 20, 60, 120, 90),     Image("mission_success_dlg_line1", 20, 100, 580, 140),
      Image("pic_money", 20, 150, 60, 190),     Digits("label_Money", 80, 150, 300, 190),
      Image("pic_Exp", 20, 200, 60, 240),       Digits("label_exp", 80, 200, 300, 240),
      Image("pic_hun", 20, 250, 60, 290),       Digits("label_zhanhun", 80, 250, 300, 290)};
  // Stars count from 1, the item buttons below from 0. Star 1 spans 150 to 190 and star 3 spans
  // 250 to 290.
  for (int i = 1; i <= 3; ++i) {
    windows.push_back(Image("pic_star_" + std::to_string(i), 100 + 50 * i, 60, 140 + 50 * i, 90));
  }
  for (int i = 0; i < 3; ++i) {
    windows.push_back(Button("item_botton_" + std::to_string(i), 20 + 100 * i, 330, 100 + 100 * i, 390));
  }
  // Unlike the other roots, this one does not start at the origin: it is 600 by 400 at 180, 100,
  // and its children are placed relative to that corner.
  return {Plain("pvp_result", 180, 100, 780, 500, windows)};
}

// Adds to what WriteLayouts stores, with no file name in common. The gate pictures are not
// included, so a test that looks at them calls WriteGatePictures as well.
inline void WriteDeadWarLayouts(const TempFolder& folder) {
  dialogkit::WriteLayout(folder, "ui_pvp_result_dlg.layout", PvpResultLayout());
  dialogkit::WriteLayout(folder, "ui_Prize_dlg.layout", PrizeLayout());
  dialogkit::WriteLayout(folder, "ui_DeadWar_Last_Add_dlg.layout", DeadWarLastDayBonusLayout());
  dialogkit::WriteLayout(folder, "ui_ChuangGuanShuXing.layout", DeadWarWinBonusLayout());
  dialogkit::WriteLayout(folder, "ui_XingYunShiJian.layout", DeadWarDrawLayout());
  dialogkit::WriteLayout(folder, "ui_ChuangGuanShengLi.layout", DeadWarResultLayout());
  folder.write("Images/ui_datafiles/fonts/ui_fight_fu.fnt", dialog_test::BitmapFont());
  dialogkit::WriteLayout(folder, "ui_XueZhan_2.layout", DeadWarSelGroupLayout());
  dialogkit::WriteLayout(folder, "ui_XueZhan_1.layout", DeadWarViewLayout());
  dialogkit::WriteLayout(folder, "ui_XueZhan.layout", DeadWarBgLayout());
}

}  // namespace competitiontest
