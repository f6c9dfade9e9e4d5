#include "tools/sample/tree/SampleActivityDialogs.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr char kActivityImageset[] = "DynamicActivity";
const SImagesetWindows kActivitySet{kActivityImageset};
constexpr char kActivityRedDigitsFont[] = "Orlyx_ArialBlack_Red.fnt";
constexpr int kActivityAtlasSize = 256;

// Images lie 8 points apart, so that stretching one never samples its neighbour.
constexpr SAtlasImage kActivityAtlas[] = {
    {"frame", 0, 0, 64, 64, SAtlasImage::kPanel, {38, 30, 26, 255}, {200, 160, 80, 255}},
    {"content", 72, 0, 64, 64, SAtlasImage::kPanel, {58, 46, 36, 255}, {120, 96, 60, 255}},
    {"title_back", 144, 0, 96, 32, SAtlasImage::kPanel, {110, 30, 24, 255}, {230, 190, 90, 255}},
    {"left_light", 0, 72, 96, 32, SAtlasImage::kPanel, {150, 100, 40, 255}, {250, 220, 120, 255}},
    {"left_gray", 104, 72, 96, 32, SAtlasImage::kPanel, {70, 64, 58, 255}, {120, 110, 96, 255}},
    {"ornament", 0, 112, 96, 16, SAtlasImage::kPanel, {96, 60, 30, 255}, {200, 150, 70, 255}},
    {"flower", 104, 112, 16, 16, SAtlasImage::kEllipse, {220, 90, 90, 255}, {220, 90, 90, 255}},
    {"row", 128, 112, 96, 32, SAtlasImage::kPanel, {48, 40, 34, 255}, {110, 90, 60, 255}},
    {"button", 0, 136, 96, 32, SAtlasImage::kPanel, {170, 40, 30, 255}, {240, 200, 90, 255}},
    {"button_on", 104, 152, 96, 32, SAtlasImage::kPanel, {120, 28, 20, 255}, {200, 160, 70, 255}},
    {"close", 208, 152, 32, 32, SAtlasImage::kEllipse, {190, 50, 40, 255}, {190, 50, 40, 255}},
    {"icon_frame", 0, 176, 40, 40, SAtlasImage::kPanel, {40, 30, 24, 255}, {236, 196, 96, 255}},
    {"pic_zhe", 48, 176, 24, 24, SAtlasImage::kEllipse, {220, 60, 40, 255}, {220, 60, 40, 255}},
    {"pic_bei", 80, 176, 24, 24, SAtlasImage::kEllipse, {60, 160, 60, 255}, {60, 160, 60, 255}},
    // The silver for ingots' money tree: a heap of gold.
    {"money_tree", 112, 192, 56, 56, SAtlasImage::kEllipse, {236, 190, 60, 255}, {170, 120, 20, 255}},
    // The helper guide's go button with its word painted on: a list row's
    // own caption would render only with the dialog's showing, and the
    // guide's rows are built again for each category.
    {"button_go", 176, 192, 72, 28, SAtlasImage::kPanel, {170, 40, 30, 255}, {240, 200, 90, 255}},
    {"button_go_on", 176, 228, 72, 28, SAtlasImage::kPanel, {120, 28, 20, 255}, {200, 160, 70, 255}},
};
constexpr SAtlasCaption kActivityWords[] = {{"button_go", "前往", 18, {255, 240, 210, 255}},
                                            {"button_go_on", "前往", 18, {255, 240, 210, 255}}};

SWindow ActivityButton(const std::string& name, int l, int t, int r, int b, const std::string& text) {
  return ImageButton(kActivityImageset, name, l, t, r, b, text, "button", "button_on");
}

std::string DialogLayout() {
  std::vector<SWindow> windows = {kActivitySet.Picture("pic_frame", 0, 0, 960, 640, "frame"),
                                  kActivitySet.Picture("pic_HD_Title_back", 330, 10, 630, 58, "title_back",
                                                       {Label("lbl_HD_Title", 10, 6, 290, 42, "")}),
                                  ImageButton(kActivityImageset, "close_bt2", 896, 12, 944, 60, "", "close", "close"),
                                  kActivitySet.Window("wnd_left", 20, 80, 293, 569, {}),
                                  kActivitySet.Picture("pic_content_back", 310, 80, 933, 556, "content"),
                                  kActivitySet.Window("wnd_content", 310, 80, 933, 556, {}),
                                  kActivitySet.Picture("pic_HD_Content_Top", 310, 74, 933, 82, "ornament"),
                                  kActivitySet.Picture("pic_shitou_bottom", 310, 554, 933, 562, "ornament")};
  return LayoutText(DialogRoot("dynamic_activity_dlg", 960, 640, std::move(windows)));
}

std::string LeftSubLayout() {
  return LayoutText(DialogRoot("activity_left_sub", 277, 69,
                               {kActivitySet.Picture("pic_YYHD_back_left_light", 2, 2, 271, 65, "left_light"),
                                kActivitySet.Picture("pic_YYHD_back_left_gray", 2, 2, 271, 65, "left_gray"),
                                Label("lbl_ActivityName", 10, 14, 261, 52, "")}));
}

// A section: its header over its text, 13 points above and below the text
// (a line of 24 in the smallest font, so that an activity's sections and its
// first reward rows stand whole in the content's frame). The section takes
// that height; without a text it shrinks to its header, which then moves
// down by the text and both margins.
std::string RightSubLayout() {
  return LayoutText(DialogRoot("activity_right_sub", 600, 80,
                               {kActivitySet.Picture("pic_YYHD_ornament", 0, 0, 600, 30, "ornament"),
                                kActivitySet.Picture("pic_YYHD_hualeft", 4, 4, 26, 26, "flower"),
                                kActivitySet.Picture("pic_YYHD_huaright", 574, 4, 596, 26, "flower"),
                                kActivitySet.Picture("pic_YYHD_content_Title_Name", 236, 4, 364, 26, "ornament"),
                                Label("lbl_desc", 16, 43, 590, 67, "", "5_Smallest", "LeftAligned")}));
}

// A reward row on the content's panel, whose stretched rim is some 28
// points wide at the sides and 8 deep (the client sets the goal's text 8
// points below the row's top, whatever its layout says): the goal, the item
// icons, the claim button and the two states, one clear of the other, stand
// on its fill.
std::string RewardSubLayout() {
  std::vector<SWindow> windows = {Label("lbl_desc", 32, 4, 568, 28, "", "4_Small", "LeftAligned"),
                                  ActivityButton("bt_GetReward", 446, 40, 566, 80, "领取"),
                                  Label("lbl_CompleteState", 410, 88, 566, 112, "", "4_Small"),
                                  Label("lbl_GetNumState", 410, 116, 566, 140, "", "4_Small")};
  for (int i = 0; i < 5; ++i) {
    const int x = 32 + 76 * i;
    windows.push_back(ImageButton(kActivityImageset, "bt_rewardItem_" + std::to_string(i), x, 48, x + 64, 112, "",
                                  "icon_frame", "icon_frame"));
  }
  return LayoutText(DialogRoot("activity_reward_sub", 600, 156, std::move(windows), kActivitySet.Address("content")));
}

std::string LinkButtonLayout() {
  return LayoutText(DialogRoot("activity_link", 600, 60, {ActivityButton("bt_Link", 220, 6, 380, 54, "")}));
}

std::string CoffBadgeLayout() {
  return LayoutText(DialogRoot("coff_sub", 60, 40,
                               {kActivitySet.Picture("pic_zhe", 32, 8, 56, 32, "pic_zhe"),
                                kActivitySet.Picture("pic_bei", 32, 8, 56, 32, "pic_bei"),
                                {"WindowsLook/StaticText",
                                 "lbl_right_name_0",
                                 {0, 4, 32, 36},
                                 {{"InheritsAlpha", "False"}, {"Tooltip", kActivityRedDigitsFont}},
                                 {}}}));
}

}  // namespace

void WriteSampleActivityDialogs(CSampleWriter& out) {
  const std::string imagesets = kImagesetFolder;
  out.Write(imagesets + kActivityImagesetFile,
            ImagesetText(kActivityImageset, "DynamicActivity.png", kActivityAtlas, std::size(kActivityAtlas)));
  out.WritePicture(imagesets + "DynamicActivity.png", kActivityAtlasSize, kActivityAtlasSize,
                   CaptionedPixels(kActivityAtlasSize, kActivityAtlasSize, kActivityAtlas, kActivityWords));
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_DynamicActivityDlg.layout", DialogLayout());
  out.Write(layouts + "ui_DynamicActivityLeftSub.layout", LeftSubLayout());
  out.Write(layouts + "ui_DynamicActivityRightSub.layout", RightSubLayout());
  out.Write(layouts + "ui_DynamicActivityRightRewardSub.layout", RewardSubLayout());
  out.Write(layouts + "ui_DynamicActivityRightSubButton.layout", LinkButtonLayout());
  out.Write(layouts + "ui_CoffSub_dlg.layout", CoffBadgeLayout());
}
