/*
 * Builds an imageset, its atlas picture and six dialog layouts as text, and hands them to the
 * writer. Small helpers make the windows, a layout function nests them under one root of 960 by
 * 640, and LayoutText turns that tree into the file's contents. One table, kMainAtlas, feeds both
 * the imageset and the pixels, and the windows refer to its images by name, so renaming an image
 * means changing the layouts too. Child boxes count from their parent's corner, and later siblings
 * lie over earlier ones. The loading tips are separate: they are returned as lines of text, not
 * written here.
 */
#include "tools/sample/tree/SampleMainDialogs.h"

#include <iterator>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

// Width and height of the square atlas. An image added to the table must end within it: "ad_b",
// the furthest one, reaches 128 + 120 = 248 across and 192 + 60 = 252 down.
constexpr int kMainAtlasSize = 256;
// The imageset is written under this name and the windows address their images through it, so both
// sides must use this one constant.
constexpr char kMainImageset[] = "ui_main_set";
// The imageset's text names this picture, and the picture is written under the same name into the
// same folder.
constexpr char kMainAtlasImage[] = "ui_main.png";

// Images lie 8 points apart, so that stretching one never samples its neighbour.
constexpr SAtlasImage kMainAtlas[] = {
    {"mask", 0, 0, 32, 32, SAtlasImage::kPanel, {0, 0, 0, 150}, {0, 0, 0, 150}},
    {"panel", 40, 0, 64, 64, SAtlasImage::kPanel, {50, 36, 24, 255}, {210, 170, 90, 255}},
    {"bar_left", 112, 0, 8, 24, SAtlasImage::kPanel, {70, 190, 80, 255}, {30, 110, 40, 255}},
    {"bar_mid", 128, 0, 16, 24, SAtlasImage::kPanel, {70, 190, 80, 255}, {70, 190, 80, 255}},
    {"bar_right", 152, 0, 8, 24, SAtlasImage::kPanel, {70, 190, 80, 255}, {30, 110, 40, 255}},
    {"bar_back", 168, 0, 64, 24, SAtlasImage::kPanel, {20, 20, 24, 255}, {120, 120, 130, 255}},
    {"clear", 168, 32, 16, 16, SAtlasImage::kPanel, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"close", 216, 32, 32, 32, SAtlasImage::kEllipse, {190, 50, 40, 255}, {190, 50, 40, 255}},
    {"tab", 0, 72, 120, 40, SAtlasImage::kPanel, {40, 70, 120, 255}, {120, 170, 230, 255}},
    {"tab_on", 128, 72, 120, 40, SAtlasImage::kPanel, {150, 110, 40, 255}, {250, 220, 120, 255}},
    // The common background's picture: opaque, so that it hides the map and
    // the main screen beneath the dialog that lies on it.
    {"backdrop", 0, 120, 64, 64, SAtlasImage::kPanel, kBackdropColour, kBackdropColour},
    {"sky", 72, 120, 64, 64, SAtlasImage::kPanel, {24, 34, 70, 255}, {24, 34, 70, 255}},
    {"logo", 144, 120, 96, 64, SAtlasImage::kEllipse, {230, 180, 60, 255}, {230, 180, 60, 255}},
    {"ad_a", 0, 192, 120, 60, SAtlasImage::kPanel, {150, 50, 60, 255}, {250, 200, 120, 255}},
    {"ad_b", 128, 192, 120, 60, SAtlasImage::kPanel, {40, 120, 120, 255}, {170, 240, 220, 255}},
};

const SImagesetWindows kMainSet{kMainImageset};

SWindow MainRoot(std::vector<SWindow> children) {
  return {"DefaultWindow", "Root", {0, 0, 960, 640}, {}, std::move(children)};
}

// The bar gets its pieces through the Tooltip property, which here carries an image address and no
// hint text. The atlas has no image called "bar": the address is the common stem of bar_left,
// bar_mid and bar_right.
SWindow MainBar(const std::string& name, int l, int t, int r, int b) {
  return {"WindowsLook/HorizontalScrollbar", name, {l, t, r, b}, {{"Tooltip", kMainSet.Address("bar")}}, {}};
}

// There are no default images, so a caller names both looks; passing "close" twice gives a button
// that looks the same while pressed.
SWindow MainButton(const std::string& name, int l, int t, int r, int b, const std::string& text, const char* normal,
               const char* pushed) {
  return ImageButton(kMainImageset, name, l, t, r, b, text, normal, pushed);
}

// One tip line in the middle of the screen.
std::string MessageTipLayout() {
  // The box is 500 by 60 around the screen's middle (480, 320). The label counts from the box's
  // corner and leaves 14 points free above and below.
  return LayoutText(
      MainRoot({kMainSet.Window("wnd_tip", 230, 290, 730, 350, {Label("label_text", 0, 14, 500, 46, "")}, "panel")}));
}

// A dimmed screen with the spinner, its hidden text and bars.
std::string MessageWaitingLayout() {
  // The parent starts at 0, 0, so its children's numbers are also screen positions. Both bars
  // share one box, and if both are shown the later one, loading_bar_0, lies on top.
  return LayoutText(MainRoot(
      {kMainSet.Window("wnd_waiting", 0, 0, 960, 640,
                   {kMainSet.Window("icon_pos", 440, 270, 520, 350, {}), Label("label_waiting", 380, 360, 580, 390, ""),
                    MainBar("loading_bar", 380, 400, 580, 420), MainBar("loading_bar_0", 380, 400, 580, 420)},
                   "mask")}));
}

// The small panel lies wholly inside the large one and comes before it. Both use the same opaque
// image, so the small one can be seen only while the large one is hidden.
std::string CommonBackgroundLayout() {
  return LayoutText(MainRoot({kMainSet.Window("wnd_bg", 0, 0, 960, 640,
                                              {kMainSet.Picture("image_bg", 0, 0, 960, 640, "backdrop"),
                                               kMainSet.Picture("pic_Xiao_bg", 180, 100, 780, 560, "panel"),
                                               kMainSet.Picture("pic_Da_bg", 40, 30, 920, 620, "panel")})}));
}

// The two advertising pictures fill one box, so image_ad1, the later, covers image_ad while both
// are shown. The bar's back comes before the bar to lie beneath it, and stands out 4 points at
// either end: 126 to 834 around 130 to 830.
std::string LoadingLayout() {
  return LayoutText(MainRoot({kMainSet.Window(
      "wnd_loading", 0, 0, 960, 640,
      {kMainSet.Picture("image_bg", 0, 0, 960, 640, "sky"), kMainSet.Picture("image_left_up", 0, 0, 96, 96, "panel"),
       kMainSet.Picture("image_left_down", 0, 544, 96, 640, "panel"),
       kMainSet.Picture("image_right_up", 864, 0, 960, 96, "panel"),
       kMainSet.Picture("image_right_down", 864, 544, 960, 640, "panel"),
       kMainSet.Picture("image_logo", 384, 30, 576, 158, "logo"),
       kMainSet.Picture("image_ad", 230, 180, 730, 480, "ad_a"),
       kMainSet.Picture("image_ad1", 230, 180, 730, 480, "ad_b"), Label("lab_TiShi", 130, 500, 830, 540, ""),
       kMainSet.Picture("image_bar_back", 126, 556, 834, 594, "bar_back"),
       MainBar("loading_bar", 130, 560, 830, 590)})}));
}

// The sky, the bar and its back repeat the boxes of LoadingLayout; change them in both places to
// keep the bar where it is between the two screens.
std::string PreloadLayout() {
  return LayoutText(MainRoot({kMainSet.Window("wnd_preload", 0, 0, 960, 640,
                                              {kMainSet.Picture("image_bg", 0, 0, 960, 640, "sky"),
                                               Label("label_waiting", 280, 480, 680, 520, "正在准备资源，请稍候……"),
                                               kMainSet.Picture("image_bar_back", 126, 556, 834, 594, "bar_back"),
                                               MainBar("loading_bar", 130, 560, 830, 590)})}));
}

// Six tabs on the left, the title and the clipped body on the right.
// The notice stands in the map's free upper left, clear of the main
// screen's panels and buttons and of the top bar's.
std::string NoticeLayout() {
  std::vector<SWindow> tabs;
  // Names count from 0, bt_gonggao_0 to bt_gonggao_5. Tabs are 44 high at steps of 48, so the last
  // runs from 240 to 284 within wnd_left's height of 288; a seventh would start at 288, outside
  // it.
  for (int i = 0; i < 6; ++i)
    tabs.push_back(MainButton("bt_gonggao_" + std::to_string(i), 0, 48 * i, 160, 48 * i + 44, "公告", "tab", "tab_on"));
  // The text wraps at 490 points and sits in its own window, wnd_cut, 208 points high, so that a
  // long notice is cut there and leaves the title above it free. It is moved into the tree below
  // and must not be used after that.
  SWindow body = Label("label_text", 0, 0, 490, 30, "", "3_Mid", "WordWrapLeftAligned");
  return LayoutText(MainRoot({kMainSet.Window("wnd_gonggao", 20, 20, 720, 400,
                                      {kMainSet.Window("wnd_left", 16, 44, 176, 332, std::move(tabs)),
                                       kMainSet.Window("wnd_right", 190, 44, 680, 300,
                                                   {Label("label_title", 0, 0, 490, 40, "", "2_Big"),
                                                    kMainSet.Window("wnd_cut", 0, 48, 490, 256, {std::move(body)})}),
                                       MainButton("close_bt", 648, 4, 696, 52, "", "close", "close"),
                                       MainButton("close_bt2", 280, 324, 420, 372, "关闭", "tab", "tab_on")},
                                      "panel")}));
}

}  // namespace

// A line is the id, a tab and the text, such as "3000", tab, tip. The default comes first, then
// the range by fixed index, so a further id in kLoadingTips gets no text until a line is added
// here. Square brackets hold colour markup inside the text.
std::vector<std::string> LoadingTipTextLines() {
  return {std::to_string(kDefaultLoadingTip) + "\t小提示：每天登录都能领取体力。",
          std::to_string(kLoadingTips[0]) + "\t小提示：[color=ffd040ff]五行相克[/color]能让伙伴造成更多伤害。",
          std::to_string(kLoadingTips[1]) + "\t小提示：强化装备可以提升战斗力。",
          std::to_string(kLoadingTips[2]) + "\t小提示：加入队伍一起挑战副本吧。"};
}

void WriteSampleMainDialogs(CSampleWriter& out) {
  // Kept as a std::string because the file names joined to it are plain character arrays, and +
  // needs a string on one side.
  const std::string imagesets = kImagesetFolder;
  out.Write(imagesets + kMainImagesetFile,
            ImagesetText(kMainImageset, kMainAtlasImage, kMainAtlas, std::size(kMainAtlas)));
  // Drawn from the same table as the imageset above, so the rectangles listed there match the
  // pixels.
  out.WritePicture(imagesets + kMainAtlasImage, kMainAtlasSize, kMainAtlasSize,
                   Pixels(kMainAtlasSize, kMainAtlasSize, kMainAtlas, std::size(kMainAtlas)));
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_MessageTip.layout", MessageTipLayout());
  out.Write(layouts + "ui_MessageWaiting.layout", MessageWaitingLayout());
  out.Write(layouts + "ui_CommonFull_BG_dlg.layout", CommonBackgroundLayout());
  out.Write(layouts + "ui_Loading.layout", LoadingLayout());
  out.Write(layouts + "ui_PreloadDlg.layout", PreloadLayout());
  out.Write(layouts + "ui_GongGaoDlg.layout", NoticeLayout());
}
