// The card heads of the scripted battle's fighters: a portrait on a ground
// of the fighter's element colour, in three frames of growing brightness.
#include "tools/sample/tree/SampleBattleScreen.h"
#include "tools/sample/tree/SampleSheets.h"

using namespace sample;

namespace {

constexpr char kCardHeadFolder[] = "Images/god_res/Person/CardHead/";
constexpr int kBattleHeadHeadSize = 88;

// Ground colours by element: none, metal, wood, water, fire, earth.
constexpr SColour kGrounds[] = {{110, 110, 110, 255}, {190, 150, 40, 255}, {40, 130, 60, 255},
                                {40, 90, 170, 255},   {170, 50, 30, 255},  {120, 80, 40, 255}};

Painter Portrait(uint8_t element, int number) {
  const SColour ground = kGrounds[element < 6 ? element : 0];
  // Each fighter's hair differs a little, so that the heads tell apart.
  const uint8_t hair = static_cast<uint8_t>(20 + 30 * number);
  return [ground, hair](int frame, int x, int y) -> SColour {
    const int lift = 20 * frame;
    if (InEllipse(x, y, 44, 34, 24, 20) && y < 30) return {hair, static_cast<uint8_t>(hair / 2), 20, 255};
    if (InEllipse(x, y, 44, 42, 22, 26)) return {240, 206, 170, 255};
    if (InEllipse(x, y, 44, 96, 40, 28)) return {static_cast<uint8_t>(60 + lift), 50, 90, 255};
    return {static_cast<uint8_t>(ground.r + lift / 2), static_cast<uint8_t>(ground.g + lift / 2),
            static_cast<uint8_t>(ground.b + lift / 2), 255};
  };
}

}  // namespace

void WriteSampleCardHead(CSampleWriter& out, const std::string& name, uint8_t element, int number, int size) {
  // A smaller head is the portrait painted at 88 points, taken point by point.
  const Painter portrait = Portrait(element, number);
  WriteSheet(out, kCardHeadFolder, name, 3, size, size, "%s_%d.png", [portrait, size](int frame, int x, int y) {
    return portrait(frame, x * kBattleHeadHeadSize / size, y * kBattleHeadHeadSize / size);
  });
}

void WriteSampleBattleHeads(CSampleWriter& out) {
  int number = 0;
  for (const auto* side : {&kSampleBattleOwn, &kSampleBattleRing}) {
    for (const SSampleFighter& fighter : *side)
      WriteSampleCardHead(out, fighter.m_szCardHead, fighter.m_Element, number++);
  }
}
