#include "tools/sample/tree/SampleTopBar.h"

#include <iterator>
#include <string>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"

using namespace sample;

namespace {

constexpr int kTopBarAtlasSize = 256;
constexpr char kTopBarImageset[] = "NewCommon_06";
constexpr char kTopBarAtlasImage[] = "NewCommon_06.png";

// Images lie 8 points apart, so that stretching one never samples its neighbour.
constexpr SColour kTopBarRim = {250, 240, 210, 255};
constexpr SAtlasImage kTopBarAtlas[] = {
    {"bt_MainUp_Open_Normal", 0, 0, 64, 64, SAtlasImage::kEllipse, kToggleOpenColour, kTopBarRim},
    {"bt_MainUp_Open_Pushed", 72, 0, 64, 64, SAtlasImage::kEllipse, {40, 120, 60, 255}, kTopBarRim},
    {"bt_MainUp_Regain_Normal", 144, 0, 64, 64, SAtlasImage::kEllipse, kToggleRegainColour, kTopBarRim},
    {"bt_MainUp_Regain_Pushed", 0, 72, 64, 64, SAtlasImage::kEllipse, {170, 120, 30, 255}, kTopBarRim},
    {"bt_MainUp_Close_Normal", 72, 72, 64, 64, SAtlasImage::kEllipse, kToggleCloseColour, kTopBarRim},
    {"bt_MainUp_Close_Pushed", 144, 72, 64, 64, SAtlasImage::kEllipse, {140, 30, 30, 255}, kTopBarRim},
    {"menu_button", 0, 144, 72, 64, SAtlasImage::kPanel, kMenuButtonColour, {180, 200, 250, 255}},
    {"menu_button_pushed", 80, 144, 72, 64, SAtlasImage::kPanel, {40, 50, 100, 255}, {180, 200, 250, 255}},
    // The frame-statistics switch is a developer's hidden tap in the corner:
    // nothing of it shows.
    {"clear", 160, 144, 16, 16, SAtlasImage::kPanel, {0, 0, 0, 0}, {0, 0, 0, 0}},
};

SWindow TopBarButton(const std::string& name, int l, int t, int r, int b, const std::string& text,
               const char* normal = "menu_button", const char* pushed = "menu_button_pushed") {
  return ImageButton(kTopBarImageset, name, l, t, r, b, text, normal, pushed);
}

// The menu panel spans the bottom edge up to the toggle; arranging the menu
// packs the shown buttons to its right end.
SWindow MenuPanel() {
  const char* const names[] = {"bt_person_attr", "bt_ZhaoMu", "bt_qianghua", "bt_Foster", "bt_HunPo", "bt_daxia"};
  const char* const texts[] = {"人物", "背包", "强化", "修炼", "魂魄", "大侠"};
  std::vector<SWindow> buttons;
  for (size_t i = 0; i < std::size(names); ++i) {
    buttons.push_back(TopBarButton(names[i], static_cast<int>(i) * 80, 4, static_cast<int>(i) * 80 + 72, 68, texts[i]));
  }
  return PlainWindow(kTopBarImageset, "ui_act_down", 0, 568, 880, 640, std::move(buttons));
}

// The right-hand panel: the competition buttons at its top, below the
// activity buttons and the guide's ring around them, the mail and system
// buttons at its foot, the map's figures (the hunter at the right edge) free
// between them. The bar hides the whole panel under full-screen dialogs and
// the story.
SWindow TopBarRightPanel() {
  return PlainWindow(kTopBarImageset, "ui_act_right", 876, 200, 960, 540,
                     {TopBarButton("bt_JingJi", 4, 0, 80, 40, "斗法"), TopBarButton("bt_buzhen", 4, 42, 80, 82, "排行"),
                      TopBarButton("bt_SanJie", 4, 84, 80, 124, "血战"), TopBarButton("bt_Mail", 4, 220, 80, 276, "福利"),
                      TopBarButton("bt_sys", 4, 284, 80, 340, "系统")});
}

std::string TopBarLayout() {
  SWindow bar = PlainWindow(kTopBarImageset, "main_up", 0, 0, 960, 640,
                            {MenuPanel(), TopBarRightPanel(),
                             TopBarButton("bt_main_menu", 884, 564, 956, 636, "", "bt_MainUp_Open_Normal",
                                    "bt_MainUp_Open_Pushed"),
                             TopBarButton("bt_fps_info", 0, 0, 16, 16, "", "clear", "clear"),
                             Label("label_center_notice", 280, 96, 680, 120, ""),
                             PictureWindow(kTopBarImageset, "main_up_pic", 380, 0, 580, 40, "menu_button")});
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {bar}});
}

}  // namespace

void WriteSampleTopBar(CSampleWriter& out) {
  const std::string imagesets = kImagesetFolder;
  out.Write(imagesets + kTopBarImagesetFile,
            ImagesetText(kTopBarImageset, kTopBarAtlasImage, kTopBarAtlas, std::size(kTopBarAtlas)));
  out.WritePicture(imagesets + kTopBarAtlasImage, kTopBarAtlasSize, kTopBarAtlasSize,
                   Pixels(kTopBarAtlasSize, kTopBarAtlasSize, kTopBarAtlas, std::size(kTopBarAtlas)));
  out.Write(std::string(kLayoutFolder) + "ui_Main_up.layout", TopBarLayout());
}
