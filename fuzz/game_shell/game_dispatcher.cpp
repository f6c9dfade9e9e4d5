// Game-server messages as the main game layer dispatches them: the first two
// bytes are the message id (little-endian), the rest the payload. The layer
// reads each record, applies it to its records, the game state and the scene
// (a room entered preloads and builds the scene table's map), and hands the
// rest to its systems; united packets come back through the dispatcher. Each
// input starts on a freshly built field (map 1, a person layer over the whole
// map), so the scene's figures come and go as the messages say.
#include "../FuzzBundle.h"
#include "../FuzzFonts.h"
#include "../FuzzFrame.h"

#include "audio/AudioEngine.h"
#include "game/scene/CSmScene.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/GameLayerUi.h"
#include "gx/platform/linux/GxGLSurface.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void WriteFile(const std::string& path, const char* text) {
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fputs(text, file);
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
  const std::string scenes = MakeFuzzBundle("dispatcher") + "Images/god_res/Scene/";
  std::filesystem::create_directories(scenes);
  WriteFile(scenes + "scene_cfg.xml",
            "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>1</key><string>field.tmx</string>"
            "<key>2</key><string>none.tmx</string></dict></plist>");
  WriteFile(scenes + "field.tmx",
            "<?xml version=\"1.0\"?><map version=\"1.0\" orientation=\"orthogonal\" width=\"8\" height=\"4\" "
            "tilewidth=\"2\" tileheight=\"2\"><objectgroup name=\"person\"><properties>"
            "<property name=\"PlayerLayer\" value=\"true\"/></properties>"
            "<object x=\"0\" y=\"0\" width=\"1280\" height=\"640\"><properties>"
            "<property name=\"NpcType\" value=\"PlayerRect\"/></properties></object></objectgroup></map>");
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
