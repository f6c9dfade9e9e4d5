#include "tools/sample/tree/SampleCommonImages.h"

#include <iterator>
#include <string>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr int kAtlasSize = 128;
constexpr char kAtlasImage[] = "NewCommon_01.png";

constexpr SAtlasImage kAtlas[] = {
    {"pic_VIP", 0, 0, 36, 18, SAtlasImage::kPanel, {230, 170, 30, 255}, {255, 240, 150, 255}},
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

}  // namespace

void WriteSampleCommonImages(CSampleWriter& out) {
  const std::string imagesets = kImagesetFolder;
  out.Write(imagesets + kCommonImagesetFile, ImagesetText("NewCommon_01", kAtlasImage, kAtlas, std::size(kAtlas)));
  out.WritePicture(imagesets + kAtlasImage, kAtlasSize, kAtlasSize, Pixels(kAtlasSize, kAtlasSize, kAtlas, std::size(kAtlas)));
}
