#include "tools/sample/tree/SampleCommonImages.h"

#include <iterator>
#include <string>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"
#include "tools/sample/tree/SampleTips.h"

using namespace sample;

namespace {

constexpr int kCommonImagesAtlasWidth = 128;
constexpr int kCommonImagesAtlasHeight = 208;
constexpr char kCommonImagesAtlasImage[] = "NewCommon_01.png";
constexpr char kCommonImageset[] = "NewCommon_01";

constexpr SAtlasImage kCommonImagesAtlas[] = {
    // The VIP mark fills the 70 × 69 box a figure gives it beside its name:
    // its face, a small plate, is drawn in the middle of a clear picture.
    {"pic_VIP", 0, 128, 70, 69, SAtlasImage::kPanel, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"pic_VIP_face", 17, 153, 36, 18, SAtlasImage::kPanel, {230, 170, 30, 255}, {255, 240, 150, 255}},
    // The number badge's grounds: for one digit and for two.
    {"pic_quan", 100, 0, 24, 24, SAtlasImage::kEllipse, {210, 40, 30, 255}, {210, 40, 30, 255}},
    {"pic_quan_wide", 92, 32, 36, 24, SAtlasImage::kEllipse, {210, 40, 30, 255}, {210, 40, 30, 255}},
    // The frame of a companion's icon.
    {"pic_item", 0, 24, 40, 40, SAtlasImage::kPanel, {40, 30, 24, 255}, {236, 196, 96, 255}},
    // The frames of a locked and of an open line-up place.
    {"pic_lineup_red", 40, 0, 24, 24, SAtlasImage::kPanel, {48, 24, 24, 255}, {210, 50, 40, 255}},
    {"pic_lineup_yellow", 40, 28, 24, 24, SAtlasImage::kPanel, {48, 40, 20, 255}, {250, 210, 60, 255}},
    // The strengthen page's attribute icons: life red, the attacks orange,
    // the defences blue.
    {"pic_hp", 0, 72, 20, 20, SAtlasImage::kEllipse, {220, 60, 50, 255}, {220, 60, 50, 255}},
    {"pic_AP", 28, 72, 20, 20, SAtlasImage::kPanel, {240, 150, 40, 255}, {240, 150, 40, 255}},
    {"pic_MAP", 56, 72, 20, 20, SAtlasImage::kEllipse, {240, 150, 40, 255}, {240, 150, 40, 255}},
    {"pic_DP", 84, 72, 20, 20, SAtlasImage::kPanel, {70, 130, 230, 255}, {70, 130, 230, 255}},
    {"pic_MDP", 0, 100, 20, 20, SAtlasImage::kEllipse, {70, 130, 230, 255}, {70, 130, 230, 255}},
    // Silver and ingots, as the home's rewards show them.
    {"pic_money", 72, 0, 18, 18, SAtlasImage::kEllipse, {200, 205, 215, 255}, {120, 125, 135, 255}},
    {"pic_Pointmoney", 72, 24, 18, 18, SAtlasImage::kEllipse, {240, 200, 50, 255}, {170, 120, 20, 255}},
};

// The number badge a window shows over its corner: a red ground for one
// digit or a wider one for two, the count in the small red digits centred
// on it.
std::string BadgeLayout() {
  const SImagesetWindows set{kCommonImageset};
  SWindow number = RedDigits("number", 4, -5, 28, 19);
  number.m_Properties = {
      {"InheritsAlpha", "False"}, {"Tooltip", kSmallRedDigitsFont}, {"HorzFormatting", "HorzCentred"}};
  return LayoutText(DialogRoot("quan", 24, 24,
                               {set.Picture("bg_0", 0, 0, 24, 24, "pic_quan"),
                                set.Picture("bg_1", -6, 0, 30, 24, "pic_quan_wide"), std::move(number)}));
}

}  // namespace

void WriteSampleCommonImages(CSampleWriter& out) {
  const std::string imagesets = kImagesetFolder;
  out.Write(imagesets + kCommonImagesetFile,
            ImagesetText(kCommonImageset, kCommonImagesAtlasImage, kCommonImagesAtlas, std::size(kCommonImagesAtlas)));
  out.WritePicture(
      imagesets + kCommonImagesAtlasImage, kCommonImagesAtlasWidth, kCommonImagesAtlasHeight,
      Pixels(kCommonImagesAtlasWidth, kCommonImagesAtlasHeight, kCommonImagesAtlas, std::size(kCommonImagesAtlas)));
  out.Write(std::string(kLayoutFolder) + "ui_quan_dlg.layout", BadgeLayout());
}
