/*
 * Writes the pictures and window layouts of the home, its reward list, the wish tree and the seed
 * choice. Three atlas tables drive the pictures: each table yields both the imageset text and the
 * painted pixels, so the regions and the image cannot drift apart. The layout builders compose
 * SWindow trees through small helpers that fix the imageset, font or look, and return them as
 * text. Windows refer to images by name, so renaming a table entry means changing the builders
 * that use it. WriteSampleHomeDialogs ties it together and is the sole entry point.
 */
#include "tools/sample/tree/SampleHomeDialogs.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

// The picture's file name is spelled out again as "NewCommon_19.png" where the files are written,
// so a new name has to be changed there too.
constexpr char kHomeImageset[] = "NewCommon_19";
const SImagesetWindows kHomeSet{kHomeImageset};
constexpr char kHomeRedDigitsFont[] = "Orlyx_ArialBlack_Red.fnt";
// This is the side of the wish tree's square picture; the home's own picture uses kHomeAtlasWidth
// and kHomeAtlasHeight. The tree table reaches 168 + 48 = 216 across and 104 + 64 = 168 down, so
// it fits.
constexpr int kHomeAtlasSize = 256;

// Images lie 8 points apart, so that stretching one never samples its neighbour.
constexpr SAtlasImage kHomeAtlas[] = {
    {"yard", 0, 0, 128, 64, SAtlasImage::kHills, {70, 140, 70, 255}, {40, 100, 40, 255}},
    {"frame", 136, 0, 64, 64, SAtlasImage::kPanel, {44, 34, 28, 255}, {210, 170, 90, 255}},
    // The frame without see-through, for a dialog over another one (the boss
    // list over the boss's fight panel).
    {"frame_solid", 208, 0, 64, 64, SAtlasImage::kPanel, {44, 34, 28, 255}, {210, 170, 90, 255}},
    {"row", 0, 72, 96, 32, SAtlasImage::kPanel, {60, 48, 36, 255}, {150, 120, 70, 255}},
    {"plot", 104, 72, 48, 48, SAtlasImage::kEllipse, {120, 84, 50, 255}, {120, 84, 50, 255}},
    {"plot_on", 160, 72, 48, 48, SAtlasImage::kEllipse, {150, 110, 70, 255}, {150, 110, 70, 255}},
    {"lock", 216, 72, 32, 32, SAtlasImage::kPanel, {120, 120, 130, 255}, {220, 220, 230, 255}},
    {"button", 0, 128, 96, 32, SAtlasImage::kPanel, {170, 40, 30, 255}, {240, 200, 90, 255}},
    {"button_on", 104, 128, 96, 32, SAtlasImage::kPanel, {120, 28, 20, 255}, {200, 160, 70, 255}},
    {"close", 208, 128, 32, 32, SAtlasImage::kEllipse, {190, 50, 40, 255}, {190, 50, 40, 255}},
    {"bar_back", 0, 168, 96, 16, SAtlasImage::kPanel, {20, 20, 24, 230}, {90, 90, 100, 255}},
    // The growth bar's three pieces.
    {"bar_left", 104, 168, 4, 12, SAtlasImage::kPanel, {90, 210, 90, 255}, {90, 210, 90, 255}},
    {"bar_mid", 116, 168, 8, 12, SAtlasImage::kPanel, {90, 210, 90, 255}, {90, 210, 90, 255}},
    {"bar_right", 132, 168, 4, 12, SAtlasImage::kPanel, {90, 210, 90, 255}, {90, 210, 90, 255}},
    {"time_bg", 176, 168, 64, 20, SAtlasImage::kPanel, {30, 30, 40, 200}, {30, 30, 40, 200}},
    {"bubble", 0, 192, 96, 40, SAtlasImage::kEllipse, {250, 250, 235, 255}, {250, 250, 235, 255}},
    {"clear", 104, 192, 16, 16, SAtlasImage::kPanel, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"icon_frame", 128, 192, 40, 40, SAtlasImage::kPanel, {40, 30, 24, 255}, {236, 196, 96, 255}},
    // The button texts the home and the wish tree put on their buttons.
    {"img_buttonText_plant", 176, 192, 32, 16, SAtlasImage::kPanel, {90, 170, 60, 255}, {90, 170, 60, 255}},
    {"img_buttonText_irrigate", 216, 192, 32, 16, SAtlasImage::kPanel, {60, 130, 210, 255}, {60, 130, 210, 255}},
    {"img_buttonText_harvest", 176, 216, 32, 16, SAtlasImage::kPanel, {240, 190, 40, 255}, {240, 190, 40, 255}},
    {"img_buttonText_utVIP3", 216, 216, 32, 16, SAtlasImage::kPanel, {200, 80, 200, 255}, {200, 80, 200, 255}},
    {"img_buttonText_utVIP5", 0, 240, 32, 16, SAtlasImage::kPanel, {200, 80, 200, 255}, {200, 80, 200, 255}},
    {"img_buttonText_utVIP7", 40, 240, 32, 16, SAtlasImage::kPanel, {200, 80, 200, 255}, {200, 80, 200, 255}},
    {"img_buttonText_utVIP9", 80, 240, 32, 16, SAtlasImage::kPanel, {200, 80, 200, 255}, {200, 80, 200, 255}},
    {"img_buttonText_utVIP10", 120, 240, 32, 16, SAtlasImage::kPanel, {200, 80, 200, 255}, {200, 80, 200, 255}},
    // The world bosses' pictures the boss list's rows show (WorldBoss.txt),
    // each with its boss's name.
    {"pic_boss_noon", 0, 264, 136, 80, SAtlasImage::kPanel, {120, 36, 28, 255}, {236, 196, 96, 255}},
    {"pic_boss_night", 144, 264, 136, 80, SAtlasImage::kPanel, {36, 44, 110, 255}, {180, 190, 240, 255}},
};
// The size has to cover the furthest image of kHomeAtlas with its gap. The night boss's picture
// ends at 144 + 136 = 280 across and 264 + 80 = 344 down, and 8 more points each way give 288 by
// 352. An image added beyond these edges needs a larger size here.
constexpr int kHomeAtlasWidth = 288;
constexpr int kHomeAtlasHeight = 352;
// The first field repeats an image name from kHomeAtlas and ties the words to that plate, so the
// two tables have to be changed together.
constexpr SAtlasCaption kBossNames[] = {{"pic_boss_noon", "世界首领", 22, {250, 220, 120, 255}},
                                        {"pic_boss_night", "夜战首领", 22, {220, 230, 255, 255}}};

// The ground and the seven trees of the wish tree.
constexpr SAtlasImage kTreeAtlas[] = {
    {"pic_earth_grey", 0, 0, 56, 24, SAtlasImage::kEllipse, {110, 110, 110, 255}, {110, 110, 110, 255}},
    {"pic_earth_visible", 64, 0, 56, 24, SAtlasImage::kEllipse, {140, 100, 60, 255}, {140, 100, 60, 255}},
    {"pic_tree_visible_0", 0, 32, 48, 64, SAtlasImage::kEllipse, {60, 160, 60, 255}, {60, 160, 60, 255}},
    {"pic_tree_visible_1", 56, 32, 48, 64, SAtlasImage::kEllipse, {80, 170, 60, 255}, {80, 170, 60, 255}},
    {"pic_tree_visible_2", 112, 32, 48, 64, SAtlasImage::kEllipse, {100, 180, 60, 255}, {100, 180, 60, 255}},
    {"pic_tree_visible_3", 168, 32, 48, 64, SAtlasImage::kEllipse, {60, 150, 90, 255}, {60, 150, 90, 255}},
    {"pic_tree_visible_4", 0, 104, 48, 64, SAtlasImage::kEllipse, {50, 140, 110, 255}, {50, 140, 110, 255}},
    {"pic_tree_visible_5", 56, 104, 48, 64, SAtlasImage::kEllipse, {40, 130, 130, 255}, {40, 130, 130, 255}},
    {"pic_tree_visible_6", 112, 104, 48, 64, SAtlasImage::kEllipse, {200, 160, 40, 255}, {200, 160, 40, 255}},
};

// The rewards' icons beyond silver and ingots.
constexpr SAtlasImage kIconAtlas[] = {
    {"pic_fixtrue", 0, 0, 18, 18, SAtlasImage::kPanel, {200, 60, 60, 255}, {250, 200, 90, 255}},
    {"pic_gem", 22, 0, 18, 18, SAtlasImage::kEllipse, {80, 200, 230, 255}, {80, 200, 230, 255}},
    {"pic_shengxing", 44, 0, 18, 18, SAtlasImage::kEllipse, {250, 230, 80, 255}, {250, 230, 80, 255}},
};

// Children are placed relative to the picture, not the screen: the hint bubble is 240 by 64, and
// its label at 10, 8, 230, 56 leaves a margin inside it.
SWindow HomePicture(const std::string& name, int l, int t, int r, int b, const char* image,
                std::vector<SWindow> children = {}) {
  return kHomeSet.Picture(name, l, t, r, b, image, std::move(children));
}

// Passing the same image for both states gives a button that does not change when pressed, as the
// close and icon buttons do. With "clear" for both, the button has an area but nothing to see.
SWindow HomeButton(const std::string& name, int l, int t, int r, int b, const std::string& text,
               const char* normal = "button", const char* pushed = "button_on") {
  return ImageButton(kHomeImageset, name, l, t, r, b, text, normal, pushed);
}

// The text may be left out for fields that start empty, such as values; their captions are
// separate labels beside them.
SWindow HomeLeft(const std::string& name, int l, int t, int r, int b, const std::string& text = "") {
  return Label(name, l, t, r, b, text, "4_Small", "LeftAligned");
}

SWindow HomeDigits(const std::string& name, int l, int t, int r, int b) {
  // The window is put together by hand because its font travels in the "Tooltip" property, as a
  // file name. With "InheritsAlpha" off, the digits keep their own opacity when the parent window
  // is faded.
  return {
      "WindowsLook/StaticText", name, {l, t, r, b}, {{"InheritsAlpha", "False"}, {"Tooltip", kHomeRedDigitsFont}}, {}};
}

// No image is called "bar": the table holds "bar_left", "bar_mid" and "bar_right", and the address
// gives their common stem. Renaming one of the three pieces breaks the bar although this line
// still looks right.
SWindow HomeBar(const std::string& name, int l, int t, int r, int b) {
  return {"WindowsLook/HorizontalScrollbar", name, {l, t, r, b}, {{"Tooltip", kHomeSet.Address("bar")}}, {}};
}

// A slot row is tall enough for what the client draws on it to stay in
// it: the planting ring rises 119 points above the plot's lower edge.
constexpr int kHomeRowHeight = 120;

// One slot row: the lock with the opening level; the pet, standing beside
// its plot (the speak button carries the figure, drawn up to 185 points
// right of and 60 above the button's lower left corner); the plot with its
// effects; the name, growth bar and countdown; the buttons.
SWindow HomeRow() {
  // The speak button's lower left corner is at 12, 106, so its figure reaches 12 + 185 = 197
  // across, just short of the plot at 200, and up to 106 - 60 = 46. The growth bar lies 2 points
  // inside its container but is its sibling, so both have to be moved together; the countdown and
  // its plate are siblings too. The feeding and harvest buttons share one rectangle, and the
  // planting button overlaps it, so these are alternatives for different states of a slot and not
  // meant to show together.
  return ListRow(
      "jiayuan_row", 900, kHomeRowHeight,
      {HomePicture("wnd_bg", 0, 2, 900, kHomeRowHeight - 2, "row"), HomeDigits("lab_level", 20, 42, 110, 78),
       HomePicture("pic_Open", 120, 38, 164, 82, "lock"),
       HomeButton("bt_Wang", 200, 40, 300, 116, "", "plot", "plot_on"),
       HomeButton("bt_PetSpeek", 12, 76, 152, 106, "", "clear", "clear"), HomeLeft("lab_ChongWu_name", 350, 14, 500, 42),
       HomePicture("pic_Exp_Container", 350, 52, 610, 70, "bar_back"), HomeBar("line_Exp_bg", 352, 54, 608, 68),
       HomeLeft("lab_PetExp", 620, 46, 720, 72), HomePicture("pic_time_bg", 350, 80, 490, 104, "time_bg"),
       Label("lab_time", 350, 80, 490, 104, "", "4_Small"), HomeButton("bt_Plant", 730, 40, 880, 80, "种植"),
       HomeButton("bt_WeiShi", 730, 14, 880, 50, "喂养"), HomeButton("bt_harvest", 730, 14, 880, 50, "收获"),
       HomeButton("bt_ChengNian", 730, 64, 880, 100, "放生")});
}

std::string HomeLayout() {
  // The background and the frame come first and the hint bubble last, so that the bubble lies over
  // the rest. The windows are siblings under a full-screen root, so their rectangles are screen
  // positions and do not follow the frame if it moves. The list is 930 - 30 = 900 wide, the width
  // of a row, and ends at 96 + 4 * 120 = 576, inside the frame's foot at 634.
  std::vector<SWindow> windows = {
      HomePicture("pic_JiaYuan_bg", 0, 0, 960, 640, "yard"),
      HomePicture("pic_frame", 10, 6, 950, 634, "frame"),
      Label("lab_title", 380, 12, 580, 48, "家园"),
      HomeButton("bt_close", 894, 14, 940, 60, "", "close", "close"),
      HomeLeft("lab_XiuZhen", 40, 56, 100, 86, "修真"),
      HomeLeft("lab_XiuZhenValue", 100, 56, 220, 86),
      HomeLeft("lab_Money", 230, 56, 290, 86, "元宝"),
      HomeLeft("lab_MoneyValue", 290, 56, 410, 86),
      HomeLeft("lab_Point", 420, 56, 480, 86, "银两"),
      HomeLeft("lab_PointValue", 480, 56, 600, 86),
      HomeLeft("lab_releaseCount", 610, 56, 800, 86),
      HomeButton("bt_See", 790, 52, 880, 88, "宝物"),
      // Four rows show; the list scrolls to the fifth.
      ScrollList("scroll_list", 30, 96, 930, 96 + 4 * kHomeRowHeight, HomeRow()),
      HomePicture("pic_TiShi", 0, 0, 240, 64, "bubble", {Label("lab_TiShi", 10, 8, 230, 56, "", "4_Small")})};
  return LayoutText(DialogRoot("jiayuan_dlg", 960, 640, std::move(windows)));
}

std::string RewardViewerLayout() {
  // The row's width has to match the list's, 660 - 300 = 360. At 48 points a row, the list's
  // height of 320 shows six whole rows and part of a seventh.
  SWindow row =
      ListRow("baowu_row", 360, 48,
              {HomePicture("pic_gemicon", 4, 6, 40, 42, "icon_frame"), HomeLeft("lab_baoshi_dengji", 50, 8, 220, 40),
               HomeLeft("lab_baoshi_shuliang", 230, 8, 350, 40)});
  // The frame is centred, with 280 points left and right of it and 120 above and below. The title,
  // close button and list are its siblings, placed on the screen, so moving the frame means
  // shifting them by the same amount.
  std::vector<SWindow> windows = {HomePicture("pic_frame", 280, 120, 680, 520, "frame"),
                                  Label("lab_title", 380, 130, 580, 166, "获得宝物"),
                                  HomeButton("close", 630, 126, 670, 166, "", "close", "close"),
                                  ScrollList("scroll_list", 300, 180, 660, 500, std::move(row))};
  return LayoutText(DialogRoot("huodebaowu_dlg", 960, 640, std::move(windows)));
}

std::string WishTreeLayout() {
  std::vector<SWindow> windows = {
      HomePicture("Wnd_Anim_Background", 0, 0, 960, 640, "yard"),
      HomeButton("btn_Close", 894, 14, 940, 60, "", "close", "close"), HomeButton("btn_Prev", 20, 300, 80, 340, "<"),
      HomeButton("btn_Next", 880, 300, 940, 340, ">"), HomeLeft("label_WishTreeNotification", 200, 20, 760, 50)};
  // Each pass adds one tree's windows, named with the index 0 to 3 at the end, in a column 200
  // points from the last. The last column starts at 700 and its buttons end at 860, clear of the
  // next-page button at 880; the first one's begin at 120, clear of the previous-page button,
  // which ends at 80.
  for (int n = 0; n < 4; ++n) {
    const std::string i = std::to_string(n);
    const int x = 100 + n * 200;
    windows.push_back(HomePicture("pic_wishTree_" + i, x + 40, 200, x + 120, 300, "clear"));
    // A 4-point mark on the tree picture's middle line, near its foot: for the first tree the
    // picture spans 140 to 220 and the mark 178 to 182, both centred on 180. If the picture moves,
    // the mark has to move with it.
    windows.push_back(HomePicture("pos_wishTree_" + i, x + 78, 280, x + 82, 284, "clear"));
    windows.push_back(HomeLeft("label_WishTreeName_" + i, x + 20, 140, x + 160, 170));
    windows.push_back(HomeLeft("label_progress_" + i, x + 20, 320, x + 160, 350));
    windows.push_back(HomeButton("btn_PlantWishTree_" + i, x + 20, 360, x + 160, 400, "", "button", "button_on"));
    // back() is the button just added, so this line has to stay directly after its push_back. The
    // text picture is 40 by 16 and sits in the middle of the 140 by 40 button, with 50 points at
    // either side and 12 above and below. Its name carries no tree index, so it is told apart by
    // its parent button.
    windows.back().m_Children = {HomePicture("imageText", 50, 12, 90, 28, "clear")};
    // This button takes the same rectangle as the planting button, so one of the two is meant to
    // show at a time. Its text picture is called "image_Text", not "imageText" as in the planting
    // button; the two spellings are different names.
    windows.push_back(HomeButton("btn_wish_big_" + i, x + 20, 360, x + 160, 400, "", "button", "button_on"));
    windows.back().m_Children = {HomePicture("image_Text", 50, 12, 90, 28, "clear")};
    windows.push_back(HomeButton("btn_wish_small_" + i, x + 20, 410, x + 160, 440, "许愿"));
    windows.push_back(HomeButton("btn_reward_" + i, x + 20, 450, x + 160, 480, "奖励"));
    // The digits fill the right half of the 80-point plate, from 40 to 80, and leave the left half
    // to the plate's picture.
    windows.push_back(HomePicture("Wnd_VIP_Icon_" + i, x + 20, 100, x + 100, 130, "lock",
                              {HomeDigits("label_VIP_Value_" + i, 40, 0, 80, 30)}));
  }
  return LayoutText(DialogRoot("wishtree_dlg", 960, 640, std::move(windows)));
}

std::string SeedSelectLayout() {
  std::vector<SWindow> cells;
  // Four 64-point cells at a pitch of 70 make up one row: they start at 0, 70, 140 and 210, and
  // the last ends at 274, within the row's 280. Another cell would need a wider row and a wider
  // list.
  for (int c = 0; c < 4; ++c) {
    const std::string i = std::to_string(c);
    cells.push_back(HomeButton("ItemButton_" + i, c * 70, 4, c * 70 + 64, 68, "", "icon_frame", "icon_frame"));
    cells.back().m_Children = {HomePicture("ItemImage_" + i, 4, 4, 60, 60, "clear")};
  }
  // The list is 280 wide like its rows, and its height of 360 shows exactly five rows of 72. The
  // chosen seed's details stand to its right, from 500 to 760, with the planting button centred
  // under them at 630.
  std::vector<SWindow> windows = {
      HomePicture("pic_frame", 180, 100, 780, 540, "frame"),
      HomeButton("btnClose", 730, 106, 770, 146, "", "close", "close"),
      ScrollList("scroll_seeds", 200, 160, 480, 520, ListRow("seed_row", 280, 72, std::move(cells))),
      HomeLeft("label_SpeedName", 500, 180, 600, 210, "种子"),
      HomeLeft("label_SpeedName_Value", 600, 180, 760, 210),
      HomeLeft("label_Reward", 500, 220, 600, 250, "奖励"),
      HomeLeft("label_Reward_Value", 600, 220, 760, 250),
      HomeLeft("label_HarvestTime", 500, 260, 600, 290, "成熟"),
      HomeLeft("label_HarvestTime_Value", 600, 260, 760, 290),
      HomePicture("Image_0", 500, 300, 760, 420, "row"),
      HomeButton("btnPlant", 560, 460, 700, 500, "种植")};
  return LayoutText(DialogRoot("wishseed_dlg", 960, 640, std::move(windows)));
}

}  // namespace

void WriteSampleHomeDialogs(CSampleWriter& out) {
  const std::string imagesets = kImagesetFolder;
  // The imageset text and the picture below must come from the same table, and the picture's file
  // name must be the one given here, or the regions would point at other pixels.
  out.Write(imagesets + kHomeImagesetFile,
            ImagesetText(kHomeImageset, "NewCommon_19.png", kHomeAtlas, std::size(kHomeAtlas)));
  // CaptionedPixels also draws the bosses' names on their plates; the other two pictures have no
  // words and use plain Pixels.
  out.WritePicture(imagesets + "NewCommon_19.png", kHomeAtlasWidth, kHomeAtlasHeight,
                   CaptionedPixels(kHomeAtlasWidth, kHomeAtlasHeight, kHomeAtlas, kBossNames));
  // The four layouts below name no image of this set or of the reward icons' set; the tree
  // pictures start as "clear" and the reward row's icon as "icon_frame".
  out.Write(imagesets + kWishTreeImagesetFile,
            ImagesetText("NewCommon_18", "NewCommon_18.png", kTreeAtlas, std::size(kTreeAtlas)));
  out.WritePicture(imagesets + "NewCommon_18.png", kHomeAtlasSize, kHomeAtlasSize,
                   Pixels(kHomeAtlasSize, kHomeAtlasSize, kTreeAtlas, std::size(kTreeAtlas)));
  out.Write(imagesets + kRewardIconImagesetFile,
            ImagesetText("NewCommon_04", "NewCommon_04.png", kIconAtlas, std::size(kIconAtlas)));
  // The last icon ends at 44 + 18 = 62 across and 18 down, so 64 by 32 holds all three; a fourth
  // at the same pitch would need a wider picture.
  out.WritePicture(imagesets + "NewCommon_04.png", 64, 32, Pixels(64, 32, kIconAtlas, std::size(kIconAtlas)));
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_JiaYuan.layout", HomeLayout());
  out.Write(layouts + "ui_HuoDeBaoWu_dlg.layout", RewardViewerLayout());
  out.Write(layouts + "ui_wishTree_dlg.layout", WishTreeLayout());
  out.Write(layouts + "ui_WishSeedSel_dlg.layout", SeedSelectLayout());
}
