#include "tools/sample/tree/SampleBattleEffects.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "tools/sample/tree/SampleEffects.h"
#include "tools/sample/tree/SampleSheets.h"

using namespace sample;

namespace {

constexpr SColour kBattleEffectClear{0, 0, 0, 0};

// A ring of radius r and width w about the centre of a size × size frame.
bool InRing(int x, int y, int size, double r, double w) {
  const double d = std::hypot(x - size / 2.0, y - size / 2.0);
  return d <= r && d >= r - w;
}

uint8_t Fade(int i, int count) { return static_cast<uint8_t>(255 - 180 * i / count); }

}  // namespace

std::vector<std::string> SampleBattlePresents() {
  // id, kind, target show, caption kind, area mode, area duration, spin,
  // rotation, scale, area offset x and y, strike flashes, projectile or
  // blast, hit, caption.
  return {
      "211\t5\t0\t0\t0\t0\t0\t0\t0\t0\t0\tDaoGuang\tDaoGuang\t\thit_1\t",
      std::string("212\t6\t2\t2\t0\t0.8\t0\t0\t0\t0\t120\t\t\tboom_1\thit_1\t") + kBigSkillCaption,
  };
}

void WriteSampleBattleEffects(CSampleWriter& out) {
  // The sword flash: a white-gold arc sweeping from upper left to lower right.
  WriteSheet(out, kFrameEffectFolder, "DaoGuang", 5, 96, 96, "%s_%04d.png", [](int i, int x, int y) {
    const double d = std::hypot(x - 20.0, y - 96.0);
    const double angle = std::atan2(96.0 - y, x - 20.0);
    const double lead = 1.6 - 0.3 * i;
    if (d > 58 && d < 74 && angle > lead - 0.7 && angle < lead) return SColour{255, 240, 170, Fade(i, 5)};
    return kBattleEffectClear;
  });
  // The element hit: an orange burst ring widening.
  WriteSheet(out, kFrameEffectFolder, "JM_WuXing_002", 5, 64, 64, "%s_%04d.png", [](int i, int x, int y) {
    return InRing(x, y, 64, 10 + 5 * i, 6) ? SColour{255, 150, 40, Fade(i, 5)} : kBattleEffectClear;
  });
  // The chant: a blue circle with a bright rim, pulsing.
  WriteSheet(out, kFrameEffectFolder, "ZD_FaShuYinChang_001", 4, 96, 96, "%s_%04d.png", [](int i, int x, int y) {
    if (InRing(x, y, 96, 44 - i, 4)) return SColour{140, 200, 255, 230};
    if (InRing(x, y, 96, 30 + 2 * i, 3)) return SColour{80, 140, 255, 180};
    return kBattleEffectClear;
  });
  // The big skill's flash: a wide golden glow that fades.
  WriteSheet(out, kFrameEffectFolder, "DaZhao", 6, 128, 64, "%s_%04d.png", [](int i, int x, int y) {
    const double d = std::hypot((x - 64) / 64.0, (y - 32) / 32.0);
    if (d > 1) return kBattleEffectClear;
    return SColour{255, 230, 120, static_cast<uint8_t>((1 - d) * (200 - 30 * i))};
  });
  // A projectile: a bright violet orb.
  WriteSheet(out, kFrameEffectFolder, "fly_1", 3, 32, 32, "%s_%04d.png", [](int i, int x, int y) {
    return InEllipse(x, y, 16, 16, 8 + i, 8 + i) ? SColour{200, 120, 255, 255} : kBattleEffectClear;
  });
  // A hit: white sparks in a cross.
  WriteSheet(out, kFrameEffectFolder, "hit_1", 4, 48, 48, "%s_%04d.png", [](int i, int x, int y) {
    const int reach = 8 + 4 * i;
    const bool cross = (std::abs(x - 24) <= 2 && std::abs(y - 24) <= reach) ||
                       (std::abs(y - 24) <= 2 && std::abs(x - 24) <= reach);
    return cross ? SColour{255, 255, 230, Fade(i, 4)} : kBattleEffectClear;
  });
  // The blast over a row: a red-orange fireball growing.
  WriteSheet(out, kFrameEffectFolder, "boom_1", 6, 96, 96, "%s_%04d.png", [](int i, int x, int y) {
    const int r = 12 + 6 * i;
    if (!InEllipse(x, y, 48, 48, r, r)) return kBattleEffectClear;
    const bool core = InEllipse(x, y, 48, 48, r / 2, r / 2);
    return core ? SColour{255, 230, 120, Fade(i, 6)} : SColour{240, 80, 30, Fade(i, 6)};
  });
}
