// The battle screen's versus intro: the banner's edge lines, the glows and
// rays behind each side's heads, the stars and light lines along the
// banner, the ball of light with its pillar and rings; and the looping
// restraint effect of the line-up.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/SampleBattleEffects.h"
#include "tools/sample/tree/SampleEffects.h"
#include "tools/sample/tree/SampleFigures.h"
#include "tools/sample/tree/SampleSheets.h"

using namespace sample;

namespace {

constexpr SColour kBattleIntroClear{0, 0, 0, 0};

uint8_t BattleIntroByte(double value) {
  return static_cast<uint8_t>(std::lround(std::fmin(255.0, std::fmax(0.0, value))));
}

// A single picture painted pixel by pixel.
void WriteImage(CSampleWriter& out, const std::string& path, int width, int height,
                const std::function<SColour(int x, int y)>& paint) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const SColour c = paint(x, y);
      rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    }
  }
  out.WritePicture(path, width, height, rgba);
}

// An endless particle emitter of warm sparks: its spread, speed, size and
// colour given.
std::string Particles(const std::vector<std::pair<const char*, std::string>>& own) {
  std::vector<std::pair<const char*, std::string>> keys = {
      {"duration", "-1"},         {"emitterType", "0"},         {"particleLifespan", "0.9"},
      {"particleLifespanVariance", "0.3"}, {"blendFuncSource", "770"}, {"blendFuncDestination", "1"},
      {"startColorAlpha", "1"},   {"finishColorAlpha", "0"},    {"finishColorRed", "1"},
      {"finishColorGreen", "0.8"}, {"finishColorBlue", "0.3"},  {"textureFileName", "intro_spark.png"}};
  keys.insert(keys.end(), own.begin(), own.end());
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  for (const auto& [key, value] : keys)
    text += "\t<key>" + std::string(key) + "</key>\n\t<string>" + value + "</string>\n";
  return text + "</dict>\n</plist>\n";
}

void WritePictures(CSampleWriter& out) {
  const std::string folder = kFrameEffectFolder;
  // The banner's edge: a golden line, brightest in its middle row.
  WriteImage(out, folder + "HuangXian_001.png", 256, 8, [](int, int y) {
    const double d = std::fabs(y - 3.5) / 4.0;
    return SColour{255, 214, 90, BattleIntroByte(255 * (1 - d * d))};
  });
  // A glow: a soft golden disc.
  WriteImage(out, folder + "GuangHuan_001.png", 128, 128, [](int x, int y) {
    const double d = std::hypot(x - 63.5, y - 63.5) / 64.0;
    return d >= 1 ? kBattleIntroClear : SColour{255, 236, 150, BattleIntroByte(255 * (1 - d) * (1 - d))};
  });
  // Rays: eight pale spokes fading outwards.
  WriteImage(out, folder + "SheXian_001.png", 128, 128, [](int x, int y) {
    const double dx = x - 63.5, dy = y - 63.5;
    const double d = std::hypot(dx, dy) / 64.0;
    const double spoke = std::fabs(std::sin(4 * std::atan2(dy, dx)));
    if (d >= 1 || spoke > 0.18) return kBattleIntroClear;
    return SColour{255, 250, 210, BattleIntroByte(230 * (1 - d) * (1 - spoke / 0.18))};
  });
}

void BattleIntroWriteFrameEffects(CSampleWriter& out) {
  const std::string folder = kFrameEffectFolder;
  // The ball: a white-blue core whose halo pulses.
  WriteSheet(out, folder, "GuangBo", 4, 48, 48, "%s_%04d.png", [](int i, int x, int y) {
    const double d = std::hypot(x - 23.5, y - 23.5);
    if (d < 9) return SColour{255, 255, 255, 255};
    const double halo = 16 + 3 * (i % 2);
    return d < halo ? SColour{150, 210, 255, BattleIntroByte(230 * (1 - (d - 9) / (halo - 9)))} : kBattleIntroClear;
  });
  // The pillar: a tall beam, brightest down its middle.
  WriteSheet(out, folder, "GuangZhu", 4, 32, 96, "%s_%04d.png", [](int i, int x, int y) {
    const double d = std::fabs(x - 15.5) / 16.0;
    const double ends = std::fmin(1.0, std::fmin(y, 95 - y) / 12.0);
    return SColour{200, 230, 255, BattleIntroByte((140 + 20 * (i % 2)) * (1 - d) * ends)};
  });
  // A ring: a thin golden circle of dashes that turn with the frames.
  WriteSheet(out, folder, "GuangZhen", 4, 64, 64, "%s_%04d.png", [](int i, int x, int y) {
    const double d = std::hypot(x - 31.5, y - 31.5);
    if (d < 26 || d > 30) return kBattleIntroClear;
    const double angle = std::atan2(y - 31.5, x - 31.5) + i * 0.2;
    return std::sin(8 * angle) > -0.3 ? SColour{255, 200, 80, 220} : kBattleIntroClear;
  });
  // The restraint: a red ring that swells and fades over the slot.
  WriteSheet(out, folder, "JM_WuXing_001", 4, 48, 48, "%s_%04d.png", [](int i, int x, int y) {
    const double d = std::hypot(x - 23.5, y - 23.5);
    const double r = 12 + 3 * i;
    return d <= r && d >= r - 4 ? SColour{255, 70, 40, BattleIntroByte(240 - 40 * i)} : kBattleIntroClear;
  });
}

void WriteParticles(CSampleWriter& out) {
  const std::string folder = kParticleFolder;
  WriteImage(out, folder + "intro_spark.png", 8, 8, [](int x, int y) {
    return InEllipse(x, y, 4, 4, 3, 3) ? SColour{255, 255, 255, 255} : kBattleIntroClear;
  });
  // Stars sprinkled along the banner's edge, drifting off it.
  out.Write(folder + "XingXing_001.plist",
            Particles({{"maxParticles", "60"}, {"emissionRate", "60"}, {"angle", "90"}, {"angleVariance", "20"},
                       {"speed", "40"}, {"speedVariance", "15"}, {"sourcePositionVariancex", "460"},
                       {"sourcePositionVariancey", "4"}, {"startParticleSize", "10"}, {"finishParticleSize", "3"},
                       {"startColorRed", "1"}, {"startColorGreen", "0.95"}, {"startColorBlue", "0.6"}}));
  // Light lines: long pale streaks running along the banner.
  out.Write(folder + "GuangXian_001.plist",
            Particles({{"maxParticles", "30"}, {"emissionRate", "30"}, {"angle", "0"}, {"angleVariance", "0"},
                       {"speed", "260"}, {"speedVariance", "60"}, {"sourcePositionVariancex", "480"},
                       {"sourcePositionVariancey", "6"}, {"startParticleSize", "6"}, {"finishParticleSize", "2"},
                       {"startColorRed", "0.8"}, {"startColorGreen", "0.9"}, {"startColorBlue", "1"}}));
}

}  // namespace

void WriteSampleBattleIntro(CSampleWriter& out) {
  WritePictures(out);
  BattleIntroWriteFrameEffects(out);
  WriteParticles(out);
}
