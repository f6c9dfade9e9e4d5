/*
 * Writes the imageset, the atlas picture and four layouts of the reward dialogs. One table of
 * atlas images feeds both the imageset's text and its pixels, and the windows name their pictures
 * by the entries of that table. The small helpers build buttons, slots and list rows, the layout
 * functions join them into a window tree under a dialog root of 960 × 640, and the entry point at
 * the end hands the resulting texts to the writer.
 */
#include "tools/sample/tree/SampleRewardDialogs.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr char kRewardImageset[] = "Rewards";
// The windows address their pictures through this set's name, so it has to be the name the
// imageset is written under; both come from kRewardImageset.
const SImagesetWindows kRewardSet{kRewardImageset};
// The table has to fit this square: its images reach 240 points to the right (144 + 96) and 216
// down (184 + 32).
constexpr int kRewardAtlasSize = 256;

// Images lie 8 points apart, so that stretching one never samples its neighbour.
constexpr SAtlasImage kRewardAtlas[] = {
    {"frame", 0, 0, 64, 64, SAtlasImage::kPanel, {44, 34, 60, 255}, {210, 170, 90, 255}},
    {"row", 72, 0, 64, 32, SAtlasImage::kPanel, {60, 48, 80, 255}, {150, 120, 70, 255}},
    {"button", 144, 0, 96, 32, SAtlasImage::kPanel, {40, 140, 60, 255}, {230, 210, 120, 255}},
    {"button_on", 144, 40, 96, 32, SAtlasImage::kPanel, {30, 100, 40, 255}, {200, 180, 90, 255}},
    {"button_grey", 144, 80, 96, 32, SAtlasImage::kPanel, {110, 110, 110, 255}, {170, 170, 170, 255}},
    {"close", 72, 40, 32, 32, SAtlasImage::kEllipse, {190, 50, 40, 255}, {190, 50, 40, 255}},
    {"chest_gold", 0, 72, 40, 32, SAtlasImage::kPanel, {230, 180, 40, 255}, {130, 80, 20, 255}},
    {"chest_grey", 48, 72, 40, 32, SAtlasImage::kPanel, {100, 96, 90, 255}, {60, 56, 50, 255}},
    {"chest_open", 96, 72, 40, 32, SAtlasImage::kPanel, {240, 90, 60, 255}, {250, 220, 120, 255}},
    {"bar_back", 0, 112, 96, 16, SAtlasImage::kPanel, {30, 24, 40, 255}, {120, 100, 70, 255}},
    {"bar", 104, 112, 32, 16, SAtlasImage::kPanel, {240, 200, 60, 255}, {240, 200, 60, 255}},
    {"mark", 144, 120, 16, 16, SAtlasImage::kEllipse, {250, 240, 200, 255}, {250, 240, 200, 255}},
    {"claimed", 0, 136, 96, 32, SAtlasImage::kPanel, {90, 90, 96, 255}, {140, 140, 146, 255}},
    {"slot", 104, 136, 40, 40, SAtlasImage::kPanel, {36, 28, 44, 255}, {236, 196, 96, 255}},
    {"roll", 152, 136, 40, 40, SAtlasImage::kPanel, {20, 16, 24, 255}, {200, 160, 80, 255}},
    {"edit", 0, 184, 96, 32, SAtlasImage::kPanel, {240, 236, 220, 255}, {120, 100, 70, 255}},
};

SWindow RewardButton(const std::string& name, int l, int t, int r, int b, const std::string& text,
               std::vector<SWindow> children = {}) {
  SWindow button = ImageButton(kRewardImageset, name, l, t, r, b, text, "button", "button_on");
  // The children are set after the button is made and replace whatever list it had; their
  // coordinates count from the button's own top left corner.
  button.m_Children = std::move(children);
  return button;
}

SWindow Slot(const std::string& name, int l, int t, int r, int b) {
  // The normal and the pushed picture are the same, so a pressed slot keeps its look.
  return ImageButton(kRewardImageset, name, l, t, r, b, "", "slot", "slot");
}

SWindow RewardClose(const std::string& name) {
  // The place is fixed to the top right corner of the full-size frame. The name is a parameter
  // because the login-day dialog calls its button bt_close and the others that have one call it
  // close_bt.
  return ImageButton(kRewardImageset, name, 896, 12, 944, 60, "", "close", "close");
}

std::string WelfareLayout() {
  // The sign-in roll is a window 182 points wide that holds two pictures of 91 side by side, with
  // coordinates relative to that window. The single slot to its right is number 16, apart from the
  // chests' slots, which are numbered 0 to 14.
  std::vector<SWindow> windows = {kRewardSet.Picture("pic_frame", 0, 0, 960, 640, "frame"), RewardClose("close_bt"),
                                  Label("lab_title", 330, 20, 630, 60, "福利"),
                                  Label("login_day", 60, 100, 260, 140, ""),
                                  RewardButton("bt_qiandao", 60, 150, 260, 200, "签到"),
                                  kRewardSet.Window("pic_fuli_background", 330, 100, 512, 191,
                                              {kRewardSet.Picture("gif_frame_image_0_0", 0, 0, 91, 91, "roll"),
                                               kRewardSet.Picture("gif_frame_image_0_1", 91, 0, 182, 91, "roll")}),
                                  Slot("package_grid_16", 560, 100, 651, 191)};
  for (int c = 0; c < 5; ++c) {
    // Five chests 150 wide at a pitch of 176 run from 60 to 914, inside the 960 of the dialog.
    const int x = 60 + 176 * c;
    const std::string n = std::to_string(c);
    windows.push_back(
        ImageButton(kRewardImageset, "bt_fuli_" + n, x, 220, x + 150, 270, "宝箱", "chest_gold", "chest_open"));
    // This changes the chest button just pushed, so it has to come before the slots are appended,
    // while that button is still the last window.
    windows.back().m_Children = {kRewardSet.Picture("pic_fuli_ok_" + n, 110, 0, 150, 32, "claimed")};
    // The chest's items stand under it, a cell each of the 87 points an
    // item picture is drawn at.
    for (int k = 0; k < 3; ++k) {
      const int top = 280 + 90 * k;
      // Slots are numbered down the columns, three to a chest: chest 2 with k = 1 is
      // package_grid_7. The offsets 31 and 118 centre a cell of 87 under the 150 points of the
      // chest, and the third cell ends at 547.
      windows.push_back(Slot("package_grid_" + std::to_string(3 * c + k), x + 31, top, x + 118, top + 87));
    }
  }
  return LayoutText(DialogRoot("fuli_dlg", 960, 640, std::move(windows)));
}

// A login day's row: its plates' words in a font whose line they hold.
SWindow DayRow() {
  // The claimed plate and the claim button take the same rectangle at the right of the row. The
  // layout holds both states, so whoever fills the row has to choose which one is visible.
  std::vector<SWindow> children = {
      kRewardSet.Picture("pic_row", 0, 0, 840, 90, "row"), Label("lab_tianshu_1", 10, 25, 130, 65, ""),
      kRewardSet.Picture("lab_YiLinQu", 700, 25, 820, 65, "claimed", {Label("lab_claimed", 0, 0, 120, 40, "已领取", "4_Small")}),
      ImageButton(kRewardImageset, "bt_lingqu", 700, 25, 820, 65, "", "button", "button_on")};
  // The last child is still the claim button here; the item slots must be appended after this
  // step, or the two pictures would land in a slot. The coloured and the grey picture cover the
  // whole button and stand for its two states.
  children.back().m_Children = {
      kRewardSet.Picture("pic_LingQu", 0, 0, 120, 40, "button", {Label("lab_get", 0, 0, 120, 40, "领取", "4_Small")}),
      kRewardSet.Picture("pic_LingQu_hui", 0, 0, 120, 40, "button_grey", {Label("lab_wait", 0, 0, 120, 40, "领取", "4_Small")})};
  // Six slots of 74 points at a pitch of 90 end at 664 and so stay clear of the button at 700.
  for (int j = 0; j < 6; ++j) children.push_back(Slot("gold" + std::to_string(j), 140 + 90 * j, 8, 214 + 90 * j, 82));
  return ListRow("day_row", 840, 90, std::move(children));
}

std::string LoginDaysLayout() {
  // The bar and its back share one rectangle, at full length in the layout. The list is 840 points
  // wide (60 to 900), the width of the day row it is given as its template.
  std::vector<SWindow> windows = {kRewardSet.Picture("pic_frame", 0, 0, 960, 640, "frame"), RewardClose("bt_close"),
                                  Label("lab_title", 330, 14, 630, 50, "登录好礼"),
                                  kRewardSet.Picture("pic_changtiao_1", 100, 110, 860, 126, "bar_back"),
                                  kRewardSet.Picture("pic_changtiao_2", 100, 110, 860, 126, "bar"),
                                  ScrollList("ScrollItems", 60, 170, 900, 620, DayRow())};
  for (int c = 0; c < 8; ++c) {
    // The last chest starts at 800 and ends at 850, within the bar's 100 to 860.
    const int x = 135 + 95 * c;
    const std::string n = std::to_string(c);
    // Three pictures of one chest lie in the same rectangle, one for each state: gold, grey and
    // open. The layout does not pick among them.
    windows.push_back(kRewardSet.Picture("bt_baoxiang" + n, x, 60, x + 50, 100, "chest_gold"));
    windows.push_back(kRewardSet.Picture("bt_h_baoxiang" + n, x, 60, x + 50, 100, "chest_grey"));
    windows.push_back(kRewardSet.Picture("bt_k_baoxiang" + n, x, 60, x + 50, 100, "chest_open"));
    // The mark is 16 wide and starts 17 from the chest's left edge, which centres it under the 50
    // points of the chest, just below the bar that ends at 126.
    windows.push_back(kRewardSet.Picture("pic_sanjiao" + n, x + 17, 130, x + 33, 146, "mark"));
    // The chest's day, as the game's art paints it on.
    windows.push_back(Label("lab_day" + n, x, 60, x + 50, 100, std::to_string(c + 1) + "天", "5_Smallest"));
  }
  return LayoutText(DialogRoot("denglu_haoli", 960, 640, std::move(windows)));
}

SWindow RewardRow() {
  // The row is a template: the texts that differ from row to row are empty here and found by their
  // names. The "in progress" label and the claim button overlap at the right, so a row can show
  // one or the other.
  return ListRow(
      "reward_row", 840, 100,
      {kRewardSet.Picture("pic_row", 0, 0, 840, 100, "row"),
       kRewardSet.Picture("pic_ActivityIcon1", 6, 6, 94, 94, "slot"),
       Label("label_ActivityName", 110, 10, 420, 44, "", "3_Mid", "LeftAligned"),
       Label("label_ActivityDescribe", 110, 54, 520, 88, "", "4_Small", "LeftAligned"),
       // The stretched row picture draws its rim 39 points wide: the state
       // and its button stand on the fill left of it.
       Label("label_JinDu", 460, 30, 660, 70, "", "4_Small"), Label("label_Doing", 660, 30, 780, 70, "进行中"),
       RewardButton("bt_ActivityEnter", 660, 28, 780, 72, "领取")});
}

std::string RewardCentreLayout() {
  // The tabs end at 78 and the list starts at 80, so a taller tab would run into the first row.
  // The list's width of 840 is again that of its row.
  return LayoutText(DialogRoot(
      "jiangli_dlg", 960, 640,
      {kRewardSet.Picture("pic_frame", 0, 0, 960, 640, "frame"), RewardClose("close_bt"),
       // The tabs and the purse below the frame's rim, which the stretched
       // frame draws 30 points high.
       RewardButton("bt_JiangLi", 60, 34, 180, 78, "成就"), RewardButton("bt_Activity", 190, 34, 310, 78, "活动"),
       RewardButton("bt_Mail", 320, 34, 440, 78, "邮件"), Label("lab_yuanbao", 480, 40, 560, 72, "元宝"),
       RedDigits("lab_YuanBao_Numb", 560, 40, 680, 72), Label("lab_yinliang", 690, 40, 770, 72, "银两"),
       RedDigits("lab_YinLiang_Numb", 770, 40, 880, 72), ScrollList("scroll_list", 60, 80, 900, 620, RewardRow())}));
}

std::string GiftCodeLayout() {
  // The root still spans the whole design, while the frame of 400 × 240 stands in its middle (280
  // to 680, 200 to 440). The edit box carries no picture of its own: the "edit" picture has
  // exactly its rectangle and has to move and resize with it.
  return LayoutText(DialogRoot("gift_duihuan", 960, 640,
                               {kRewardSet.Picture("pic_frame", 280, 200, 680, 440, "frame"),
                                Label("lab_title", 300, 210, 660, 250, "礼品卡兑换码"),
                                kRewardSet.Picture("pic_edit", 310, 260, 650, 310, "edit"),
                                SWindow{"WindowsLook/Editbox", "edit_gift_code", {310, 260, 650, 310}, {}, {}},
                                RewardButton("bt_duihuan", 310, 360, 470, 410, "兑换"),
                                RewardButton("bt_Cancel", 490, 360, 650, 410, "取消")}));
}

}  // namespace

void WriteSampleRewardDialogs(CSampleWriter& out) {
  const std::string imagesets = kImagesetFolder;
  // The imageset's text names Rewards.png, so the picture below has to be written under that name
  // in the same folder. Text and pixels come from the same table, which keeps the rectangles and
  // the painting in step.
  out.Write(imagesets + kRewardsImagesetFile,
            ImagesetText(kRewardImageset, "Rewards.png", kRewardAtlas, std::size(kRewardAtlas)));
  out.WritePicture(imagesets + "Rewards.png", kRewardAtlasSize, kRewardAtlasSize,
                   Pixels(kRewardAtlasSize, kRewardAtlasSize, kRewardAtlas, std::size(kRewardAtlas)));
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_fuli_dlg.layout", WelfareLayout());
  out.Write(layouts + "ui_DengLuHaoLi.layout", LoginDaysLayout());
  out.Write(layouts + "ui_JiangLi_dlg.layout", RewardCentreLayout());
  out.Write(layouts + "ui_gift_duihuan.layout", GiftCodeLayout());
}
