#pragma once

// What the dispatcher's fuzz targets share: a field in the bundle (map 1, a
// person layer over the whole map with a friendly NPC of refresh id 12 and a
// searching monster of refresh id 13, monster 2001 of the monster table), and
// one input dispatched as the poll would, followed by the map loading it may
// have started.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/data/CMonsterAttrTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/scene/CSmScene.h"
#include "game/shell/CSmGameLayer.h"
#include "gx/testing/ImageFixtures.h"

inline void WriteFuzzFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
}

inline void WriteFieldMap(const std::string& bundle) {
  const std::string scenes = bundle + "Images/god_res/Scene/";
  // The client's files read a ".png" request from the ".pvr" file.
  const gx::test::Bytes tile = gx::test::pvrFile(0x12, 2, 2, gx::test::Bytes(2 * 2 * 4, 200), 0xFF000000u);
  WriteFuzzFile(scenes + "tile.pvr", std::string(tile.begin(), tile.end()));
  WriteFuzzFile(scenes + "scene_cfg.xml",
                "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>1</key><string>field.tmx</string>"
                "<key>2</key><string>none.tmx</string></dict></plist>");
  WriteFuzzFile(scenes + "field.tmx",
                "<?xml version=\"1.0\"?><map version=\"1.0\" orientation=\"orthogonal\" width=\"8\" height=\"4\" "
                "tilewidth=\"2\" tileheight=\"2\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"2\" "
                "tileheight=\"2\"><image source=\"tile.png\" width=\"2\" height=\"2\"/></tileset>"
                "<objectgroup name=\"person\"><properties>"
                "<property name=\"PlayerLayer\" value=\"true\"/></properties>"
                "<object x=\"0\" y=\"0\" width=\"1280\" height=\"640\"><properties>"
                "<property name=\"NpcType\" value=\"PlayerRect\"/></properties></object>"
                "<object gid=\"1\" x=\"200\" y=\"300\"><properties><property name=\"NpcType\" value=\"Npc\"/>"
                "<property name=\"NpcID\" value=\"12\"/><property name=\"name\" value=\"npc\"/></properties></object>"
                "<object gid=\"1\" x=\"600\" y=\"300\"><properties><property name=\"NpcType\" value=\"Monster\"/>"
                "<property name=\"NpcID\" value=\"13\"/><property name=\"Search_Length\" value=\"200\"/>"
                "<property name=\"Search_ChaseLength\" value=\"400\"/></properties></object>"
                "</objectgroup></map>");
  const std::string tables = bundle + kDataTableFolder;
  WriteFuzzFile(tables + "MonsterAttr.tx_", "2001\t1001\tbandit\t\t\t3\t0\t0\t101\t102\t-1\t0\t3\t1\t0\t1\r\n");
  GetMonsterAttrTable().LoadTableFile((std::string(kDataTableFolder) + "MonsterAttr.txt").c_str());
}

// False for an input too short or too long to be a message.
inline bool IsFuzzMessage(size_t size) { return size >= 2 && size - 2 <= 0xFFFFFF - NFX30::MPACK_HEADER_SIZE; }

// The first two bytes are the id (little-endian), the rest the payload.
inline void DispatchFuzzMessage(CSmGameLayer* game, const uint8_t* data, size_t size) {
  const uint16_t id = static_cast<uint16_t>(data[0] | data[1] << 8);
  std::vector<uint8_t> message(NFX30::MPACK_HEADER_SIZE + size - 2);
  auto* header = reinterpret_cast<NFX30::MPackHeader*>(message.data());
  header->Set(static_cast<uint32_t>(message.size()), 0, id, 0, 0);
  std::copy(data + 2, data + size, header->GetMPackData());
  game->DispatchNetMessage(id, header->GetMPackData(), static_cast<uint32_t>(size - 2), *header);
  for (int i = 0; i < 64 && !game->UpdateMapLoading(); ++i) {
  }
}
