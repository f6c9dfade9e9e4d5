#include "tools/sample/tree/SampleMailDialog.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr int kMailAtlasSize = 256;
constexpr char kMailImageset[] = "ui_youjian_set";
constexpr char kMailAtlasImage[] = "ui_youjian.png";

// Images lie 8 points apart, so that stretching one never samples its neighbour.
constexpr SAtlasImage kMailAtlas[] = {
    {"frame", 0, 0, 64, 64, SAtlasImage::kPanel, {44, 34, 28, 255}, {210, 170, 90, 255}},
    {"board", 72, 0, 64, 64, SAtlasImage::kPanel, {28, 36, 56, 255}, {110, 130, 170, 255}},
    {"row_on", 144, 0, 96, 32, SAtlasImage::kPanel, {150, 110, 40, 255}, {250, 220, 120, 255}},
    {"row_off", 144, 40, 96, 32, SAtlasImage::kPanel, {46, 52, 70, 255}, {90, 100, 130, 255}},
    {"envelope", 0, 72, 40, 28, SAtlasImage::kPanel, {230, 220, 190, 255}, {150, 120, 80, 255}},
    {"item_mark", 48, 72, 24, 24, SAtlasImage::kEllipse, {240, 200, 50, 255}, {240, 200, 50, 255}},
    {"slot", 80, 72, 48, 48, SAtlasImage::kPanel, {60, 50, 40, 255}, {170, 140, 90, 255}},
    {"slot_on", 136, 80, 48, 48, SAtlasImage::kPanel, {90, 75, 50, 255}, {240, 210, 120, 255}},
    {"close", 192, 80, 32, 32, SAtlasImage::kEllipse, {190, 50, 40, 255}, {190, 50, 40, 255}},
    {"button", 0, 136, 96, 32, SAtlasImage::kPanel, {170, 40, 30, 255}, {240, 200, 90, 255}},
    {"button_on", 104, 136, 96, 32, SAtlasImage::kPanel, {90, 80, 80, 255}, {150, 140, 130, 255}},
    {"clear", 208, 136, 16, 16, SAtlasImage::kPanel, {0, 0, 0, 0}, {0, 0, 0, 0}},
};

SWindow MailPicture(const std::string& name, int l, int t, int r, int b, const char* image) {
  return PictureWindow(kMailImageset, name, l, t, r, b, image);
}

SWindow MailButton(const std::string& name, int l, int t, int r, int b, const std::string& text,
               const char* normal = "button", const char* pushed = "button_on") {
  return ImageButton(kMailImageset, name, l, t, r, b, text, normal, pushed);
}

// A button without a picture: a touch area over what lies under it.
SWindow TouchArea(const std::string& name, int l, int t, int r, int b, const std::string& text) {
  SWindow button{"WindowsLook/ImageButton", name, {l, t, r, b}, {}, {}};
  if (!text.empty()) button.m_Properties = {{"Text", text}, {"Font", "3_Mid"}};
  return button;
}

// One list row: the bright and dark bars, the envelope, the title and the
// attachment mark under the row's two buttons, touch areas over the whole
// row, so that a tap anywhere on the row reaches them. A menu hands a tap to
// its first button under the finger: the back button, which opens the row's
// mail, comes before the blank one of the same box.
SWindow MailRow() {
  return {
      "WindowsLook/StaticWindow",
      "mail_row",
      {0, 0, 360, 72},
      {{"InheritsAlpha", "True"}},
      {TouchArea("bt_back", 0, 4, 360, 68, ""), TouchArea("bt_kong", 0, 4, 360, 68, " "),
       MailPicture("line_DiTu_an", 0, 4, 360, 68, "row_off"), MailPicture("line_DiTu_liang", 0, 4, 360, 68, "row_on"),
       MailPicture("pic_XinFeng_liang", 12, 22, 52, 50, "envelope"),
       Label("lab_YouJian_name", 64, 20, 320, 52, "", "3_Mid", "LeftAligned"),
       MailPicture("pic_have_item", 324, 24, 348, 48, "item_mark")}};
}

// Every named window is a direct child of the dialog's root window, where
// the dialog looks them up.
std::string MailLayout() {
  // A list window not clipped by its parent scrolls vertically, row under row.
  SWindow list{"WindowsLook/StaticWindow",
               "scroll_list",
               {40, 100, 400, 600},
               {{"InheritsAlpha", "False"}, {"ClippedByParent", "False"}},
               {}};
  list.m_Children.push_back(MailRow());
  std::vector<SWindow> windows;
  windows.push_back(MailPicture("pic_frame", 10, 10, 950, 630, "frame"));
  windows.push_back(MailPicture("pic_list", 30, 90, 410, 610, "board"));
  windows.push_back(MailPicture("pic_panel", 430, 90, 930, 610, "board"));
  windows.push_back(Label("lab_title", 380, 36, 580, 76, "邮件", "2_Big"));
  windows.push_back(MailButton("bt_close", 880, 30, 920, 70, "", "close", "close"));
  windows.push_back(std::move(list));
  // The mail's texts on the panel's fill: its stretched board draws the rim
  // 23 points wide at the left and 24 at the right and top.
  windows.push_back(Label("lab_name", 466, 118, 894, 154, "", "2_Big", "LeftAligned"));
  windows.push_back(Label("lab_XinXi_1", 466, 158, 894, 188, "", "4_Small", "LeftAligned"));
  windows.push_back(Label("lab_YouJian_NeiRong", 466, 194, 894, 404, "", "3_Mid", "WordWrapLeftAligned"));
  for (int i = 0; i < 3; ++i) {
    const int x = 460 + i * 100;
    windows.push_back(MailButton("bt_DaoJu_" + std::to_string(i + 1), x, 420, x + 87, 507, "", "slot", "slot_on"));
  }
  windows.push_back(MailButton("bt_LingQu", 520, 540, 660, 590, "领取"));
  windows.push_back(MailButton("bt_ShanChu", 700, 540, 840, 590, "删除"));
  return LayoutText(DialogRoot("youjian_dlg", 960, 640, std::move(windows)));
}

}  // namespace

void WriteSampleMailDialog(CSampleWriter& out) {
  const std::string imagesets = kImagesetFolder;
  out.Write(imagesets + kMailImagesetFile,
            ImagesetText(kMailImageset, kMailAtlasImage, kMailAtlas, std::size(kMailAtlas)));
  out.WritePicture(imagesets + kMailAtlasImage, kMailAtlasSize, kMailAtlasSize,
                   Pixels(kMailAtlasSize, kMailAtlasSize, kMailAtlas, std::size(kMailAtlas)));
  out.Write(std::string(kLayoutFolder) + "ui_YouJian.layout", MailLayout());
}
