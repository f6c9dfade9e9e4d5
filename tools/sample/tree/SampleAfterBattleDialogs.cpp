/*
 * Builds five dialog layouts as text and hands each to the writer under its own file name, then
 * has a digit font written. Each builder lists its child windows and puts them into the dialog's
 * own window; Layout sets that window under a full-screen root and turns the tree into text.
 * Frames and buttons take their pictures from one imageset, and stage pictures come from a second.
 * The builders share no state, so one dialog can change without touching the others.
 */
#include "tools/sample/tree/SampleAfterBattleDialogs.h"

#include <string>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"
#include "tools/sample/tree/SampleTips.h"

using namespace sample;

namespace {

constexpr char kAfterBattleImageset[] = "NewCommon_02";
// These two objects fix the imageset for the pictures asked of them, so a picture name must exist
// in the set of the object it is passed to: "tip_frame" goes with this one, "settle_star" with the
// next.
const SImagesetWindows kAfterBattleSet{kAfterBattleImageset};
const SImagesetWindows kAfterBattleStages{"GuanQia"};

SWindow AfterBattleButton(const std::string& name, int l, int t, int r, int b, const std::string& text) {
  return ImageButton(kAfterBattleImageset, name, l, t, r, b, text, "tip_button", "tip_button_on");
}

// A prize's socket, which the prize's icon fills.
SWindow AfterBattleFrame(const std::string& name, int l, int t, int r, int b) {
  return ImageButton(kAfterBattleImageset, name, l, t, r, b, "", "slot", "slot");
}

// The 960 by 640 root is the space in which each dialog window is placed. The full-screen dialogs
// repeat its size, while the failure dialog takes a part of it.
std::string Layout(SWindow window) {
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(window)}});
}

std::string SettlementLayout() {
  // Rows line up by hand: each icon spans 560 to 600, and the label that shares its top and bottom
  // starts at 620, with rows 50 points apart. Moving a row means changing both entries. The
  // sockets are named 0, 1 and 3, so a loop over consecutive numbers would not give the same
  // names.
  std::vector<SWindow> children = {
      kAfterBattleSet.Picture("pic_JiesSuan_bg", 0, 0, 320, 640, "tip_frame"),
      kAfterBattleStages.Picture("pic_renwu", 0, 40, 320, 600, "name_bg"),
      Label("lab_title", 320, 20, 960, 60, "战斗胜利"),
      kAfterBattleStages.Picture("pic_xing_1", 300, 140, 372, 202, "settle_star"),
      kAfterBattleStages.Picture("pic_xing_2", 400, 130, 472, 192, "settle_star"),
      kAfterBattleStages.Picture("pic_xing_3", 500, 140, 572, 202, "settle_star"),
      kAfterBattleStages.Picture("pic_jingyan", 560, 240, 600, 280, "finish"),
      kAfterBattleStages.Picture("pic_xiuzhen", 560, 290, 600, 330, "cultivation"),
      kAfterBattleStages.Picture("pic_jinbi", 560, 340, 600, 380, "arrow"),
      Label("lab_zi1", 620, 240, 820, 280, "", "3_Mid", "HorzLeftAligned"),
      Label("lab_zi2", 620, 290, 820, 330, "", "3_Mid", "HorzLeftAligned"),
      Label("lab_zi3", 620, 340, 820, 380, "", "3_Mid", "HorzLeftAligned"),
      AfterBattleFrame("bt_jiangli_0", 420, 420, 518, 518),
      AfterBattleFrame("bt_jiangli_1", 560, 420, 658, 518),
      AfterBattleFrame("bt_jiangli_3", 700, 420, 798, 518),
      AfterBattleButton("bt_queding", 700, 560, 860, 616, "确定")};
  return Layout(kAfterBattleSet.Window("jiesuan", 0, 0, 960, 640, std::move(children), "tip_frame"));
}

std::string CardFlipLayout() {
  // The title keeps clear of the close button at its right.
  std::vector<SWindow> children = {Label("lab_title", 120, 20, 840, 60, "翻牌奖励"),
                                   AfterBattleButton("bt_close", 860, 20, 940, 64, "关闭"),
                                   AfterBattleButton("bt_kaishi", 400, 560, 560, 616, "开始")};
  for (int n = 1; n <= 6; ++n) {
    // Cards repeat every 145 points and each highlight is 128 wide, which leaves 17 between
    // neighbours. The sixth has x = 785, so its highlight ends at 905, inside the 960 screen. The
    // card is 96 square and sits 16 inside its highlight on each side.
    const int x = 60 + 145 * (n - 1);
    children.push_back(
        kAfterBattleStages.Window("lin_huangkuang" + std::to_string(n), x - 8, 92, x + 120, 220, {}, "sign"));
    children.push_back(AfterBattleFrame("grid_" + std::to_string(n), x + 8, 108, x + 104, 204));
  }
  std::vector<SWindow> panel = {Label("lab_mianfei", 20, 10, 180, 40, "", "3_Mid", "HorzLeftAligned"),
                                Label("lab_cishu", 180, 10, 240, 40, "", "3_Mid", "HorzLeftAligned"),
                                Label("lab_hongzuan", 300, 10, 460, 40, "", "3_Mid", "HorzLeftAligned"),
                                Label("lab_shuliang", 460, 10, 560, 40, "", "3_Mid", "HorzLeftAligned"),
                                Label("lab_miaoshu", 20, 44, 740, 74, "", "5_Smallest", "HorzLeftAligned")};
  for (int i = 0; i < 10; ++i) {
    // Two labels make one row: even numbers are the narrow left column, odd ones the wide right
    // column. For i = 9, x is 140 and y is 84 + 36 * 4 = 228, so the label ends at 540 across and
    // 260 down, within the panel's 760 by 310.
    const int x = i % 2 == 0 ? 20 : 140;
    const int y = 84 + 36 * (i / 2);
    panel.push_back(Label("lab_txt" + std::to_string(i), x, y, x + (i % 2 == 0 ? 110 : 400), y + 32, "", "3_Mid",
                          "HorzLeftAligned"));
  }
  // The draws' panel is one plain ground, so that its result rows read on it
  // from its left edge.
  children.push_back(kAfterBattleStages.Window("landi_kuang", 100, 240, 860, 550, std::move(panel), "name_bg"));
  return Layout(kAfterBattleSet.Window("fanpai", 0, 0, 960, 640, std::move(children), "tip_frame"));
}

std::string FailureLayout() {
  std::vector<SWindow> children = {Label("lab_title", 100, 20, 440, 60, "战斗失败"),
                                   AfterBattleButton("close_bt", 440, 20, 520, 64, "关闭")};
  // The names, texts and badges are matched by index, so a new entry must go at the same position
  // in all three arrays.
  const char* names[] = {"bt_QiangHua", "bt_CanWu", "bt_WuXing", "bt_ZhaoHun"};
  const char* texts[] = {"强化", "参悟", "五行", "招魂"};
  // Each way's badge over its worded button, the four on the frame's inner
  // panel: the stretched frame draws its rim 26 points wide.
  const char* badges[] = {"icon_qianghua", "icon_canwu", "icon_wuxing", "icon_zhaohun"};
  for (int i = 0; i < 4; ++i) {
    // Columns start at 32, 160, 288 and 416, and the last ends at 528 of the frame's 560. That
    // leaves 32 points at either side, more than the rim takes. A fifth column would not fit.
    const int x = 32 + 128 * i;
    children.push_back(ImageButton(kAfterBattleImageset, names[i], x, 104, x + 112, 216, "", badges[i], badges[i]));
    children.push_back(AfterBattleButton(std::string(names[i]) + "2", x, 240, x + 112, 290, texts[i]));
  }
  return Layout(kAfterBattleSet.Window("failure", 200, 160, 760, 480, std::move(children), "tip_frame"));
}

std::string KnowLayout() {
  return Layout(kAfterBattleSet.Window("know", 0, 0, 960, 640,
                            {kAfterBattleStages.Picture("pic_shouji", 0, 500, 960, 640, "drops"),
                             AfterBattleButton("bt_yaoqing", 400, 540, 560, 596, "出战")}));
}

std::string PrologueLayout() {
  return Layout(kAfterBattleSet.Window("mainxu", 0, 0, 960, 640,
                            {kAfterBattleStages.Picture("pic_hole_back", 0, 0, 960, 640, "name_bg"),
                             kAfterBattleStages.Picture("pic_hole_white", 0, 0, 960, 640, "cell"),
                             Label("lbl_talk_txt", 80, 280, 880, 360, ""),
                             kAfterBattleStages.Picture("hand_click", 860, 560, 920, 620, "arrow")}));
}

}  // namespace

void WriteSampleAfterBattleDialogs(CSampleWriter& out) {
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_JieSuan.layout", SettlementLayout());
  out.Write(layouts + "ui_ZhanDouFanPai.layout", CardFlipLayout());
  out.Write(layouts + "ui_mission_failure_dlg.layout", FailureLayout());
  out.Write(layouts + "ui_Know.layout", KnowLayout());
  out.Write(layouts + "ui_Main_Xu.layout", PrologueLayout());
  WriteDigitFont(out, "Orlyx_ArialBlack_Blue.fnt", 80, 150, 240);
}
