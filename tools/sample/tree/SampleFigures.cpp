#include "tools/sample/tree/SampleFigures.h"

#include "game/scene/animation/ActionType.h"
#include "tools/sample/tree/SampleEffects.h"
#include "tools/sample/tree/SampleSheets.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace sample;

namespace {

// ---- Attack definitions ----

// One event of an action (thirteen values): at a frame, show an effect.
struct SEffectEvent {
  int32_t m_nFrame, m_nEffect;
  float m_fX, m_fY;
};

struct SAction {
  OBJ_ACTION_TYPE_ENUM m_nType;
  int32_t m_nSheet;  // frame figures: the sheet in the sheet index
  std::vector<SEffectEvent> m_Events;
};

// An equipment variant (record version 2): a texture and one skin light.
struct SVariant {
  int32_t m_nID;
  std::string m_strTexture, m_strLightBone, m_strLightFile;
};

void PutName(std::string& out, const std::string& name) {
  std::string padded = name;
  padded.resize(256, '\0');
  out += padded;
}

// A version-7 definition; armature -1 makes a frame figure.
std::string AttackFile(int32_t armature, int32_t width, int32_t height, const std::vector<SAction>& actions,
                       const std::vector<SVariant>& variants, float scale = 1.0f) {
  std::string bytes;
  PutInt(bytes, 7);
  PutInt(bytes, armature);
  PutFloat(bytes, scale);
  PutInt(bytes, width);
  PutInt(bytes, height);
  PutInt(bytes, width / 2);  // head x
  PutInt(bytes, 0);          // flip
  PutInt(bytes, static_cast<int32_t>(actions.size()));
  for (const SAction& action : actions) {
    PutInt(bytes, action.m_nType);
    PutInt(bytes, 1);  // action version: events of thirteen values
    PutInt(bytes, 0);  // reserved
    PutInt(bytes, action.m_nSheet);
    PutInt(bytes, static_cast<int32_t>(action.m_Events.size()));
    for (const SEffectEvent& event : action.m_Events) {
      PutInt(bytes, event.m_nFrame);
      PutInt(bytes, 1);  // show an effect
      PutInt(bytes, event.m_nEffect);
      PutFloat(bytes, event.m_fX);
      PutFloat(bytes, event.m_fY);
      for (int p = 2; p < 10; ++p) PutFloat(bytes, 0.0f);
    }
  }
  PutInt(bytes, static_cast<int32_t>(variants.size()));
  for (const SVariant& variant : variants) {
    PutInt(bytes, 2);  // record version: lights with their values
    PutInt(bytes, variant.m_nID);
    PutName(bytes, variant.m_strTexture);
    PutInt(bytes, -1);  // no effect
    PutInt(bytes, 0);
    PutInt(bytes, 0);
    PutFloat(bytes, 1.0f);
    for (int light = 0; light < 5; ++light) {
      const bool used = light == 0;
      PutName(bytes, used ? variant.m_strLightBone : "");
      PutName(bytes, used ? variant.m_strLightFile : "");
      PutInt(bytes, used ? 1 : 0);  // 1: drawn additively
      PutFloat(bytes, 1.0f);
    }
  }
  return bytes;
}

// The slash of every figure's hit, at its third frame, before the figure.
const SEffectEvent kSlash{2, kSlashEffect, 30.0f, 32.0f};

// ---- Frame figures ----

constexpr int kFigureWidth = 48, kFigureHeight = 64, kFigureFrames = 4;
// Bodies by figure: red, blue and green for the professions, brown for
// monsters, purple for the village chief, yellow for the hunter, dark red for
// the map's bandit.
constexpr SColour kFigureColours[] = {{200, 60, 50, 255},  {60, 110, 210, 255}, {70, 170, 80, 255},
                                      {130, 100, 70, 255}, {150, 80, 170, 255}, {220, 180, 40, 255},
                                      {110, 40, 40, 255},  {40, 180, 200, 255}, {90, 60, 120, 255},
                                      {230, 140, 40, 255}};
static_assert(std::size(kFigureColours) == std::size(kFrameFigures));
// The first map's NPCs (the village chief, the hunter, the map's monsters)
// stand taller than the players: the client writes a figure's name over its
// head, and a player that walks to an NPC stops just below it, so the NPC's
// name clears the player's.
constexpr float kNpcFigureScale = 1.75f;
float FigureScale(int figure) {
  return figure == kVillageChiefShape || figure == kHunterShape || figure == kMapMonsterShape ? kNpcFigureScale
                                                                                              : 1.0f;
}
constexpr OBJ_ACTION_TYPE_ENUM kFigureActions[] = {OBJ_ACTION_IDLE, OBJ_ACTION_RUN, OBJ_ACTION_HIT,
                                                   OBJ_ACTION_BEHIT, OBJ_ACTION_WIN};

// A figure: a head over a body; running bobs it, hitting swings a blade out,
// being hit jolts its head back and lets it return, the victory pose raises
// the blade overhead.
SColour PaintFigure(SColour body, OBJ_ACTION_TYPE_ENUM action, int frame, int x, int y) {
  const int bob = action == OBJ_ACTION_RUN ? (frame % 2) * 3 : (action == OBJ_ACTION_IDLE ? frame / 2 : 0);
  if (action == OBJ_ACTION_HIT) {
    const int reach = 28 + 5 * frame;
    if (y >= 30 && y < 33 && x >= 28 && x < reach && x < kFigureWidth) return {230, 230, 240, 255};
  }
  if (action == OBJ_ACTION_WIN) {
    const int top = 20 - 4 * frame;
    if (x >= 29 && x < 32 && y >= std::max(top, 0) && y < 34) return {230, 230, 240, 255};
  }
  const int jolt = action == OBJ_ACTION_BEHIT ? 4 - frame : 0;
  if (InEllipse(x, y, 20 - jolt, 14 + bob, 8, 8)) return {240, 200, 160, 255};
  if (InEllipse(x, y, 20, 40 + bob, 12, 20)) return body;
  return {0, 0, 0, 0};
}

// ---- The armature figure ----

// The knight's atlas: three 40 × 48 pieces side by side (body with legs,
// head with helmet, sword arm), in plain steel or in gold.
constexpr int kPieceWidth = 40, kPieceHeight = 48;

SColour PaintKnight(bool gold, int piece, int x, int y) {
  const SColour armour = gold ? SColour{235, 190, 60, 255} : SColour{150, 160, 180, 255};
  const SColour dark = gold ? SColour{150, 100, 20, 255} : SColour{70, 75, 90, 255};
  switch (piece) {
    case 0:  // body: a breastplate over two legs
      if (y >= 32 && ((x >= 12 && x < 18) || (x >= 22 && x < 28))) return dark;
      if (InEllipse(x, y, 20, 20, 12, 14)) return y == 20 ? dark : armour;
      return {0, 0, 0, 0};
    case 1:  // head: a face under a helmet
      if (InEllipse(x, y, 20, 24, 11, 11)) return y < 22 ? armour : SColour{240, 200, 160, 255};
      return {0, 0, 0, 0};
    default:  // a sword held at its hilt, on the left
      if (x >= 6 && x < 11 && y >= 17 && y < 31) return dark;
      if (x >= 11 && x < 38 && y >= 22 && y < 26) return x >= 35 ? SColour{255, 255, 255, 255} : SColour{220, 225, 235, 255};
      return {0, 0, 0, 0};
  }
}

// A bone's keys in a movement: at frame fi the bone stands at (x, y) turned
// by k radians (anticlockwise; a turn skews the bone's y axis by -k and its x
// axis by k).
struct SKey {
  int fi;
  float x, y, k;
};

std::string Track(const char* bone, const std::vector<SKey>& keys) {
  std::string text = "{\"name\": \"" + std::string(bone) + "\", \"dl\": 0, \"frame_data\": [";
  for (size_t i = 0; i < keys.size(); ++i) {
    const SKey& key = keys[i];
    text += std::string(i ? ", " : "") + "{\"fi\": " + std::to_string(key.fi) + ", \"x\": " + std::to_string(key.x) +
            ", \"y\": " + std::to_string(key.y) + ", \"kX\": " + std::to_string(-key.k) +
            ", \"kY\": " + std::to_string(key.k) + ", \"cX\": 1, \"cY\": 1, \"dI\": 0}";
  }
  return text + "]}";
}

// One movement: its duration in frames and the three bones' tracks, the body
// lifted by lift at mid-way and the arm swung by swing radians.
std::string Movement(const char* name, int duration, bool loop, float lift, float swing) {
  const int mid = duration / 2;
  const int last = duration - 1;
  return "{\"name\": \"" + std::string(name) + "\", \"dr\": " + std::to_string(duration) +
         ", \"lp\": " + (loop ? "true" : "false") + ", \"to\": 0, \"drTW\": " + std::to_string(duration) +
         ", \"twE\": 0, \"sc\": 1, \"mov_bone_data\": [" +
         Track("body", {{0, 0, 24, 0}, {mid, 0, 24 + lift, 0}, {last, 0, 24, 0}}) + ", " +
         Track("head", {{0, 0, 58, 0}, {mid, 0, 58 + lift, 0}, {last, 0, 58, 0}}) + ", " +
         Track("arm", {{0, 2, 30, 0}, {mid, 4, 30 + lift, -swing}, {last, 2, 30, 0}}) + "]}";
}

std::string KnightExport() {
  std::string text = "{\n\"armature_data\": [{\"name\": \"knight\", \"version\": 1.2, \"bone_data\": [";
  const char* const bones[] = {"body", "head", "arm"};
  for (int b = 0; b < 3; ++b) {
    text += std::string(b ? ", " : "") + "{\"name\": \"" + bones[b] + "\", \"z\": " + std::to_string(b) +
            ", \"display_data\": [{\"name\": \"knight_" + std::to_string(b) + ".png\", \"displayType\": 0" +
            // The arm's bone is the hand: the sword's picture lies right of it.
            (b == 2 ? ", \"skin_data\": [{\"x\": 12, \"y\": 0}]" : "") + "}]}";
  }
  text += "]}],\n\"animation_data\": [{\"name\": \"knight\", \"mov_data\": [" +
          Movement(GetActStr(OBJ_ACTION_IDLE), 20, true, 1.5f, 0.1f) + ", " +
          Movement(GetActStr(OBJ_ACTION_RUN), 10, true, 4.0f, 0.3f) + ", " +
          Movement(GetActStr(OBJ_ACTION_HIT), 8, false, 0.0f, 1.2f) + "]}],\n";
  return text + "\"config_file_path\": [\"knight.png\"]\n}\n";
}

void WriteFigures(CSampleWriter& out) {
  std::vector<std::pair<int, std::string>> attacks, sheets;
  int sheet = 1;
  for (size_t f = 0; f < std::size(kFrameFigures); ++f) {
    const int id = kFrameFigures[f];
    const std::string file = "figure_" + std::to_string(id) + ".atk";
    attacks.emplace_back(id, file);
    std::vector<SAction> actions;
    for (OBJ_ACTION_TYPE_ENUM action : kFigureActions) {
      const std::string base = "figure_" + std::to_string(id) + "_" + GetActStr(action);
      actions.push_back({action, sheet, {}});
      if (action == OBJ_ACTION_HIT) actions.back().m_Events.push_back(kSlash);
      sheets.emplace_back(sheet++, base + ".plist");
      const SColour body = kFigureColours[f];
      WriteSheet(out, kAttackFolder, base, kFigureFrames, kFigureWidth, kFigureHeight, "%s_%04d.png",
                 [body, action](int i, int x, int y) { return PaintFigure(body, action, i, x, y); });
    }
    out.Write(kAttackFolder + file, AttackFile(-1, kFigureWidth, kFigureHeight, actions, {}, FigureScale(id)));
  }

  // The knight: its export in the sheet index, the hit's slash as on the
  // frame figures, and the golden variant with the sword's light.
  const int knightExport = sheet++;
  sheets.emplace_back(knightExport, kArmatureExport);
  out.Write(std::string(kAttackFolder) + kArmatureExport, KnightExport());
  WriteSheet(out, kAttackFolder, "knight", 3, kPieceWidth, kPieceHeight, "%s_%d.png",
             [](int i, int x, int y) { return PaintKnight(false, i, x, y); });
  out.WritePicture(std::string(kAttackFolder) + "knight_gold.png", 3 * kPieceWidth, kPieceHeight,
                   SheetPixels(3, kPieceWidth, kPieceHeight,
                               [](int i, int x, int y) { return PaintKnight(true, i, x, y); }));
  const std::string knight = "figure_" + std::to_string(kArmatureFigure) + ".atk";
  attacks.emplace_back(kArmatureFigure, knight);
  out.Write(kAttackFolder + knight,
            AttackFile(knightExport, 60, 80, {{OBJ_ACTION_HIT, 0, {kSlash}}},
                       {{kArmatureEquip, "knight_gold.png", "arm", "sword_light.plist"}}));
  // The light: a pale gold shimmer that runs along the blade in four frames,
  // drawn over the sword's piece (same size, the blade in the same rows).
  WriteSheet(out, kParticleFolder, "sword_light", 4, kPieceWidth, kPieceHeight, "%s_%d.png",
             [](int i, int x, int y) {
               const int dx = x - (16 + 6 * i);
               const int dy = y - 23;
               const int alpha = 230 - dx * dx * 3 - dy * dy * 12;
               return alpha > 0 ? SColour{255, 230, 140, static_cast<uint8_t>(alpha)} : SColour{0, 0, 0, 0};
             });

  out.Write(std::string(kAttackFolder) + "AttackIndex.hash", IndexFile(attacks));
  out.Write(std::string(kAttackFolder) + "PlistIndex.hash", IndexFile(sheets));
}

// The shadow under every figure: a soft dark ellipse, 40 × 10.
void WriteShadow(CSampleWriter& out) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 40; ++x) {
      const float dx = (x - 19.5f) / 20, dy = (y - 4.5f) / 5;
      const float d = dx * dx + dy * dy;
      rgba.insert(rgba.end(), {0, 0, 0, static_cast<uint8_t>(d >= 1 ? 0 : 120 * (1 - d * d))});
    }
  out.WritePicture(kShadowPicture, 40, 10, rgba);
}

}  // namespace

void WriteSampleFigures(CSampleWriter& out) {
  WriteFigures(out);
  WriteShadow(out);
}
