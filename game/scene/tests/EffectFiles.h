/*
 * Writes small sprite sheets, particle files and effect files into a temporary bundle, so that the
 * real loaders can be run without shipped resources. Sheets and effects are tied together by
 * numbers: the sheet index gives a plist its id, a part of an effect names that id, and the effect
 * index names the effect's file. Files already there under the same name are meant to be replaced,
 * so a caller chooses folder and base name with care. The functions are inline because several
 * tests and benchmarks may include them.
 */
#pragma once

#include "game/data/EffectFile.h"
#include "game/data/tests/ResourceFileBytes.h"
#include "gx/testing/ImageFixtures.h"
#include "gx/testing/ParticleFixture.h"
#include "gx/testing/TempFolder.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Effect resources written into a bundle folder for tests and benchmarks.

// A sprite sheet "<folder><base>.plist" with its image "<base>.png": count
// frames of 16 × 16 points, named by the pattern (with the base name and the
// frame number, from first on), coloured in turn from the list.
inline void WriteSheet(const TempFolder& bundle, const std::string& folder, const std::string& base, int first,
                       int count, const char* pattern = "%s_%d.png",
                       const std::vector<std::vector<unsigned char>>& colours = {{255, 0, 0, 255}}) {
  const unsigned width = 16u * static_cast<unsigned>(count);
  gx::test::Bytes rgba;
  for (unsigned y = 0; y < 16; ++y)
    for (unsigned x = 0; x < width; ++x) {
      // A column's frame is x / 16, and the colours repeat: with two colours, column 50 lies in
      // frame 3 and gets colour 3 % 2 = 1.
      const auto& c = colours[(x / 16) % colours.size()];
      rgba.insert(rgba.end(), c.begin(), c.end());
    }
  const gx::test::Bytes png = gx::test::pngFile(width, 16, rgba);
  bundle.write(folder + base + ".png", std::string(png.begin(), png.end()));
  std::string text = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
  char name[300];
  for (int i = 0; i < count; ++i) {
    // The name is cut at 299 characters, so a longer one would no longer match the name a test
    // asks for.
    std::snprintf(name, sizeof name, pattern, base.c_str(), first + i);
    // Frames lie side by side without gaps, so frame 2 starts at x 32. Offset zero and a source
    // size equal to the frame mean that nothing was trimmed.
    text += std::string("<key>") + name + "</key><dict><key>frame</key><string>{{" + std::to_string(16 * i) +
            ",0},{16,16}}</string><key>offset</key><string>{0,0}</string><key>sourceSize</key>"
            "<string>{16,16}</string><key>rotated</key><false/></dict>";
  }
  text += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>";
  bundle.write(folder + base + ".plist", text);
}

// A particle file of endless (duration -1) or timed emission with its 4 × 4
// white image: white sparks drawn additively, sprayed upwards at 40 points a
// second.
inline void WriteParticles(const TempFolder& bundle, const std::string& path, const std::string& duration = "-1") {
  const gx::test::Bytes png = gx::test::pngFile(4, 4, gx::test::Bytes(4 * 4 * 4, 255));
  // Keeps everything up to the last slash: "a/b/fire.plist" gives "a/b/". Without a slash, npos +
  // 1 wraps to 0 and the folder is empty.
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  // The image has the same name whatever the particle file is called, so a sheet with the base
  // name "spark" needs another folder.
  bundle.write(folder + "spark.png", std::string(png.begin(), png.end()));
  // The numbers balance: 40 sparks a second living 0.5 seconds make 20 at a time, which is just
  // the maximum.
  bundle.write(path, gx::test::particlePlist({{"maxParticles", "20"},
                                              {"duration", duration},
                                              {"particleLifespan", "0.5"},
                                              {"emissionRate", "40"},
                                              {"startParticleSize", "4"},
                                              {"finishParticleSize", "4"},
                                              {"angle", "90"},
                                              {"angleVariance", "30"},
                                              {"speed", "40"},
                                              {"blendFuncSource", "770"},
                                              {"blendFuncDestination", "1"},
                                              {"startColorAlpha", "1"},
                                              {"startColorRed", "1"},
                                              {"startColorGreen", "1"},
                                              {"startColorBlue", "1"},
                                              {"finishColorAlpha", "1"},
                                              {"finishColorRed", "1"},
                                              {"finishColorGreen", "1"},
                                              {"finishColorBlue", "1"},
                                              {"textureFileName", "spark.png"}}));
}

// The effect folder's two indexes and one version-6 file per effect.
inline void WriteEffects(const TempFolder& bundle, const std::map<int, std::string>& sheets,
                         const std::map<int, std::vector<SEffectPlistCtrl>>& effects) {
  const std::string folder = "Images/god_res/new_Effect/";
  std::string records;
  // The map is walked in rising id order and holds each id once, so the index has no duplicates
  // and is the same on every run.
  for (const auto& [id, name] : sheets) records += IndexRecord(id, name);
  bundle.write(folder + "PlistIndex.hash", IndexFile(static_cast<int32_t>(sheets.size()), records));
  // The buffer is used again for the effects. Without clearing it, the effect index would begin
  // with sheet records while its count covers the effects alone.
  records.clear();
  for (const auto& [id, parts] : effects) {
    const std::string file = std::to_string(id) + ".eff";
    records += IndexRecord(id, file);
    // The version comes first, then the number of parts. An effect without parts is a valid file
    // of just these two values.
    std::string bytes = Int32Bytes(6) + Int32Bytes(static_cast<int32_t>(parts.size()));
    // Each part is thirteen values with nothing between them, so their order and types are the
    // format itself: a field moved or left out here shifts everything the loader reads after it.
    for (const SEffectPlistCtrl& p : parts)
      bytes += Int32Bytes(p.m_nPlistID) + FloatBytes(p.m_fStartDelay) + FloatBytes(p.m_fLifeTime) +
               Int32Bytes(p.m_nX) + Int32Bytes(p.m_nY) + Int32Bytes(p.m_nSpeedX) + Int32Bytes(p.m_nSpeedY) +
               Int32Bytes(p.m_nAccelerationX) + Int32Bytes(p.m_nAccelerationY) + FloatBytes(p.m_fFadeInTime) +
               FloatBytes(p.m_fFadeOutTime) + FloatBytes(p.m_fScale) + Int32Bytes(p.m_nAdditive);
    bundle.write(folder + file, bytes);
  }
  bundle.write(folder + "EffectIndex.hash", IndexFile(static_cast<int32_t>(effects.size()), records));
}
