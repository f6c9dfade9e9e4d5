#include "tools/sample/tree/SampleMainScreen.h"

#include <iterator>
#include <string>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleItemTips.h"
#include "tools/sample/tree/SampleLayout.h"
#include "tools/sample/tree/SampleTips.h"

using namespace sample;

namespace {

constexpr int kMainScreenAtlasSize = 256;
constexpr char kMainScreenImageset[] = "MainScreen";
constexpr char kMainScreenAtlasImage[] = "MainScreen.png";
// The player's values in the small red digits, as the number badges show them.
constexpr const char* kMainScreenDigits = kSmallRedDigitsFont;
constexpr int kVipMarkIcon = 9001;
constexpr SColour kFace = {kMainPanelColour[0], kMainPanelColour[1], kMainPanelColour[2], 255};

// Images lie 8 points apart, so that stretching one never samples its neighbour.
constexpr SAtlasImage kMainScreenAtlas[] = {
    {"panel", 0, 0, 64, 64, SAtlasImage::kPanel, kFace, {200, 170, 90, 255}},
    {"button", 72, 0, 56, 56, SAtlasImage::kEllipse, {60, 130, 120, 240}, {200, 240, 220, 255}},
    {"button_pushed", 136, 0, 56, 56, SAtlasImage::kEllipse, {40, 90, 84, 240}, {160, 200, 180, 255}},
    {"ring", 0, 72, 96, 96, SAtlasImage::kEllipse, {255, 255, 255, 50}, {230, 230, 230, 150}},
    {"knob", 104, 72, 48, 48, SAtlasImage::kEllipse, {230, 230, 240, 230}, {120, 130, 160, 255}},
    {"head", 160, 72, 48, 48, SAtlasImage::kPanel, {70, 50, 40, 255}, {200, 170, 90, 255}},
    // The experience bar's three pieces.
    {"bar_left", 0, 176, 8, 12, SAtlasImage::kPanel, {236, 190, 50, 255}, {236, 190, 50, 255}},
    {"bar_mid", 16, 176, 32, 12, SAtlasImage::kPanel, {236, 190, 50, 255}, {236, 190, 50, 255}},
    {"bar_right", 56, 176, 8, 12, SAtlasImage::kPanel, {236, 190, 50, 255}, {236, 190, 50, 255}},
    {"strip", 72, 176, 64, 40, SAtlasImage::kPanel, {30, 30, 40, 200}, {120, 120, 140, 255}},
    {"mark", 144, 176, 20, 20, SAtlasImage::kEllipse, {220, 60, 50, 255}, {250, 220, 200, 255}},
    // The add-silver button's sign, in the captions' colour: no caption fits
    // its small square.
    {"plus", 172, 176, 18, 18, SAtlasImage::kPlus, {255, 240, 192, 255}, {255, 240, 192, 255}},
};

const SImagesetWindows kMainScreenSet{kMainScreenImageset};

SWindow MainScreenButton(const std::string& name, int l, int t, int r, int b, const std::string& text = "",
               std::vector<SWindow> children = {}, const char* image = "button") {
  const std::string pushed = image == std::string("button") ? "button_pushed" : image;
  return {"WindowsLook/ImageButton",
          name,
          {l, t, r, b},
          {{"NormalImage", kMainScreenSet.Address(image)},
           {"PushedImage", kMainScreenSet.Address(pushed.c_str())},
           {"Text", text},
           {"Font", "3_Mid"},
           {"NormalTextColour", "FFFFF0C0"}},
          std::move(children)};
}
SWindow MainScreenDigits(const std::string& name, int l, int t, int r, int b) {
  return {
      "WindowsLook/StaticText", name, {l, t, r, b}, {{"InheritsAlpha", "False"}, {"Tooltip", kMainScreenDigits}}, {}};
}
// A badge's number stands on a 24-point disc from its left edge: the badge
// lies within its button's right end.
SWindow Badge(const std::string& name) { return kMainScreenSet.Window(name, 32, 0, 52, 20, {}); }

// The left panel, the first window and so the one whose rectangle takes the
// screen's touches, small enough to leave the map's figures free and above
// the chat strip, which the top bar's open menu slides to the left edge: the
// head, whose picture the screen shows at its own size, with the level on its
// lower right, clear of the screen's left edge;
// the player's values in two rows beside it (ingots, "+", silver; vigor,
// fight power), each window's box as high as its digits, the experience bar
// under them; the VIP and mail buttons at the right end, far enough apart for
// the mail's notice mark; the stick below.
SWindow LeftPanel() {
  std::vector<SWindow> children = {
      kMainScreenSet.Picture("pic_left_back", 0, 0, 300, 76, "panel"),
      kMainScreenSet.Picture("Pic_Role", 2, 2, 74, 74, "head"),
      MainScreenDigits("label_level", 40, 52, 74, 74),
      MainScreenDigits("text_yuanbao", 78, 2, 140, 24),
      MainScreenDigits("text_money", 160, 2, 222, 24),
      MainScreenDigits("text_tili", 78, 26, 158, 48),
      MainScreenDigits("lab_number", 160, 26, 222, 48),
      {"WindowsLook/HorizontalScrollbar",
       "pic_jindutiao_3",
       {78, 58, 222, 64},
       {{"Tooltip", kMainScreenSet.Address("bar")}},
       {}},
      MainScreenButton("bt_VIP", 224, 10, 250, 66, "V"),
      MainScreenButton("bt_VipShow", 224, 10, 250, 66),
      WithFont(MainScreenButton("bt_youjian", 266, 10, 294, 66, "信"), "5_Smallest"),
      MainScreenButton("bt_AddVigor", 0, 0, 1, 1),
      MainScreenButton("bt_AddMoneyPoint", 141, 4, 159, 22, "", {}, "plus"),
      MainScreenButton("bt_OnlineReward_0", 246, 80, 292, 126, "奖"),
      MainScreenButton("bt_OnlineReward_1", 246, 80, 292, 126, "奖"),
      MainScreenButton("bt_OnlineReward_2", 246, 80, 292, 126, "奖"),
      kMainScreenSet.Picture("pic_OnlineBack", 240, 128, 300, 144, "strip"),
      Label("text_OnlineTime", 240, 128, 300, 144, ""),
      Label("lbl_TiYan_TimeShow", 240, 150, 300, 166, ""),
      kMainScreenSet.Picture("pic_control_ring", 50, 76, 150, 176, "ring"),
      MainScreenButton("bt_control_direction", 0, 76, 196, 176, "", {}, "strip"),
      MainScreenButton("bt_show_control_pos", 75, 101, 125, 151, "", {}, "knob"),
  };
  return kMainScreenSet.Window("wnd_left", 0, 404, 300, 580, std::move(children));
}

// The lower row's strip and buttons, and how far the row drops as the top
// bar's menu closes.
constexpr int kRowHeight = 48, kRowButton = 44, kRowDrop = 120;

// The first row down the right edge, the single buttons beside it, and the
// lower row in its strip.
SWindow MainScreenRightPanel() {
  const char* second[] = {"bt_zhuizong", "bt_map", "bt_ShangCheng", "bt_zhaocai",
                          "bt_JingJi",   "bt_boss", "bt_richang",   "bt_JingJiChang"};
  const char* captions[] = {"追", "图", "商", "财", "奖", "王", "日", "斗"};
  std::vector<SWindow> row;
  for (int i = 0; i < 8; ++i) {
    std::vector<SWindow> inside;
    if (i == 0) {
      // The task's hint stands left of the button, at the row's height, so
      // that it goes with the row.
      inside = {kMainScreenSet.Picture("pic_tubiao_1", 0, 0, 20, 20, "mark"),
                kMainScreenSet.Picture("pic_tubiao_2", 0, 0, 20, 20, "mark"),
                Label("lab_tishi", -108, 0, -4, kRowButton, "", "5_Smallest"), Badge("label_zhuizong_number_pos")};
    }
    if (i == 6) inside = {Badge("label_richang_number_pos")};
    row.push_back(
        MainScreenButton(second[i], 4 + 58 * i, 2, 60 + 58 * i, 2 + kRowButton, captions[i], std::move(inside)));
  }
  // The first row's column at the right edge (the row slides in at the x of
  // bt_ChuMo) ends above the top bar's right column. The system button,
  // which the new player's guide rings (a ring of about 102 points about
  // its middle), heads the column, the buttons below and beside it clear of
  // the ring (the column at the screen's edge, so that the ring clears the
  // next column); the other columns stand to its left. Each round button's
  // box is its picture's size, which it draws whole, so that the column
  // stays on the screen and its pictures apart.
  std::vector<SWindow> children = {
      MainScreenButton("bt_System", 200, 4, 256, 60, "设", {Badge("label_jingji_number_pos")}),
      MainScreenButton("bt_HuoDong", 200, 84, 256, 140, "活", {Badge("label_chumo_number_pos")}),
      MainScreenButton("bt_ChuMo", 200, 144, 256, 200, "魔", {Badge("label_jingyin_number_pos")}),
      MainScreenButton("bt_ShouChong", 120, 0, 176, 56, "充"),
      MainScreenButton("bt_DynamicActivity", 120, 60, 176, 116, "动"),
      MainScreenButton("bt_ZhuShou", 120, 120, 176, 176, "助"),
      MainScreenButton("bt_yaojiang", 120, 180, 176, 236, "摇"),
      MainScreenButton("RewardVigor_bt", 60, 0, 116, 56, "体"),
      MainScreenButton("bt_zhushou", 60, 60, 116, 116, "导"),
      MainScreenButton("bt_qiandao", 60, 120, 116, 176, "签"),
      MainScreenButton("bt_leave_ectype", 60, 180, 116, 236, "离"),
      MainScreenButton("bt_BoardPrize_Gymkhana", 0, 0, 56, 56, "斗", {Badge("label_gymkhana_number_pos")}),
      MainScreenButton("bt_BoardPrize_DeadWar", 0, 0, 56, 56, "战", {Badge("label_deadwar_number_pos")}),
      MainScreenButton("bt_SysPrize_Item", 0, 60, 56, 116, "礼", {Badge("label_sysprize_number_pos")}),
      MainScreenButton("bt_BaoYue", 0, 120, 56, 176, "月"),
      MainScreenButton("bt_skip_gif", 0, 180, 56, 236, "跳"),
      // Above the top bar's menu, which covers the screen's bottom edge, and
      // left of its toggle and its system button; low enough that the row,
      // which drops by 120 points as the menu closes, leaves the screen
      // whole, clear of the chat strip that then sits in the middle.
      kMainScreenSet.Window("down_bg", -296, 640 - kRowDrop, 168, 640 - kRowDrop + kRowHeight, std::move(row),
                            "strip"),
  };
  return kMainScreenSet.Window("wnd_right", 704, 0, 960, 640, std::move(children));
}

// One row of the chat strip: its text, the root of the line's node and the
// voice controls, the voice's time in the row's upper part, so that the
// lowest row's stays above the strip's bottom edge.
SWindow MainScreenChatRow() {
  return kMainScreenSet.Window(
      "chat_row", 0, 0, 376, 30,
      {Label("label_text", 0, 0, 376, 30, "", "3_Mid", "LeftAligned"),
       kMainScreenSet.Window("DynimicRoot", 0, 0, 376, 30, {}), MainScreenButton("bt_VoiceChat", 0, 2, 40, 28),
       Label("lbl_VoiceChatTime", 0, 0, 50, 22, "", "5_Smallest", "LeftAligned"),
       kMainScreenSet.Picture("pic_voiceDataDownloadedFlag", 0, 7, 16, 23, "mark")});
}

std::string MainLayout() {
  return LayoutText(
      SWindow{"DefaultWindow",
              "Root",
              {0, 0, 960, 640},
              {},
              // One top window, the screen's root, holds the panels, so that
              // the screen finds each of its windows and buttons in it.
              {kMainScreenSet.Window(
                  "main_root", 0, 0, 960, 640,
                  {LeftPanel(), MainScreenRightPanel(),
                   // The strip slides to the left edge with the top bar's
                   // menu open: its button stands at its right end.
                   kMainScreenSet.Window("ChatWnd", 270, 580, 690, 640,
                               {ScrollList("chat_text_wnd", 0, 0, 376, 60, MainScreenChatRow()),
                                MainScreenButton("bt_chat", 380, 10, 420, 50, "聊")}),
                   kMainScreenSet.Window("main_chat", 270, 530, 690, 566,
                               {Label("main_screen_chat", 8, 4, 412, 32, "", "3_Mid", "LeftAligned"),
                                MainScreenButton("main_screen_chat_bt", 0, 0, 420, 36)})})}});
}

}  // namespace

void WriteSampleMainScreen(CSampleWriter& out) {
  const std::string imagesets = kImagesetFolder;
  out.Write(imagesets + kMainScreenImagesetFile,
            ImagesetText(kMainScreenImageset, kMainScreenAtlasImage, kMainScreenAtlas, std::size(kMainScreenAtlas)));
  out.WritePicture(imagesets + kMainScreenAtlasImage, kMainScreenAtlasSize, kMainScreenAtlasSize,
                   Pixels(kMainScreenAtlasSize, kMainScreenAtlasSize, kMainScreenAtlas, std::size(kMainScreenAtlas)));
  out.Write(std::string(kLayoutFolder) + "ui_Main.layout", MainLayout());
  // The VIP button's picture at the first level, the item icon 9000 + level.
  WriteSampleItemPicture(out, kVipMarkIcon,
                         {"vip", 22, 22, 44, 44, SAtlasImage::kEllipse, {240, 190, 40, 255}, {240, 190, 40, 255}});
}
