#include "tools/sample/tree/SampleStageDialog.h"

#include <iterator>
#include <string>
#include <vector>

#include "tools/sample/tree/SampleBattleScreen.h"
#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr char kStageImageset[] = "NewCommon_02";
const SImagesetWindows kStageSet{kStageImageset};
const SImagesetWindows kStageStages{"GuanQia"};
constexpr int kCells = 5;
// The card heads follow the heroes' and companions' numbers.
constexpr int kFirstHeadNumber = 20;

// The stage pictures lie in the "GuanQia" atlas below the dead war's gate kinds.
constexpr int kTop = 72;
constexpr SAtlasImage kStagePictures[] = {
    {"cell", 0, kTop, 32, 32, SAtlasImage::kPanel, {92, 64, 40, 255}, {200, 160, 90, 255}},
    {"sign", 40, kTop, 32, 32, SAtlasImage::kPanel, {255, 220, 80, 0}, {255, 220, 80, 255}},
    {"star", 80, kTop, 28, 28, SAtlasImage::kEllipse, {255, 210, 40, 255}, {200, 120, 0, 255}},
    {"pic_suo", 112, kTop, 40, 40, SAtlasImage::kEllipse, {70, 70, 78, 255}, {20, 20, 24, 255}},
    {"arrow", 160, kTop, 24, 16, SAtlasImage::kPanel, {255, 200, 60, 255}, {160, 100, 20, 255}},
    {"name_bg", 0, kTop + 40, 32, 16, SAtlasImage::kPanel, {40, 28, 20, 255}, {40, 28, 20, 255}},
    {"finish", 40, kTop + 40, 32, 16, SAtlasImage::kPanel, {60, 150, 70, 255}, {30, 90, 40, 255}},
    {"drops", 80, kTop + 40, 32, 16, SAtlasImage::kPanel, {50, 40, 32, 255}, {120, 100, 70, 255}},
    {"sign_edge", 120, kTop + 40, 16, 16, SAtlasImage::kPanel, {255, 220, 80, 255}, {255, 220, 80, 255}},
    // The settlement's cultivation: a blue orb beside its blue digits.
    {"cultivation", 200, kTop, 32, 32, SAtlasImage::kEllipse, {80, 130, 230, 255}, {30, 60, 150, 255}},
    // The settlement's star fills its window of 72 × 62: a star small enough
    // that the three, gathered as the settlement places them, stand apart, in
    // the middle of a clear picture.
    {"settle_star", 0, 256, 72, 62, SAtlasImage::kPanel, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"settle_star_face", 13, 264, 46, 46, SAtlasImage::kStar, {255, 210, 40, 255}, {200, 120, 0, 255}},
};

// The selection frame around a cell, which the dialog places 5 points left
// of the cell and 4 above it: four edges just outside the cell, so that the
// cell's name and runs stay clear of them.
constexpr int kSignWidth = 170, kSignHeight = 250, kSignEdge = 4;
SWindow SelectionFrame() {
  const auto edge = [](const char* side, int l, int t, int r, int b) {
    return kStageStages.Picture(std::string("mission_task_sign_") + side, l, t, r, b, "sign_edge");
  };
  return kStageStages.Window("mission_task_sign", 0, 0, kSignWidth, kSignHeight,
                             {edge("top", 0, 0, kSignWidth, kSignEdge),
                              edge("bottom", 0, kSignHeight - kSignEdge, kSignWidth, kSignHeight),
                              edge("left", 0, 0, kSignEdge, kSignHeight),
                              edge("right", kSignWidth - kSignEdge, 0, kSignWidth, kSignHeight)});
}

SWindow StageButton(const std::string& name, int l, int t, int r, int b, const std::string& text) {
  return ImageButton(kStageImageset, name, l, t, r, b, text, "tip_button", "tip_button_on");
}

// A stage cell: the card head, the name on its band, the finish mark, the
// stars, the runs and the lock over them.
SWindow StageCell(int i, int l, int t) {
  const std::string n = std::to_string(i);
  SWindow cell = ImageButton("GuanQia", "mission_" + n, l, t, l + 160, t + 240, "", "cell", "cell");
  cell.m_Children = {kStageStages.Window("mission_head_bg_" + n, 36, 16, 124, 104, {}),
                     kStageStages.Picture("mission_name_bg_" + n, 0, 120, 160, 152, "name_bg"),
                     Label("mission_name_" + n, 0, 120, 160, 152, ""),
                     kStageStages.Picture("mission_name_finish_" + n, 124, 4, 156, 20, "finish")};
  for (int star = 0; star < 3; ++star) {
    const int x = 26 + 38 * star;
    cell.m_Children.push_back(
        kStageStages.Picture("mission_star_" + std::to_string(star) + "_" + n, x, 160, x + 28, 188, "star"));
  }
  cell.m_Children.push_back(Label("mission_times_" + n, 0, 200, 160, 228, "", "5_Smallest"));
  cell.m_Children.push_back(kStageStages.Window("pic_lock_" + n, 20, 20, 140, 140, {}));
  return cell;
}

// The achievement prompt beside the stamina's "+", within the frame's
// inside: the stars of the fifth stage ("3", which the dialog writes, and a
// star) and the stamina they earn ("+5", written too, and its word), each
// clear of the plate's rim and of its neighbours.
SWindow TiliInfoButton() {
  SWindow button = StageButton("bt_tili_info", 756, 396, 916, 436, "");
  button.m_Children = {RedDigits("label_info_xing", 6, 4, 34, 36),
                       kStageStages.Picture("pic_info_xing", 36, 10, 56, 30, "star"),
                       RedDigits("label_info_tili", 58, 4, 104, 36),
                       Label("lab_info_tili", 106, 4, 156, 36, "体力", "5_Smallest", "HorzLeftAligned")};
  return button;
}

std::string StageLayout() {
  std::vector<SWindow> children = {
      // The title in the middle, clear of the close button at the right.
      Label("lab_title", 280, 8, 680, 44, "关卡选择"),
      // An activity's name, where the activity dialog hides the chapters.
      Label("label_ActivityTitle", 280, 64, 680, 104, ""),
      StageButton("close_bt", 880, 8, 950, 48, "关闭"),
      StageButton("bt_last", 10, 60, 70, 108, "<"),
      StageButton("bt_next", 890, 60, 950, 108, ">"),
      kStageStages.Picture("pic_jiantou", 0, 112, 24, 128, "arrow"),
      kStageStages.Picture("xia_liangkuang", 40, 412, 540, 532, "drops"),
      Label("lab_drop_title", 40, 390, 300, 412, "关卡掉落", "5_Smallest", "HorzLeftAligned"),
      Label("lab_tili", 580, 400, 660, 430, "体力", "3_Mid", "HorzLeftAligned"),
      RedDigits("label_tili", 660, 400, 710, 430),
      StageButton("bt_buy_tili", 712, 398, 752, 432, "+"),
      Label("lab_cost", 580, 436, 660, 466, "消耗", "3_Mid", "HorzLeftAligned"),
      Label("lab_zi3", 660, 436, 760, 466, "", "3_Mid", "HorzLeftAligned"),
      Label("lab_power", 580, 472, 660, 502, "战力", "3_Mid", "HorzLeftAligned"),
      RedDigits("lab_zi1", 660, 472, 760, 502),
      RedDigits("lab_zi2", 770, 472, 870, 502),
      Label("lab_exp", 580, 508, 660, 538, "经验", "3_Mid", "HorzLeftAligned"),
      Label("lab_zi4", 660, 508, 760, 538, "", "3_Mid", "HorzLeftAligned"),
      Label("lab_box", 780, 508, 860, 538, "三星", "3_Mid", "HorzLeftAligned"),
      Label("lab_baoxiang_number", 860, 508, 940, 538, "", "3_Mid", "HorzLeftAligned"),
      TiliInfoButton(),
      StageButton("bt_do", 600, 560, 760, 616, "挑战"),
      StageButton("bt_saodang", 780, 560, 940, 616, "扫荡"),
      StageButton("bt_fast_do", 420, 560, 580, 616, "快速")};
  for (int i = 0; i < kCells; ++i) {
    const std::string n = std::to_string(i);
    const int x = 80 + 162 * i;
    // The caption is the chapter's name from the chapter table, the current
    // chapter's in the big font.
    children.push_back(WithFont(StageButton("bt_guan_" + n, x, 60, x + 154, 108, "章节"), "2_Big"));
    children.push_back(StageCell(i, 40 + 180 * i, 140));
    const int gx = 60 + 96 * i;
    children.push_back(ImageButton(kStageImageset, "grid_" + n, gx, 420, gx + 80, 500, "", "tip_frame", "tip_frame"));
    children.push_back(Label("lab_item_" + n, gx - 8, 502, gx + 88, 528, "", "5_Smallest"));
  }
  children.push_back(SelectionFrame());
  SWindow window = kStageSet.Window("mission_sel", 0, 0, 960, 640, std::move(children), "tip_frame");
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(window)}});
}

}  // namespace

void WriteSampleStageDialog(CSampleWriter& out) {
  out.Write(std::string(kLayoutFolder) + "ui_mission_sel_dlg.layout", StageLayout());
  for (unsigned i = 0; i < kCells; ++i) {
    WriteSampleCardHead(out, SampleStageHeadName(i), static_cast<uint8_t>(1 + i % 5),
                        kFirstHeadNumber + static_cast<int>(i));
  }
}

std::vector<SAtlasImage> SampleStagePictures() { return {std::begin(kStagePictures), std::end(kStagePictures)}; }

std::string SampleStageHeadName(unsigned position) { return "stage_head_" + std::to_string(position); }
