#include "tools/sample/tree/SampleCommonImages.h"

#include <iterator>
#include <string>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr int kAtlasSize = 64;
constexpr char kAtlasImage[] = "NewCommon_01.png";

constexpr SAtlasImage kAtlas[] = {
    {"pic_VIP", 0, 0, 36, 18, SAtlasImage::kPanel, {230, 170, 30, 255}, {255, 240, 150, 255}},
    // The frame of a companion's icon.
    {"pic_item", 0, 24, 40, 40, SAtlasImage::kPanel, {40, 30, 24, 255}, {236, 196, 96, 255}},
    // Silver and ingots, as the home's rewards show them.
    {"pic_money", 44, 0, 18, 18, SAtlasImage::kEllipse, {200, 205, 215, 255}, {120, 125, 135, 255}},
    {"pic_Pointmoney", 44, 24, 18, 18, SAtlasImage::kEllipse, {240, 200, 50, 255}, {170, 120, 20, 255}},
};

}  // namespace

void WriteSampleCommonImages(CSampleWriter& out) {
  const std::string imagesets = kImagesetFolder;
  out.Write(imagesets + kCommonImagesetFile, ImagesetText("NewCommon_01", kAtlasImage, kAtlas, std::size(kAtlas)));
  out.WritePicture(imagesets + kAtlasImage, kAtlasSize, kAtlasSize, Pixels(kAtlasSize, kAtlasSize, kAtlas, std::size(kAtlas)));
}
