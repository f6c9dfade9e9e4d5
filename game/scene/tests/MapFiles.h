#pragma once

#include "gx/testing/ImageFixtures.h"
#include "gx/testing/PackFixture.h"
#include "gx/testing/TempFolder.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Scene tables and tile maps written into a bundle folder for the scene's
// tests and benchmarks.

inline const std::string kMapFolder = "Images/god_res/Scene/";

// "scene_cfg.xml": map ids to tile-map file names.
inline void WriteSceneTable(const TempFolder& bundle, const std::map<int, std::string>& maps) {
  std::string text = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
  for (const auto& [id, file] : maps) text += "<key>" + std::to_string(id) + "</key><string>" + file + "</string>";
  bundle.write(kMapFolder + "scene_cfg.xml", text + "</dict></plist>");
}

// An object of a group: its attributes and its properties.
struct SMapFileObject {
  std::map<std::string, std::string> m_Attributes;
  std::map<std::string, std::string> m_Properties;
};

struct SMapFileGroup {
  std::map<std::string, std::string> m_Properties;
  std::vector<SMapFileObject> m_Objects;
};

inline std::string PropertiesXml(const std::map<std::string, std::string>& properties) {
  if (properties.empty()) return "";
  std::string text = "<properties>";
  for (const auto& [name, value] : properties) text += "<property name=\"" + name + "\" value=\"" + value + "\"/>";
  return text + "</properties>";
}

// A map of width × height tiles of 32 points with two tilesets: "small"
// (gids 1 and 2, tiles of 32) and "large" (gids 3 and 4, tiles of 64, its
// picture "large.png" 128 × 64). One tile layer of gid 1 and 2; then the groups.
inline void WriteTileMap(const TempFolder& bundle, const std::string& file, int width, int height,
                         const std::vector<SMapFileGroup>& groups) {
  const gx::test::Bytes small = gx::test::pngFile(64, 32, gx::test::Bytes(64 * 32 * 4, 200));
  const gx::test::Bytes large = gx::test::pngFile(128, 64, gx::test::Bytes(128 * 64 * 4, 120));
  bundle.write(kMapFolder + "small.png", std::string(small.begin(), small.end()));
  bundle.write(kMapFolder + "large.png", std::string(large.begin(), large.end()));
  std::string cells;
  for (int i = 0; i < width * height; ++i) {
    const uint32_t gid = 1 + i % 2;
    for (int b = 0; b < 4; ++b) cells += static_cast<char>((gid >> (8 * b)) & 0xFF);
  }
  std::string text = "<?xml version=\"1.0\"?>\n<map version=\"1.0\" orientation=\"orthogonal\" width=\"" +
                     std::to_string(width) + "\" height=\"" + std::to_string(height) +
                     "\" tilewidth=\"32\" tileheight=\"32\">"
                     "<tileset firstgid=\"1\" name=\"small\" tilewidth=\"32\" tileheight=\"32\">"
                     "<image source=\"small.png\" width=\"64\" height=\"32\"/></tileset>"
                     "<tileset firstgid=\"3\" name=\"large\" tilewidth=\"64\" tileheight=\"64\">"
                     "<image source=\"large.png\" width=\"128\" height=\"64\"/></tileset>"
                     "<layer name=\"ground\" width=\"" + std::to_string(width) + "\" height=\"" +
                     std::to_string(height) + "\"><data encoding=\"base64\" compression=\"zlib\">" +
                     gx::test::base64Of(gx::test::zlibOf(cells)) + "</data></layer>";
  int index = 0;
  for (const SMapFileGroup& group : groups) {
    text += "<objectgroup name=\"group" + std::to_string(index++) + "\">" + PropertiesXml(group.m_Properties);
    for (const SMapFileObject& object : group.m_Objects) {
      text += "<object";
      for (const auto& [name, value] : object.m_Attributes) text += " " + name + "=\"" + value + "\"";
      text += ">" + PropertiesXml(object.m_Properties) + "</object>";
    }
    text += "</objectgroup>";
  }
  bundle.write(kMapFolder + file, text + "</map>");
}

// Map 1 of the scene table: "town.tmx", 40 × 20 tiles whose player layer
// holds a walking rectangle of 1280 × 640, with its tile picture in the
// ".pvr" form the client reads.
inline void WriteTownMap(const TempFolder& bundle) {
  WriteSceneTable(bundle, {{1, "town.tmx"}});
  WriteTileMap(bundle, "town.tmx", 40, 20,
               {{{{"PlayerLayer", "true"}},
                 {{{{"x", "0"}, {"y", "0"}, {"width", "1280"}, {"height", "640"}}, {{"NpcType", "PlayerRect"}}}}}});
  const gx::test::Bytes pvr = gx::test::pvrFile(0x12, 64, 32, gx::test::Bytes(64 * 32 * 4, 200), 0xFF000000u);
  bundle.write(kMapFolder + "small.pvr", std::string(pvr.begin(), pvr.end()));
}
