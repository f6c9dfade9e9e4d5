/*
 * Writes the sample tree's imageset list, the login atlas with its description, the logo pictures
 * and two screen layouts. WriteSampleDialogs is the entry point and hands each finished text or
 * pixel buffer to the writer. One table, kDialogsAtlas, feeds both the imageset text and the
 * painted picture, so the named rectangles and the pixels under them agree. The layout builders
 * collect SWindow values in a list, parents holding their children, and turn the list into text
 * with ScreenLayout. They refer to pictures by the table's names, so renaming an entry there means
 * changing the layouts too.
 */
#include "tools/sample/tree/SampleDialogs.h"

#include "tools/sample/tree/SampleBattleHud.h"
#include "tools/sample/tree/SampleBattleScreen.h"
#include "tools/sample/tree/SampleChatDialogs.h"
#include "tools/sample/tree/SampleCompetitionDialogs.h"
#include "tools/sample/tree/SampleCommonImages.h"
#include "tools/sample/tree/SampleHeroDialogs.h"
#include "tools/sample/tree/SampleActivityDialogs.h"
#include "tools/sample/tree/SampleRewardDialogs.h"
#include "tools/sample/tree/SampleHomeDialogs.h"
#include "tools/sample/tree/SampleItemTips.h"
#include "tools/sample/tree/SampleKeepingDialogs.h"
#include "tools/sample/tree/SampleKit.h"
#include "tools/sample/tree/SampleLayout.h"
#include "tools/sample/tree/SampleLoginLayout.h"
#include "tools/sample/tree/SampleMainDialogs.h"
#include "tools/sample/tree/SampleMailDialog.h"
#include "tools/sample/tree/SampleMainScreen.h"
#include "tools/sample/tree/SampleRoleDialogs.h"
#include "tools/sample/tree/SampleTopBar.h"

#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <vector>

using namespace sample;
using namespace sample::login;

namespace {

// Width and height of the square atlas. An entry's x plus width and y plus height must stay within
// it: corvalune, at x 208 with width 48, ends exactly at 256.
constexpr int kDialogsAtlasSize = 256;
// Names the picture in the imageset text and is also the file name it is written under, so the
// reference and the file stay in step.
constexpr char kDialogsAtlasImage[] = "ui_login.png";

// Backdrop, foreground hills, a cloud, a frame, the button's two states, a
// child figure, the emblem the dialog's effect sits on and a bar's pieces.
constexpr SAtlasImage kDialogsAtlas[] = {
    {"back", 0, 0, 64, 64, SAtlasImage::kPanel, {28, 44, 92, 255}, {28, 44, 92, 255}},
    {"qianjing", 64, 0, 64, 64, SAtlasImage::kHills, {44, 96, 56, 255}, {30, 70, 40, 255}},
    {"cloud", 128, 0, 96, 40, SAtlasImage::kEllipse, {236, 240, 248, 200}, {236, 240, 248, 200}},
    {"frame", 0, 64, 64, 64, SAtlasImage::kPanel, {60, 40, 24, 255}, {200, 160, 90, 255}},
    {"bt_normal", 0, 128, 160, 48, SAtlasImage::kPanel, {170, 40, 30, 255}, {240, 200, 90, 255}},
    {"bt_pushed", 0, 176, 160, 48, SAtlasImage::kPanel, {120, 28, 20, 255}, {200, 160, 70, 255}},
    {"xiaohai", 160, 128, 48, 64, SAtlasImage::kEllipse, {230, 180, 140, 255}, {230, 180, 140, 255}},
    {"corvalune", 208, 128, 48, 48, SAtlasImage::kEllipse, {250, 220, 80, 255}, {250, 220, 80, 255}},
    {"slot", 64, 64, 64, 64, SAtlasImage::kPanel, {30, 50, 90, 160}, {90, 150, 230, 255}},
    // The three pieces of the creation's description bars, one plain colour.
    {"slot_left", 0, 232, 8, 16, SAtlasImage::kPanel, {90, 150, 230, 255}, {90, 150, 230, 255}},
    {"slot_mid", 16, 232, 32, 16, SAtlasImage::kPanel, {90, 150, 230, 255}, {90, 150, 230, 255}},
    {"slot_right", 56, 232, 8, 16, SAtlasImage::kPanel, {90, 150, 230, 255}, {90, 150, 230, 255}},
    {"select", 128, 64, 64, 64, SAtlasImage::kPanel, {0, 0, 0, 0}, {250, 210, 60, 255}},
    {"create_pos", 192, 64, 48, 48, SAtlasImage::kEllipse, {150, 150, 160, 200}, {150, 150, 160, 200}},
};

// The logo screen's two pictures, files of their own beside the imagesets:
// the game's logo and the channel's, which is stretched to the screen.
constexpr SAtlasImage kLogos[] = {
    {"login_logo.png", 0, 0, 256, 128, SAtlasImage::kPanel, {120, 20, 24, 255}, {240, 200, 90, 255}},
    {"qudaologo.png", 0, 0, 64, 64, SAtlasImage::kPanel, {24, 24, 28, 255}, {24, 24, 28, 255}},
};

// The login dialog on the 960 × 640 design: sky and hills, five clouds, the
// account and server buttons in their frames, the start and register
// buttons and the version text.
std::string LoginLayout() {
  std::vector<SWindow> windows;
  AddLoginBackdrop(windows);
  windows.push_back(Picture("pic_Corvalune", 456, 90, 504, 138, "corvalune"));
  // The button inside uses coordinates relative to its frame: the frame spans 330 to 630 across
  // and 330 to 390 down, so 0, 0, 300, 60 fills it. The frame is kept in a variable because its
  // picture is appended to its properties before the window is moved into the list.
  SWindow frame0 = Frame("login_frame_0", 330, 330, 630, 390, Button("bt_server_0", 0, 0, 300, 60, "选择服务器"));
  frame0.m_Properties.emplace_back("Image", Image("frame"));
  windows.push_back(std::move(frame0));
  windows.push_back(Frame("login_frame_1", 330, 250, 630, 310, Button("bt_server_1", 0, 0, 300, 60, "游戏帐号")));
  windows.push_back(Button("bt_start", 380, 430, 580, 490, "开始游戏"));
  windows.push_back(Button("bt_zhuce", 800, 580, 940, 624, "注册"));
  windows.push_back(Label("lab_ver", 10, 606, 310, 634, "Ver:0.6.23.1", "4_Small", "LeftAligned"));
  return ScreenLayout("denglu_dlg", std::move(windows));
}

// The character list: three slots side by side, each a frame with its
// selection mark, the figure's button, the empty-slot mark and two labels
// (level, name) under it; the action buttons below, the back button in the
// corner.
std::string CharacterListLayout() {
  std::vector<SWindow> windows;
  windows.push_back(Picture("pic_JiaoSe_bg", 0, 0, 960, 640, "back"));
  SWindow top{"WindowsLook/StaticWindow", "jiaose_zi1_dlg", {0, 0, 960, 120}, {{"InheritsAlpha", "True"}}, {}};
  top.m_Children.push_back(Picture("pic_jiemianBK4", 456, 36, 504, 84, "corvalune"));
  windows.push_back(std::move(top));
  for (int i = 0; i < 3; ++i) {
    // Slots are 200 wide and 260 apart, so they start at 120, 380 and 640. The last ends at 840,
    // which leaves the same 120 on the right of the 960 design as on the left.
    const int left = 120 + 260 * i;
    // Window names count from 1 while the loop counts from 0: the first slot has pic_lan1,
    // pic_huang1 and bt_ren1.
    const std::string n = std::to_string(i + 1);
    windows.push_back(Picture("pic_lan" + n, left, 140, left + 200, 460, "slot"));
    // Six pixels larger than the slot on each side, so the mark's rim shows around it.
    windows.push_back(Picture("pic_huang" + n, left - 6, 134, left + 206, 466, "select"));
    // The figure's button covers the frame, whose place it slides into.
    SWindow figure = Button("bt_ren" + n, left, 140, left + 200, 460, "");
    // Assignment replaces the whole property list of the button, unlike the append for the login
    // frame, so the figure's button has just these two pictures.
    figure.m_Properties = {{"NormalImage", Image("slot")}, {"PushedImage", Image("select")}};
    windows.push_back(std::move(figure));
    windows.push_back(Picture("pic_Character_Create_Pos" + n, left + 76, 266, left + 124, 314, "create_pos"));
    // The first level label has no number. The level labels are thus text_wenben, text_wenben1 and
    // text_wenben2, and the name labels go on with text_wenben3 to text_wenben5, so the two groups
    // don't collide.
    const std::string level = i == 0 ? "text_wenben" : "text_wenben" + std::to_string(i);
    windows.push_back(Label(level, left, 472, left + 200, 498, ""));
    windows.push_back(Label("text_wenben" + std::to_string(i + 3), left, 500, left + 200, 526, ""));
  }
  // The group is 600 wide and starts at 180, which centres it on 960. Its three buttons are 180
  // wide with gaps of 30: 0 to 180, 210 to 390, 420 to 600.
  SWindow actions{"WindowsLook/StaticWindow", "jiaose_zi2_dlg", {180, 540, 780, 620}, {{"InheritsAlpha", "True"}}, {}};
  actions.m_Children.push_back(Button("bt_anniu1", 0, 10, 180, 66, "进入游戏"));
  actions.m_Children.push_back(Button("bt_anniu2", 210, 10, 390, 66, "删除角色"));
  actions.m_Children.push_back(Button("bt_anniu3", 420, 10, 600, 66, "创建角色"));
  windows.push_back(std::move(actions));
  windows.push_back(Button("bt_anniu", 20, 20, 140, 64, "返回"));
  return ScreenLayout("list_character_dlg", std::move(windows));
}

}  // namespace

void WriteSampleDialogs(CSampleWriter& out) {
  const std::string imagesets = kImagesetFolder;
  // ImageSetsNumber counts the entries ImageSet0 to ImageSet23. An added imageset takes the next
  // index and raises the number, or the two disagree.
  out.Write(imagesets + "imagesets.xml",
            PropertyList({{"ImageSetsNumber", "24"},
                         {"ImageSet0", "ui_login.imageset"},
                         {"ImageSet1", kMainImagesetFile},
                         {"ImageSet2", kCommonImagesetFile},
                         {"ImageSet3", kSceneFightImagesetFile},
                         {"ImageSet4", kCommon102ImagesetFile},
                         {"ImageSet5", sample::kit::kImagesetFile},
                         {"ImageSet6", kRoleImagesetFile},
                         {"ImageSet7", kRoleBarImagesetFile},
                         {"ImageSet8", kTipImagesetFile},
                         {"ImageSet9", kElementImagesetFile},
                         {"ImageSet10", kBagImagesetFile},
                         {"ImageSet11", kBattleHudImagesetFile},
                         {"ImageSet12", kMainScreenImagesetFile},
                         {"ImageSet13", kTopBarImagesetFile},
                         {"ImageSet14", kMailImagesetFile},
                         {"ImageSet15", kEmoticonImagesetFile},
                         {"ImageSet16", kLineupImagesetFile},
                         {"ImageSet17", kHomeImagesetFile},
                         {"ImageSet18", kWishTreeImagesetFile},
                         {"ImageSet19", kRewardIconImagesetFile},
                         {"ImageSet20", kGuanQiaImagesetFile},
                         {"ImageSet21", kKeepingImagesetFile},
                         {"ImageSet22", kActivityImagesetFile},
                         {"ImageSet23", kRewardsImagesetFile},
                         {"TestUIName", ""}}));
  out.Write(imagesets + "ui_login.imageset",
            ImagesetText(kLoginImageset, kDialogsAtlasImage, kDialogsAtlas, std::size(kDialogsAtlas)));
  out.WritePicture(imagesets + kDialogsAtlasImage, kDialogsAtlasSize, kDialogsAtlasSize,
                   Pixels(kDialogsAtlasSize, kDialogsAtlasSize, kDialogsAtlas, std::size(kDialogsAtlas)));
  // Each logo is a canvas of its own: its size is the picture's size, its position in the table is
  // 0, 0, and Pixels gets a table of one entry through the address of the element.
  for (const SAtlasImage& logo : kLogos)
    out.WritePicture(imagesets + logo.m_szName, logo.m_nWidth, logo.m_nHeight,
                     Pixels(logo.m_nWidth, logo.m_nHeight, &logo, 1));
  out.Write(std::string(kLayoutFolder) + kLoginLayout, LoginLayout());
  out.Write(std::string(kLayoutFolder) + kCharacterListLayout, CharacterListLayout());
}
