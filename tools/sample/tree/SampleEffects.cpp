#include "tools/sample/tree/SampleEffects.h"

#include "game/scene/animation/ActionType.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace sample;

namespace {

struct SColour {
  uint8_t r, g, b, a;
};

// The colour of pixel (x, y), top left first, of frame i of a sheet.
using Painter = std::function<SColour(int i, int x, int y)>;

void PutFloat(std::string& out, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  PutLittle32(out, bits);
}

void PutInt(std::string& out, int32_t value) { PutLittle32(out, static_cast<uint32_t>(value)); }

// An id-to-file index: the count, then each id with its name NUL-padded to 256 bytes.
std::string IndexFile(const std::vector<std::pair<int, std::string>>& entries) {
  std::string bytes;
  PutInt(bytes, static_cast<int32_t>(entries.size()));
  for (const auto& [id, name] : entries) {
    PutInt(bytes, id);
    std::string padded = name;
    padded.resize(256, '\0');
    bytes += padded;
  }
  return bytes;
}

// Inside the ellipse centred at (cx, cy) with radii rx, ry.
bool InEllipse(int x, int y, int cx, int cy, int rx, int ry) {
  const int64_t dx = x - cx, dy = y - cy;
  return dx * dx * ry * ry + dy * dy * rx * rx <= int64_t{rx} * rx * ry * ry;
}

// A sprite sheet "<folder><base>.plist" with its picture "<base>.png": count
// frames of width × height side by side, named by the pattern from the base
// name and the frame number.
void WriteSheet(CSampleWriter& out, const std::string& folder, const std::string& base, int count, int width,
                int height, const char* pattern, const Painter& paint) {
  const int sheetWidth = width * count;
  std::vector<uint8_t> rgba(static_cast<size_t>(sheetWidth) * height * 4, 0);
  for (int i = 0; i < count; ++i)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const SColour c = paint(i, x, y);
        uint8_t* p = &rgba[(static_cast<size_t>(y) * sheetWidth + i * width + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
      }
  out.WritePicture(folder + base + ".png", sheetWidth, height, rgba);

  const std::string size = "{" + std::to_string(width) + "," + std::to_string(height) + "}";
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n";
  char name[300];
  for (int i = 0; i < count; ++i) {
    std::snprintf(name, sizeof name, pattern, base.c_str(), i);
    text += std::string("\t\t<key>") + name + "</key>\n\t\t<dict>\n\t\t\t<key>frame</key><string>{{" +
            std::to_string(i * width) + ",0}," + size + "}</string>\n\t\t\t<key>offset</key><string>{0,0}</string>\n" +
            "\t\t\t<key>sourceSize</key><string>" + size + "</string>\n\t\t\t<key>rotated</key><false/>\n\t\t</dict>\n";
  }
  text += "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n\t\t<key>format</key><integer>2</integer>\n\t</dict>\n"
          "</dict>\n</plist>\n";
  out.Write(folder + base + ".plist", text);
}

// ---- Frame figures ----

constexpr int kFigureWidth = 48, kFigureHeight = 64, kFigureFrames = 4;
constexpr SColour kFigureColours[] = {{200, 60, 50, 255}, {60, 110, 210, 255}, {70, 170, 80, 255}, {130, 100, 70, 255}};
constexpr OBJ_ACTION_TYPE_ENUM kFigureActions[] = {OBJ_ACTION_IDLE, OBJ_ACTION_RUN, OBJ_ACTION_HIT};

// A figure: a head over a body; running bobs it, hitting swings a blade out.
SColour PaintFigure(SColour body, OBJ_ACTION_TYPE_ENUM action, int frame, int x, int y) {
  const int bob = action == OBJ_ACTION_RUN ? (frame % 2) * 3 : (action == OBJ_ACTION_IDLE ? frame / 2 : 0);
  if (action == OBJ_ACTION_HIT) {
    const int reach = 28 + 5 * frame;
    if (y >= 30 && y < 33 && x >= 28 && x < reach && x < kFigureWidth) return {230, 230, 240, 255};
  }
  if (InEllipse(x, y, 20, 14 + bob, 8, 8)) return {240, 200, 160, 255};
  if (InEllipse(x, y, 20, 40 + bob, 12, 20)) return body;
  return {0, 0, 0, 0};
}

std::string AttackFile(int32_t firstSheet) {
  std::string bytes;
  PutInt(bytes, 7);                 // version
  PutInt(bytes, -1);                // frame figure
  PutFloat(bytes, 1.0f);            // scale
  PutInt(bytes, kFigureWidth);      // width
  PutInt(bytes, kFigureHeight);     // height
  PutInt(bytes, kFigureWidth / 2);  // head x
  PutInt(bytes, 0);                 // flip
  PutInt(bytes, static_cast<int32_t>(std::size(kFigureActions)));
  for (size_t a = 0; a < std::size(kFigureActions); ++a) {
    PutInt(bytes, kFigureActions[a]);
    PutInt(bytes, 1);  // action version: events of thirteen values
    PutInt(bytes, 0);  // reserved
    PutInt(bytes, firstSheet + static_cast<int32_t>(a));
    const bool hit = kFigureActions[a] == OBJ_ACTION_HIT;
    PutInt(bytes, hit ? 1 : 0);
    if (hit) {  // the slash at the third frame, before the figure
      PutInt(bytes, 2);
      PutInt(bytes, 1);  // show an effect
      PutInt(bytes, kSlashEffect);
      PutFloat(bytes, 30.0f);
      PutFloat(bytes, 32.0f);
      for (int p = 2; p < 10; ++p) PutFloat(bytes, 0.0f);
    }
  }
  PutInt(bytes, 0);  // no equipment variants
  return bytes;
}

void WriteFigures(CSampleWriter& out) {
  std::vector<std::pair<int, std::string>> attacks, sheets;
  int sheet = 1;
  for (size_t f = 0; f < std::size(kFigureAttacks); ++f) {
    const int id = kFigureAttacks[f];
    const std::string file = "figure_" + std::to_string(id) + ".atk";
    attacks.emplace_back(id, file);
    out.Write(kAttackFolder + file, AttackFile(sheet));
    for (OBJ_ACTION_TYPE_ENUM action : kFigureActions) {
      const std::string base = "figure_" + std::to_string(id) + "_" + GetActStr(action);
      sheets.emplace_back(sheet++, base + ".plist");
      const SColour body = kFigureColours[f];
      WriteSheet(out, kAttackFolder, base, kFigureFrames, kFigureWidth, kFigureHeight, "%s_%04d.png",
                 [body, action](int i, int x, int y) { return PaintFigure(body, action, i, x, y); });
    }
  }
  out.Write(std::string(kAttackFolder) + "AttackIndex.hash", IndexFile(attacks));
  out.Write(std::string(kAttackFolder) + "PlistIndex.hash", IndexFile(sheets));
}

// ---- The effect store ----

constexpr int kSlashSheet = 1, kGlowSheet = 2, kSparkSheet = 3;

// One part of an effect file (version 6).
struct SPart {
  int32_t m_nSheet;
  float m_fDelay, m_fLife;
  int32_t m_nX, m_nY, m_nSpeedX, m_nSpeedY;
  float m_fFadeIn, m_fFadeOut, m_fScale;
  int32_t m_nAdditive;
};

std::string EffectFile(const std::vector<SPart>& parts) {
  std::string bytes;
  PutInt(bytes, 6);
  PutInt(bytes, static_cast<int32_t>(parts.size()));
  for (const SPart& p : parts) {
    PutInt(bytes, p.m_nSheet);
    PutFloat(bytes, p.m_fDelay);
    PutFloat(bytes, p.m_fLife);
    for (int32_t value : {p.m_nX, p.m_nY, p.m_nSpeedX, p.m_nSpeedY, 0, 0}) PutInt(bytes, value);
    PutFloat(bytes, p.m_fFadeIn);
    PutFloat(bytes, p.m_fFadeOut);
    PutFloat(bytes, p.m_fScale);
    PutInt(bytes, p.m_nAdditive);
  }
  return bytes;
}

// Sparks: a short burst of small warm points sprayed upwards, drawn additively.
std::string SparkParticles() {
  const std::pair<const char*, const char*> keys[] = {
      {"maxParticles", "40"},          {"duration", "0.4"},          {"particleLifespan", "0.6"},
      {"particleLifespanVariance", "0.2"}, {"emissionRate", "100"}, {"emitterType", "0"},
      {"angle", "90"},                 {"angleVariance", "50"},      {"speed", "70"},
      {"speedVariance", "20"},         {"gravityy", "-80"},          {"startParticleSize", "8"},
      {"finishParticleSize", "2"},     {"sourcePositionVariancex", "6"}, {"sourcePositionVariancey", "6"},
      {"blendFuncSource", "770"},      {"blendFuncDestination", "1"}, {"startColorRed", "1"},
      {"startColorGreen", "0.85"},     {"startColorBlue", "0.4"},    {"startColorAlpha", "1"},
      {"finishColorRed", "1"},         {"finishColorGreen", "0.3"},  {"finishColorBlue", "0.1"},
      {"finishColorAlpha", "0"},       {"textureFileName", "spark.png"}};
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  for (const auto& [key, value] : keys)
    text += "\t<key>" + std::string(key) + "</key>\n\t<string>" + value + "</string>\n";
  return text + "</dict>\n</plist>\n";
}

void WriteEffectStore(CSampleWriter& out) {
  const std::string folder = kEffectStoreFolder;
  // A slash: a bright arc that widens over four frames.
  WriteSheet(out, folder, "slash", 4, 48, 48, "%s_%d.png", [](int i, int x, int y) {
    const bool outer = InEllipse(x, y, 24, 30, 12 + 3 * i, 12 + 3 * i);
    const bool inner = InEllipse(x, y, 24, 36, 10 + 3 * i, 10 + 3 * i);
    return outer && !inner ? SColour{255, 240, 200, 255} : SColour{0, 0, 0, 0};
  });
  // A glow: a soft disc that swells and dims.
  WriteSheet(out, folder, "glow", 4, 32, 32, "%s_%d.png", [](int i, int x, int y) {
    return InEllipse(x, y, 16, 16, 8 + 2 * i, 8 + 2 * i) ? SColour{120, 200, 255, static_cast<uint8_t>(240 - 40 * i)}
                                                        : SColour{0, 0, 0, 0};
  });
  std::vector<uint8_t> spark(8 * 8 * 4, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (InEllipse(x, y, 4, 4, 3, 3))
        for (int c = 0; c < 4; ++c) spark[(y * 8 + x) * 4 + c] = 255;
  out.WritePicture(folder + "spark.png", 8, 8, spark);
  out.Write(folder + "spark.plist", SparkParticles());
  out.Write(folder + "PlistIndex.hash",
            IndexFile({{kSlashSheet, "slash.plist"}, {kGlowSheet, "glow.plist"}, {kSparkSheet, "spark.plist"}}));

  out.Write(folder + "slash.eff", EffectFile({{kSlashSheet, 0, 0.4f, 0, 0, 0, 0, 0, 0.1f, 1.0f, 1},
                                               {kSparkSheet, 0.1f, 0, 0, 0, 0, 0, 0, 0, 1.0f, 1}}));
  out.Write(folder + "glow.eff", EffectFile({{kGlowSheet, 0, 1.0f, 0, 0, 0, 40, 0.2f, 0.3f, 1.5f, 1},
                                              {kSparkSheet, 0.2f, 0, 0, 10, 0, 0, 0, 0, 0.8f, 1}}));
  // Looping (life -1): a small glow at the loading bar's end, and a large
  // slow glow with sparks over the logo.
  out.Write(folder + "marker.eff", EffectFile({{kGlowSheet, 0, -1.0f, 0, 0, 0, 0, 0, 0, 0.8f, 1}}));
  out.Write(folder + "logo_shine.eff", EffectFile({{kGlowSheet, 0, -1.0f, 0, 0, 0, 0, 0.3f, 0, 3.0f, 1},
                                                    {kSparkSheet, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f, 1}}));
  out.Write(folder + "EffectIndex.hash", IndexFile({{kSlashEffect, "slash.eff"},
                                                    {kGlowEffect, "glow.eff"},
                                                    {kLoadingEndMarkerEffect, "marker.eff"},
                                                    {kLoadingLogoEffect, "logo_shine.eff"}}));
}

// ---- Named frame effects ----

void WriteFrameEffects(CSampleWriter& out) {
  // Level-up: golden rings rising from the feet.
  WriteSheet(out, kFrameEffectFolder, kFrameEffects[0], 6, 64, 64, "%s_%04d.png", [](int i, int x, int y) {
    const int cy = 56 - 8 * i;
    const bool ring = InEllipse(x, y, 32, cy, 24, 8) && !InEllipse(x, y, 32, cy, 20, 5);
    return ring ? SColour{250, 210, 60, 255} : SColour{0, 0, 0, 0};
  });
  // An arrow pointing right, its fletching flickering.
  WriteSheet(out, kFrameEffectFolder, kFrameEffects[1], 2, 32, 8, "%s_%04d.png", [](int i, int x, int y) {
    if (x >= 26 && y >= x - 26 && y <= 7 - (x - 26)) return SColour{200, 200, 210, 255};
    if (x < 26 && y >= 3 && y <= 4) return SColour{150, 100, 50, 255};
    if (x < 6 && (y + i) % 2 == 0) return SColour{240, 240, 240, 255};
    return SColour{0, 0, 0, 0};
  });
  // The waiting box's spinner: a ring of eight dots, the bright one going round.
  WriteSheet(out, kFrameEffectFolder, kFrameEffects[2], 8, 48, 48, "%s_%04d.png", [](int i, int x, int y) {
    static constexpr int kDots[8][2] = {{24, 6}, {37, 11}, {42, 24}, {37, 37}, {24, 42}, {11, 37}, {6, 24}, {11, 11}};
    for (int d = 0; d < 8; ++d) {
      if (!InEllipse(x, y, kDots[d][0], kDots[d][1], 5, 5)) continue;
      const int behind = (i - d + 8) % 8;  // the lit dot, then fading trail
      return SColour{250, 220, 120, static_cast<uint8_t>(behind < 4 ? 255 - 55 * behind : 60)};
    }
    return SColour{0, 0, 0, 0};
  });
}

}  // namespace

void WriteSampleEffects(CSampleWriter& out) {
  WriteFigures(out);
  WriteEffectStore(out);
  WriteFrameEffects(out);
}
