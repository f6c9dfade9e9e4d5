/*
 * Draws the sample effects in code and writes them in two forms. The effect store holds picture
 * sheets, a particle file and the effect files built from them; the named frame effects are sheets
 * alone. In the store a lookup takes two steps: EffectIndex.hash leads from an effect's id to its
 * file, and each part in that file carries a sheet number, which PlistIndex.hash leads to a plist.
 * The sheets' pictures come from small functions passed to WriteSheet with a frame count and a
 * size; each returns the colour for one frame number and one pixel.
 */
#include "tools/sample/tree/SampleEffects.h"

#include "tools/sample/tree/SampleSheets.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace sample;

namespace {

// ---- The effect store ----

constexpr int kSlashSheet = 1, kGlowSheet = 2, kSparkSheet = 3, kBoltSheet = 4, kBannerSheet = 5,
              kPoisonSheet = 6, kRingSheet = 7;

// One part of an effect file (version 6).
struct SPart {
  // One of the sheet numbers above. It needs an entry in PlistIndex.hash, the only place that ties
  // the number to a file.
  int32_t m_nSheet;
  // A life of -1 loops. The spark parts all give 0 here, while spark.plist carries a duration of
  // its own.
  float m_fDelay, m_fLife;
  int32_t m_nX, m_nY, m_nSpeedX, m_nSpeedY;
  float m_fFadeIn, m_fFadeOut, m_fScale;
  // 1 adds the part's light to what is behind it, 0 draws it plainly.
  int32_t m_nAdditive;
};

// Writes the version, the number of parts, then thirteen values for each part. The order of the
// calls is the file format: position and speed are followed by two zeros that SPart has no fields
// for, so the struct can't be copied out as it stands. A file with two parts holds 2 + 2 × 13 = 28
// values. An empty list gives just the version and a count of zero.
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
  // Emission at 100 a second for 0.4 seconds makes 40 points, just what maxParticles allows. They
  // live 0.6 seconds give or take 0.2, so the last can be gone 1.2 seconds after the start. The
  // destination factor 1 keeps the picture behind at full strength, which makes the drawing
  // additive.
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
  // Numbers go out as string elements too. Keys and values are pasted in unescaped, so they must
  // not contain an ampersand or a less-than sign.
  for (const auto& [key, value] : keys)
    text += "\t<key>" + std::string(key) + "</key>\n\t<string>" + value + "</string>\n";
  return text + "</dict>\n</plist>\n";
}

void WriteEffectStore(CSampleWriter& out) {
  const std::string folder = kEffectStoreFolder;
  // A slash: a bright arc that widens over four frames.
  WriteSheet(out, folder, "slash", 4, 48, 48, "%s_%d.png", [](int i, int x, int y) {
    // The arc is what a lower, slightly smaller disc leaves of the outer one. In the middle column
    // the outer edge starts at row 18 - 3i and the inner at 26 - 3i, so the arc stays 8 pixels
    // thick there while the radius grows from 12 to 21.
    const bool outer = InEllipse(x, y, 24, 30, 12 + 3 * i, 12 + 3 * i);
    const bool inner = InEllipse(x, y, 24, 36, 10 + 3 * i, 10 + 3 * i);
    return outer && !inner ? SColour{255, 240, 200, 255} : SColour{0, 0, 0, 0};
  });
  // A glow: a soft disc that swells and dims.
  WriteSheet(out, folder, "glow", 4, 32, 32, "%s_%d.png", [](int i, int x, int y) {
    // Radius 8, 10, 12, 14 and alpha 240, 200, 160, 120 over the four frames. The largest disc
    // still clears the edge of the 32-pixel frame; a fifth would reach it.
    return InEllipse(x, y, 16, 16, 8 + 2 * i, 8 + 2 * i) ? SColour{120, 200, 255, static_cast<uint8_t>(240 - 40 * i)}
                                                        : SColour{0, 0, 0, 0};
  });
  // A bolt: a violet core in a paler ring, the ring pulsing.
  WriteSheet(out, folder, "bolt", 4, 32, 32, "%s_%d.png", [](int i, int x, int y) {
    // The core is tested first because the ring's ellipse is a full disc that covers it as well.
    // The ring's radius alternates between 10 and 13, so the last frame runs into the first
    // without a jump when the sheet loops.
    if (InEllipse(x, y, 16, 16, 7, 7)) return SColour{200, 40, 230, 255};
    const int ring = 10 + (i % 2) * 3;
    return InEllipse(x, y, 16, 16, ring, ring) ? SColour{230, 150, 250, 200} : SColour{0, 0, 0, 0};
  });
  // A banner: a wide red band with golden rims whose light stripe runs
  // from left to right.
  WriteSheet(out, folder, "banner", 4, 256, 48, "%s_%d.png", [](int i, int x, int y) {
    if (y < 4 || y >= 44) return SColour{240, 190, 60, 255};
    // The stripe is two 16-pixel columns wide and moves 64 pixels a frame: x 16 to 47 in frame 0,
    // 208 to 239 in frame 3.
    const bool stripe = x / 16 == i * 4 + 1 || x / 16 == i * 4 + 2;
    return stripe ? SColour{230, 90, 70, 255} : SColour{180, 30, 30, 235};
  });
  // Poison: green bubbles that rise over four frames, the last bursting.
  WriteSheet(out, folder, "poison", 4, 32, 32, "%s_%d.png", [](int i, int x, int y) {
    // The large bubble climbs from row 26 to row 11 while its radius grows from 4 to 7; the small
    // one keeps radius 3 and climbs a pixel less per frame. The burst is just the lower alpha of
    // the last frame.
    const bool bubble = InEllipse(x, y, 10, 26 - 5 * i, 4 + i, 4 + i) || InEllipse(x, y, 22, 22 - 4 * i, 3, 3);
    return bubble ? SColour{90, 220, 60, static_cast<uint8_t>(i == 3 ? 120 : 230)} : SColour{0, 0, 0, 0};
  });
  // A ring: a thick bright gold band that swells, with a white inner edge.
  WriteSheet(out, folder, "ring", 6, 64, 64, "%s_%d.png", [](int i, int x, int y) {
    // The radius runs from 22 to 32, and 32 fills the 64-pixel frame, so a seventh frame would be
    // cut off at the edges. The band is 7 pixels thick, the inner 2 white and the outer 5 gold: in
    // frame 0 it is clear up to 15, white up to 17 and gold up to 22.
    const int outer = 22 + 2 * i;
    if (!InEllipse(x, y, 32, 32, outer, outer) || InEllipse(x, y, 32, 32, outer - 7, outer - 7))
      return SColour{0, 0, 0, 0};
    return InEllipse(x, y, 32, 32, outer - 5, outer - 5) ? SColour{255, 255, 230, 255} : SColour{255, 200, 40, 255};
  });
  // Four bytes a pixel, row by row, starting fully transparent. The disc is set to opaque white so
  // that the start and finish colours in spark.plist alone decide the tint.
  std::vector<uint8_t> spark(8 * 8 * 4, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (InEllipse(x, y, 4, 4, 3, 3))
        for (int c = 0; c < 4; ++c) spark[(y * 8 + x) * 4 + c] = 255;
  out.WritePicture(folder + "spark.png", 8, 8, spark);
  out.Write(folder + "spark.plist", SparkParticles());
  // Spark stands among the sheets although its plist describes particles, so effect parts refer to
  // both kinds by number. A new sheet needs its constant, its plist and a line here.
  out.Write(folder + "PlistIndex.hash",
            IndexFile({{kSlashSheet, "slash.plist"},
                                                   {kGlowSheet, "glow.plist"},
                                                   {kSparkSheet, "spark.plist"},
                                                   {kBoltSheet, "bolt.plist"},
                                                   {kBannerSheet, "banner.plist"},
                                                   {kPoisonSheet, "poison.plist"},
                                                   {kRingSheet, "ring.plist"}}));

  // Values follow SPart's order: sheet, delay, life, x, y, speed x, speed y, fade-in, fade-out,
  // scale, additive. The slash thus lives 0.4 seconds with a fade-out of 0.1, and the sparks start
  // 0.1 seconds after it.
  out.Write(folder + "slash.eff", EffectFile({{kSlashSheet, 0, 0.4f, 0, 0, 0, 0, 0, 0.1f, 1.0f, 1},
                                               {kSparkSheet, 0.1f, 0, 0, 0, 0, 0, 0, 0, 1.0f, 1}}));
  // The sparks' delay of 0.2 equals the glow's fade-in, so they start as the glow reaches full
  // strength. The index gives this file to three ids, so a change here shows in all of them.
  out.Write(folder + "glow.eff", EffectFile({{kGlowSheet, 0, 1.0f, 0, 0, 0, 40, 0.2f, 0.3f, 1.5f, 1},
                                              {kSparkSheet, 0.2f, 0, 0, 10, 0, 0, 0, 0, 0.8f, 1}}));
  // The bolt loops (life -1) until its flight ends.
  out.Write(folder + "bolt.eff", EffectFile({{kBoltSheet, 0, -1.0f, 0, 0, 0, 0, 0, 0, 1.0f, 0}}));
  // The start banner: a second and a half over the middle of the screen.
  out.Write(folder + "banner.eff", EffectFile({{kBannerSheet, 0, 1.5f, 0, 0, 0, 0, 0.2f, 0.3f, 2.0f, 0}}));
  out.Write(folder + "poison.eff", EffectFile({{kPoisonSheet, 0, -1.0f, 0, 20, 0, 0, 0, 0, 1.5f, 0}}));
  // Looping (life -1): a small glow at the loading bar's end, and a large
  // slow glow with sparks over the logo.
  out.Write(folder + "marker.eff", EffectFile({{kGlowSheet, 0, -1.0f, 0, 0, 0, 0, 0, 0, 0.8f, 1}}));
  out.Write(folder + "logo_shine.eff", EffectFile({{kGlowSheet, 0, -1.0f, 0, 0, 0, 0, 0.3f, 0, 3.0f, 1},
                                                    {kSparkSheet, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f, 1}}));
  // A dress change: a glow that swells over the figure with rising sparks.
  out.Write(folder + "dress_shine.eff", EffectFile({{kGlowSheet, 0, 0.8f, 0, 0, 0, 30, 0.1f, 0.3f, 1.0f, 1},
                                                     {kSparkSheet, 0, 0, 0, 0, 0, 0, 0, 0, 1.2f, 1}}));
  // The role window's quiet looping glows.
  out.Write(folder + "role_circle.eff", EffectFile({{kGlowSheet, 0, -1.0f, 0, 0, 0, 0, 0.3f, 0, 1.6f, 1}}));
  out.Write(folder + "role_money.eff", EffectFile({{kGlowSheet, 0, -1.0f, 0, 0, 0, 0, 0.3f, 0, 0.4f, 1}}));
  out.Write(folder + "role_power.eff", EffectFile({{kGlowSheet, 0, -1.0f, 0, 0, 0, 0, 0.3f, 0, 0.9f, 1}}));
  // The tutorial guide's mark: the swelling ring, looping, drawn plainly
  // (not added) so that it shows on light buttons too.
  out.Write(folder + "guide_ring.eff", EffectFile({{kRingSheet, 0, -1.0f, 0, 0, 0, 0, 0, 0, 1.6f, 0}}));
  out.Write(folder + "role_slot.eff", EffectFile({{kGlowSheet, 0, -1.0f, 0, 0, 0, 0, 0.3f, 0, 0.7f, 1}}));
  // The strengthening's results over the middle of the screen.
  out.Write(folder + "refine_success.eff", EffectFile({{kRingSheet, 0, 1.2f, 0, 0, 0, 0, 0.1f, 0.3f, 4.0f, 0}}));
  out.Write(folder + "refine_failure.eff", EffectFile({{kGlowSheet, 0, 1.0f, 0, 0, 0, 0, 0.1f, 0.3f, 5.0f, 1}}));
  out.Write(folder + "gem_hole.eff", EffectFile({{kGlowSheet, 0, -1.0f, 0, 0, 0, 0, 0.3f, 0, 0.8f, 1}}));
  out.Write(folder + "choose_equip.eff", EffectFile({{kRingSheet, 0, -1.0f, 0, 0, 0, 0, 0, 0, 1.0f, 0}}));
  out.Write(folder + "gem_carved.eff", EffectFile({{kRingSheet, 0, -1.0f, 0, 0, 0, 0, 0, 0, 0.8f, 0}}));
  out.Write(folder + "gem_composed.eff", EffectFile({{kGlowSheet, 0, 0.8f, 0, 0, 0, 0, 0.1f, 0.3f, 1.2f, 1},
                                                      {kSparkSheet, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f, 1}}));
  // The same values as refine_success.eff, but in a file of its own, so either can be changed
  // without the other.
  out.Write(folder + "compose_done.eff", EffectFile({{kRingSheet, 0, 1.2f, 0, 0, 0, 0, 0.1f, 0.3f, 4.0f, 0}}));
  out.Write(folder + "smelt_gain.eff", EffectFile({{kGlowSheet, 0, -1.0f, 0, 0, 0, 0, 0.3f, 0, 0.9f, 1}}));
  // A halo at the shortcut's top edge, above its picture.
  out.Write(folder + "pay_grid.eff", EffectFile({{kGlowSheet, 0, -1.0f, 0, 0, 0, 0, 0.3f, 0, 2.0f, 1}}));
  out.Write(folder + "home_slot.eff", EffectFile({{kGlowSheet, 0, -1.0f, 0, 0, 0, 0, 0.3f, 0, 1.2f, 1}}));
  out.Write(folder + "home_plant.eff", EffectFile({{kRingSheet, 0, 0.8f, 0, 0, 0, 0, 0, 0.2f, 1.4f, 0},
                                                    {kSparkSheet, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f, 1}}));
  // A summoned soul: a ring bursting out of its picture, brighter for a crystal.
  out.Write(folder + "soul_summon.eff", EffectFile({{kRingSheet, 0, 1.0f, 0, 0, 0, 0, 0, 0.3f, 1.2f, 1}}));
  // The first part repeats soul_summon.eff; the sparks are what sets the crystal apart. Change the
  // ring in both to keep them alike.
  out.Write(folder + "crystal_summon.eff", EffectFile({{kRingSheet, 0, 1.0f, 0, 0, 0, 0, 0, 0.3f, 1.2f, 1},
                                                        {kSparkSheet, 0, 0, 0, 0, 0, 0, 0, 0, 0.8f, 1}}));
  // Several ids may share a file: glow.eff and pay_grid.eff serve three each, home_slot.eff two,
  // and soul_summon.eff all four soul entries. Giving one of them its own look means writing a new
  // file and changing its line here.
  out.Write(folder + "EffectIndex.hash", IndexFile({{kSlashEffect, "slash.eff"},
                                                    {kGlowEffect, "glow.eff"},
                                                    {kBoltEffect, "bolt.eff"},
                                                    {kStartBannerEffect, "banner.eff"},
                                                    {kTransferEffect, "glow.eff"},
                                                    {kPoisonEffect, "poison.eff"},
                                                    {kLoadingEndMarkerEffect, "marker.eff"},
                                                    {kLoadingLogoEffect, "logo_shine.eff"},
                                                    {kDressEffect, "dress_shine.eff"},
                                                    {kRoleCircleEffect, "role_circle.eff"},
                                                    {kRoleMoneyEffect, "role_money.eff"},
                                                    {kRoleFightPowerEffect, "role_power.eff"},
                                                    {kRoleSlotEffect, "role_slot.eff"},
                                                    {kGuideMarkEffect, "guide_ring.eff"},
                                                    {kRefineSuccessEffect, "refine_success.eff"},
                                                    {kRefineFailureEffect, "refine_failure.eff"},
                                                    {kGemHoleEffect, "gem_hole.eff"},
                                                    {kChooseEquipEffect, "choose_equip.eff"},
                                                    {kGemCarvedEffect, "gem_carved.eff"},
                                                    {kGemComposedEffect, "gem_composed.eff"},
                                                    {kComposeDoneEffect, "compose_done.eff"},
                                                    {kSmeltGainEffect, "smelt_gain.eff"},
                                                    {kPayGridEffect, "pay_grid.eff"},
                                                    {kSettlementEffect, "glow.eff"},
                                                    {kCardStartEffect, "pay_grid.eff"},
                                                    {kHintEffect, "pay_grid.eff"},
                                                    {kWonCardEffect, "home_slot.eff"},
                                                    {kHomeSlotEffect, "home_slot.eff"},
                                                    {kHomePlantEffect, "home_plant.eff"},
                                                    {kSoulSummonEffects[0], "soul_summon.eff"},
                                                    {kSoulSummonEffects[1], "soul_summon.eff"},
                                                    {kSoulSummonEffects[2], "soul_summon.eff"},
                                                    {kSoulSummonEffects[3], "soul_summon.eff"},
                                                    {kCrystalSummonEffect, "crystal_summon.eff"}}));
}

// ---- Named frame effects ----

void EffectsWriteFrameEffects(CSampleWriter& out) {
  // Level-up: golden rings rising from the feet.
  WriteSheet(out, kFrameEffectFolder, kFrameEffects[0], 6, 64, 64, "%s_%04d.png", [](int i, int x, int y) {
    // The ring's centre climbs from row 56 to row 16 in steps of 8. With a half height of 8 it
    // starts at the frame's bottom edge and ends below the top one, so it isn't cut off.
    const int cy = 56 - 8 * i;
    const bool ring = InEllipse(x, y, 32, cy, 24, 8) && !InEllipse(x, y, 32, cy, 20, 5);
    return ring ? SColour{250, 210, 60, 255} : SColour{0, 0, 0, 0};
  });
  // An arrow pointing right, its fletching flickering.
  WriteSheet(out, kFrameEffectFolder, kFrameEffects[1], 2, 32, 8, "%s_%04d.png", [](int i, int x, int y) {
    // The tip narrows by one row on each side per column: rows 0 to 7 at x 26, then 1 to 6, 2 to
    // 5, and 3 to 4 at x 29. Further right nothing matches.
    if (x >= 26 && y >= x - 26 && y <= 7 - (x - 26)) return SColour{200, 200, 210, 255};
    if (x < 26 && y >= 3 && y <= 4) return SColour{150, 100, 50, 255};
    // The shaft was tested above and keeps rows 3 and 4, so the feathers fill the other rows: 0, 2
    // and 6 in frame 0, then 1, 5 and 7 in frame 1.
    if (x < 6 && (y + i) % 2 == 0) return SColour{240, 240, 240, 255};
    return SColour{0, 0, 0, 0};
  });
  // The waiting box's spinner: a ring of eight dots, the bright one going round.
  WriteSheet(out, kFrameEffectFolder, kFrameEffects[2], 8, 48, 48, "%s_%04d.png", [](int i, int x, int y) {
    // Centres clockwise from the top, about 18 pixels from the middle. Neighbours lie further
    // apart than two radii of 5, so a pixel belongs to one dot at most and the first hit decides.
    static constexpr int kDots[8][2] = {{24, 6}, {37, 11}, {42, 24}, {37, 37}, {24, 42}, {11, 37}, {6, 24}, {11, 11}};
    for (int d = 0; d < 8; ++d) {
      if (!InEllipse(x, y, kDots[d][0], kDots[d][1], 5, 5)) continue;
      // Adding 8 keeps the remainder from going negative when the dot's number is above the
      // frame's. In frame 2, dot 2 gives 0 and alpha 255, dot 1 gives 200, dot 0 gives 145, and
      // dot 7 gives (2 - 7 + 8) % 8 = 3 and alpha 90. The rest stay at 60.
      const int behind = (i - d + 8) % 8;  // the lit dot, then fading trail
      return SColour{250, 220, 120, static_cast<uint8_t>(behind < 4 ? 255 - 55 * behind : 60)};
    }
    return SColour{0, 0, 0, 0};
  });
  // The strengthen flash: a gold star of rays that grows and fades.
  WriteSheet(out, kFrameEffectFolder, kFrameEffects[3], 6, 96, 96, "%s_%04d.png", [](int i, int x, int y) {
    const int dx = x - 48;
    const int dy = y - 48;
    const int reach = 16 + 6 * i;
    // Eight rays, one pixel wide, along the axes and diagonals. Comparing squared distances ends
    // the diagonals as far out as the straight rays: with reach 16, (11, 11) gives 242 and is in,
    // (12, 12) gives 288 and is out of 256.
    const bool ray = (dx == 0 || dy == 0 || dx == dy || dx == -dy) && dx * dx + dy * dy <= reach * reach;
    const bool core = InEllipse(x, y, 48, 48, 8 + i, 8 + i);
    return ray || core ? SColour{255, 230, 120, static_cast<uint8_t>(255 - 35 * i)} : SColour{0, 0, 0, 0};
  });
  // The souls: a core of their colour in a ring whose glow swells and ebbs.
  const SColour soulColours[] = {{230, 70, 40, 255}, {60, 150, 230, 255}};
  // The index picks both the effect's name and its colour, so a soul added to kSoulEffects needs a
  // colour in soulColours as well.
  for (size_t s = 0; s < std::size(kSoulEffects); ++s) {
    WriteSheet(out, kFrameEffectFolder, kSoulEffects[s], 4, 56, 56, "%s_%04d.png",
               [colour = soulColours[s]](int i, int x, int y) {
                 if (InEllipse(x, y, 28, 28, 14, 14)) return colour;
                 // Radius 20, 22, 24, 22: the last frame is already on the way back, so the loop
                 // closes smoothly at 20. The ring is 3 pixels thick, with a clear gap between it
                 // and the core of radius 14.
                 const int glow = 20 + 2 * (i < 2 ? i : 4 - i);
                 if (InEllipse(x, y, 28, 28, glow, glow) && !InEllipse(x, y, 28, 28, glow - 3, glow - 3)) {
                   return SColour{250, 220, 120, 255};
                 }
                 return SColour{0, 0, 0, 0};
               });
  }
}

}  // namespace

void WriteSampleEffects(CSampleWriter& out) {
  WriteEffectStore(out);
  EffectsWriteFrameEffects(out);
}
