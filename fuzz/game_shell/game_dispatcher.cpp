// Game-server messages as the main game layer dispatches them: the first two
// bytes are the message id (little-endian), the rest the payload. The layer
// reads each record, applies it to its records, the game state and the scene
// (a room entered preloads and builds the scene table's map), and hands the
// rest to its systems; united packets come back through the dispatcher. Each
// input starts on a freshly built field (map 1, a person layer over the whole
// map with a friendly NPC of refresh id 12 and a searching monster of refresh
// id 13), so the scene's figures come and go as the messages say; monster 2001
// of the monster table is the one the server may announce.
#include "../FuzzBundle.h"
#include "../FuzzFonts.h"
#include "../FuzzFrame.h"

#include "audio/AudioEngine.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/scene/CSmScene.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/GameLayerUi.h"
#include "gx/platform/linux/GxGLSurface.h"
#include "gx/testing/ImageFixtures.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void WriteFile(const std::string& path, const std::string& bytes) {
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
}

CGameLayerUi g_Screens;  // no dialogs
CSmGameLayer* g_pGame = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  if (!gx::GxGLSurface::open({32, 32, false, "fuzz"})) std::abort();
  const std::string bundle = MakeFuzzBundle("dispatcher");
  const std::string scenes = bundle + "Images/god_res/Scene/";
  std::filesystem::create_directories(scenes);
  // The client's files read a ".png" request from the ".pvr" file.
  const gx::test::Bytes tile = gx::test::pvrFile(0x12, 2, 2, gx::test::Bytes(2 * 2 * 4, 200), 0xFF000000u);
  WriteFile(scenes + "tile.pvr", std::string(tile.begin(), tile.end()));
  WriteFile(scenes + "scene_cfg.xml",
            "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>1</key><string>field.tmx</string>"
            "<key>2</key><string>none.tmx</string></dict></plist>");
  WriteFile(scenes + "field.tmx",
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
  std::filesystem::create_directories(tables);
  WriteFile(tables + "MonsterAttr.tx_", "2001\t1001\tbandit\t\t\t3\t0\t0\t101\t102\t-1\t0\t3\t1\t0\t1\r\n");
  GetMonsterAttrTable().LoadTableFile((std::string(kDataTableFolder) + "MonsterAttr.txt").c_str());
  g_pGame = new CSmGameLayer();
  g_pGame->SetUi(&g_Screens);
  gxaudio::AudioEngine::sharedEngine();
  SetUpFontsOutsideTheLeakCheck();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size - 2 > 0xFFFFFF - NFX30::MPACK_HEADER_SIZE) return 0;
  const FuzzFrame frame;
  g_pGame->GetScene()->EnterMap(SCENE_ID(1, 0), 0, 0);
  const uint16_t id = static_cast<uint16_t>(data[0] | data[1] << 8);
  std::vector<uint8_t> message(NFX30::MPACK_HEADER_SIZE + size - 2);
  auto* header = reinterpret_cast<NFX30::MPackHeader*>(message.data());
  header->Set(static_cast<uint32_t>(message.size()), 0, id, 0, 0);
  std::copy(data + 2, data + size, header->GetMPackData());
  g_pGame->DispatchNetMessage(id, header->GetMPackData(), static_cast<uint32_t>(size - 2), *header);
  for (int i = 0; i < 64 && !g_pGame->UpdateMapLoading(); ++i) {
  }
  return 0;
}
