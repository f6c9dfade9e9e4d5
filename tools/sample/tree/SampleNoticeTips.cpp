/*
 * Paints six small RGBA tags for gains and combat power changes, and writes them with one digit
 * font. The picture table gives each tag its ground colour and mark number; Tag paints the rounded
 * ground first and the white mark over it through Put, and the writer takes the finished pixels.
 */
#include "tools/sample/tree/SampleNoticeTips.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/sample/tree/SampleTips.h"

namespace {

struct SInk {
  uint8_t r, g, b;
};

constexpr int kWidth = 72;
constexpr int kHeight = 36;
constexpr SInk kWhite{250, 250, 250};
constexpr SInk kNoticeTipRim{40, 25, 10};

void Put(std::vector<uint8_t>& pixels, int x, int y, SInk ink) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
  uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
  p[0] = ink.r, p[1] = ink.g, p[2] = ink.b, p[3] = 255;
}

// A rounded tag of the gain's colour with a white mark on its left: a plus
// for a gain, an arrow up or down for combat power.
std::vector<uint8_t> Tag(SInk ground, int mark) {
  // Zero bytes leave the pixels outside the tag fully transparent, since Put is what sets alpha to
  // 255.
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4, 0);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // Columns 18 to 53 have dx 0, so the middle is straight and the ends are round. Row 1 gives
      // dy of about -0.97 and d of 0.94, which is rim; row 0 gives d above 1 and stays clear.
      const double dx = std::max(0.0, std::abs(x - 35.5) - 18) / 18, dy = (y - 17.5) / 17;
      const double d = dx * dx + dy * dy;
      if (d <= 1) Put(pixels, x, y, d > 0.8 ? kNoticeTipRim : ground);
    }
  for (int y = 8; y < 28; ++y)
    for (int x = 8; x < 28; ++x) {
      const int cx = x - 18, cy = y - 18;
      bool on = false;
      if (mark == 0) on = std::abs(cx) < 3 || std::abs(cy) < 3;
      // y grows downwards, so the head is at negative cy: it widens from |cx| <= 4 at cy -10 to
      // |cx| <= 10 at cy -4, and the shaft follows.
      if (mark > 0) on = (std::abs(cx) < 3 && cy > -4) || (cy <= -4 && std::abs(cx) <= cy + 14);
      if (mark < 0) on = (std::abs(cx) < 3 && cy < 4) || (cy >= 4 && std::abs(cx) <= 14 - cy);
      if (on) Put(pixels, x, y, kWhite);
    }
  return pixels;
}

}  // namespace

void WriteSampleNoticeTips(CSampleWriter& out) {
  struct SPicture {
    const char* m_pName;
    SInk m_Ground;
    int m_nMark;
  };
  const SPicture pictures[] = {
      {"jinbijia.png", {230, 180, 30}, 0},  {"hongzuanjia.png", {210, 40, 60}, 0},
      {"jingyanjia.png", {60, 170, 70}, 0}, {"xiuzhenjia.png", {120, 80, 210}, 0},
      {"ZhanDouJia.png", {230, 120, 30}, 1}, {"ZhanDouJian.png", {90, 100, 120}, -1},
  };
  for (const SPicture& picture : pictures)
    out.WritePicture(std::string(sample::kTipPictureFolder) + picture.m_pName, kWidth, kHeight,
                     Tag(picture.m_Ground, picture.m_nMark));
  WriteDigitFont(out, "ui_fight_fu_3.fnt", 150, 190, 255);
}
