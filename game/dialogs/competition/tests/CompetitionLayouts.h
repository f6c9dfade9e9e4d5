/*
 * Builds window trees as plain values and writes them as layout files into the folder a test
 * passes in. Each layout function returns a one-element list holding the root window, and
 * WriteLayouts stores these under the file names used for the dialogs, together with a bitmap font
 * and the imagesets. Rectangles are left, top, right, bottom, relative to the parent window. A
 * list receives one row window as its template. A picture set takes two steps: its own file, then
 * its entry in imagesets.xml.
 */
#pragma once

// The arena's and the boards' layouts in a compact form, written into a
// test's resource folder.

#include <string>
#include <vector>

#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/ui/tests/LayoutXml.h"

namespace competitiontest {

using dialog_test::Button;
using dialog_test::Digits;
using dialog_test::Image;
using dialog_test::List;
using dialog_test::Plain;
using dialog_test::SWnd;
using dialog_test::Text;

inline std::vector<SWnd> ArenaLayout() {
  // Both backgrounds fill the same 400 by 30 rectangle, so only their picture or visibility tells
  // them apart, never their position.
  SWnd logRow = Plain("log_row", 0, 0, 400, 30,
                      {Image("txt_bg", 0, 0, 400, 30), Image("txt_bg1", 0, 0, 400, 30, "set:T image:green"),
                       Text("label_text", 20, 0, 330, 30), Image("pic_jian1", 0, 5, 16, 25, "set:T image:red"),
                       Button("bt_fanji", 340, 0, 400, 30)});
  return {Plain(
      "DouFa", 0, 0, 960, 640,
      {Plain("DouFa_left", 0, 0, 300, 640,
             {Image("image_player_bg", 20, 20, 280, 260), Image("image_player_head", 20, 20, 280, 260),
              Text("label_player_level_num", 20, 270, 280, 290), Text("label_player_paiming_num", 20, 295, 280, 315),
              Text("label_todaycount_num", 20, 320, 280, 340), Text("label_player_name", 20, 345, 280, 365),
              Text("label_player_zhanli_num", 20, 370, 280, 390),
              Text("label_player_jingjizhi_num", 20, 395, 280, 415)}),
       Plain("mid_dlg", 310, 60, 700, 420,
             {Text("label_my_first_msg", 0, 0, 390, 30), Image("role_0", 0, 40, 100, 140)}),
       Button("close_bt", 900, 10, 950, 50), Button("bt_jingji", 720, 10, 800, 50),
       Button("bt_duihuan", 20, 580, 140, 630), Button("bt_left", 310, 430, 350, 470),
       Button("bt_right", 660, 430, 700, 470), Text("label_my_sort_num", 720, 60, 950, 80),
       Text("label_jingjizhi", 720, 85, 950, 105), Text("lab_xia_1", 720, 110, 950, 130),
       Text("lab_xia_2", 720, 135, 950, 155), Text("lab_xia_3", 720, 160, 950, 180),
       Text("lab_jiangli_miaoshu", 310, 20, 700, 50), Digits("lab_top_zi2", 150, 580, 220, 610),
       Digits("lab_top_zi1", 230, 580, 290, 610), List("scroll_view", 310, 480, 950, 630, logRow)})};
}

inline std::vector<SWnd> OpponentLayout() {
  // The cells tile the 390 pixels of the row without gaps, from the head at 0 to the button at
  // 310. The button's empty braces stand where the ranking tabs pass their child pictures.
  SWnd row = Plain("opponent_row", 0, 0, 390, 40,
                   {Image("huangkuang1", 0, 0, 390, 40, "set:T image:green"),
                    Image("image_player_head_1", 0, 0, 40, 40), Text("label_player_name_1", 45, 0, 150, 40),
                    Text("label_player_sort_num_1", 150, 0, 220, 40), Text("lab_rongyu1", 220, 0, 260, 40),
                    Text("label_player_zhanli_1", 260, 0, 310, 40), Button("bt_tiaozhan1", 310, 0, 390, 40, {}, "X")});
  // Rows of 40 in a height of 360 leave room for nine before the list has to scroll.
  return {Plain("jingji_sub", 0, 0, 390, 360, {List("ScrollItems", 0, 0, 390, 360, row)})};
}

inline std::vector<SWnd> RankingLayout() {
  // The two pictures are children of the button, so their coordinates start at its corner: the big
  // one fills all 150 by 50, the small one lies inset by 20 and 10. Tabs at 20, 180 and 340 keep a
  // gap of 10.
  const auto tab = [](const char* name, int x, const char* big, const char* small) {
    return Button(name, x, 20, x + 150, 70, {Image(big, 0, 0, 150, 50), Image(small, 20, 10, 130, 40)});
  };
  return {Plain("paihang", 0, 0, 960, 640,
                {Button("bt_close", 900, 10, 950, 50), tab("bt_JingJi", 20, "pic_JingJi", "pic_jingji_xiao"),
                 tab("bt_DengJi", 180, "pic_Level", "pic_dengji_xiao"),
                 tab("bt_PlayerCore", 340, "pic_txt", "pic_zhandou_xiao"), Text("scrolltip", 20, 90, 620, 560),
                 Image("pic_role", 650, 90, 930, 400), Image("pic_zuiqiang", 650, 60, 760, 90, "set:T image:red"),
                 Image("pic_yuandi", 650, 380, 930, 420), Text("lab_PaiMing", 650, 450, 930, 480),
                 Text("lab_ZhanLi", 650, 490, 930, 520)})};
}

inline std::vector<SWnd> RankingPageLayout() {
  // Four backgrounds share the whole row rectangle, and the texts and the button come after them
  // in the child order.
  SWnd row = Plain("rank_row", 0, 0, 600, 40,
                   {Image("pic_Di", 0, 0, 600, 40), Image("pic_hei", 0, 0, 600, 40, "set:T image:white"),
                    Image("pic_Di1", 0, 0, 600, 40, "set:T image:green"), Image("pic_lan", 0, 0, 600, 40),
                    Text("lab_No_N", 0, 0, 60, 40), Text("lab_name_1", 60, 0, 200, 40), Text("lab_ZhiYe", 200, 0, 280, 40),
                    Text("lab_ZhanDouLi", 280, 0, 380, 40), Text("lab_Level_1", 380, 0, 460, 40),
                    Button("bt_chakan", 500, 0, 600, 40)});
  return {Plain("paihang_sub", 0, 0, 600, 440, {List("Scroll_list", 0, 0, 600, 440, row)})};
}

inline std::vector<SWnd> CampBoardLayout() {
  // The row is only 10 high, so the list's 570 pixels take 57 rows before it scrolls.
  SWnd row = Plain("camp_row", 0, 0, 600, 10,
                   {Text("label_0", 0, 0, 100, 10), Text("label_1", 100, 0, 300, 10), Text("label_2", 300, 0, 400, 10),
                    Text("label_3", 400, 0, 500, 10), Button("bt_check", 500, 0, 600, 10)});
  return {Plain("credit_board", 0, 0, 960, 640,
                {Button("close_bt", 900, 10, 950, 50), Button("bt_Camp_0", 20, 10, 120, 50),
                 Button("bt_Camp_1", 140, 10, 240, 50), Button("bt_Camp_2", 260, 10, 360, 50),
                 List("scroll_list", 20, 60, 620, 630, row)})};
}

inline std::vector<SWnd> DeadWarBoardLayout() {
  std::vector<SWnd> windows = {Button("close_bt", 900, 10, 950, 50), Button("bt_prize", 800, 10, 880, 50)};
  // Each button is 100 wide in steps of 110: number 0 spans 20 to 120, number 5 spans 570 to 670,
  // still left of bt_prize at 800.
  for (int i = 0; i < 6; ++i) windows.push_back(Button("bt_board_type_" + std::to_string(i), 20 + i * 110, 10, 120 + i * 110, 50));
  std::vector<SWnd> cells;
  // Six cells of 90 end at 540, exactly where bt_look begins. The row is built from this vector
  // below, so a further cell has to be added before that.
  for (int i = 0; i < 6; ++i) cells.push_back(Text("label_" + std::to_string(i), i * 90, 0, i * 90 + 90, 30));
  cells.push_back(Button("bt_look", 540, 0, 600, 30));
  windows.push_back(List("scroll_list", 20, 60, 620, 630, Plain("board_row", 0, 0, 600, 30, cells)));
  return {Plain("deadwar_board", 0, 0, 960, 640, windows)};
}

// Small pictures of one set over the test picture: name, left and top, 16
// pixels square.
struct SPicture {
  // Not owned: the text must outlive the call that writes the set, which string literals do.
  const char* m_Name;
  int m_X, m_Y;
};
// The names go into the XML attributes as they are, so they must hold no quotes, ampersands or
// angle brackets. The set is not entered in the list here; WriteImagesetList does that with the
// same file name.
inline void WritePictureSet(const TempFolder& folder, const std::string& file, const std::string& set,
                            const std::vector<SPicture>& pictures) {
  std::string xml = "<?xml version=\"1.0\" ?><Imageset Name=\"" + set + "\" Imagefile=\"t.png\">";
  // For example {"pic_no_2", 64, 0} becomes XPos 64 and YPos 0, covering the pixels 64 to 79
  // across and 0 to 15 down.
  for (const SPicture& p : pictures)
    xml += "<Image Name=\"" + std::string(p.m_Name) + "\" XPos=\"" + std::to_string(p.m_X) + "\" YPos=\"" +
           std::to_string(p.m_Y) + "\" Width=\"16\" Height=\"16\"/>";
  folder.write("Images/ui_datafiles/imagesets/" + file, xml + "</Imageset>");
}
// The list of imageset files read, the test set first.
inline void WriteImagesetList(const TempFolder& folder, const std::vector<std::string>& files) {
  // The count includes t.imageset, which holds slot 0. With one file it is 2, and that file
  // becomes ImageSet1; with none it is 1 and the loop adds nothing.
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>ImageSetsNumber</key><string>" +
      std::to_string(files.size() + 1) + "</string><key>ImageSet0</key><string>t.imageset</string>";
  for (size_t i = 0; i < files.size(); ++i)
    xml += "<key>ImageSet" + std::to_string(i + 1) + "</key><string>" + files[i] + "</string>";
  // The path is the same for each call, so a later caller has to name the earlier sets again, as
  // WriteGatePictures does with the medals.
  folder.write("Images/ui_datafiles/imagesets/imagesets.xml", xml + "</dict></plist>");
}

// The ranking board's medals.
inline void WriteMedalImageset(const TempFolder& folder) {
  // The three pictures lie 64 pixels apart in the shared test picture, so no two of them cover the
  // same area.
  WritePictureSet(folder, "medals.imageset", "UI_YL_ZhenFa",
                  {{"pic_no_1", 0, 0}, {"pic_no_2", 64, 0}, {"NewImage5", 0, 64}});
  WriteImagesetList(folder, {"medals.imageset"});
}

inline void WriteLayouts(const TempFolder& folder) {
  dialogkit::WriteImageset(folder);
  WriteMedalImageset(folder);
  folder.write("Images/ui_datafiles/fonts/Orlyx_ArialBlack_Red.fnt", dialog_test::BitmapFont());
  // The file name and the root window's name are separate keys: ui_Jingji_1.layout, for instance,
  // holds the root jingji_sub. Renaming one does not rename the other.
  dialogkit::WriteLayout(folder, "DouFa.layout", ArenaLayout());
  dialogkit::WriteLayout(folder, "ui_Jingji_1.layout", OpponentLayout());
  dialogkit::WriteLayout(folder, "ui_PaiHang.layout", RankingLayout());
  dialogkit::WriteLayout(folder, "PaiHangSubDlg.layout", RankingPageLayout());
  dialogkit::WriteLayout(folder, "ui_credit_board_dlg.layout", CampBoardLayout());
  dialogkit::WriteLayout(folder, "ui_DeadWar_Board_dlg.layout", DeadWarBoardLayout());
}

}  // namespace competitiontest
