// Game-server messages as the main game layer dispatches them: the first two
// bytes are the message id (little-endian), the rest the payload. The layer
// reads each record, applies it to its records, the game state and the scene
// (a room entered preloads and builds the scene table's map), and hands the
// rest to its systems; united packets come back through the dispatcher.
#include "../FuzzBundle.h"
#include "../FuzzFrame.h"

#include "audio/AudioEngine.h"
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

CGameLayerUi g_Screens;  // no dialogs
CSmGameLayer* g_pGame = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  if (!gx::GxGLSurface::open({32, 32, false, "fuzz"})) std::abort();
  const std::string scenes = MakeFuzzBundle("dispatcher") + "Images/god_res/Scene/";
  std::filesystem::create_directories(scenes);
  if (FILE* file = std::fopen((scenes + "scene_cfg.xml").c_str(), "wb")) {
    std::fputs("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>1</key><string>none.tmx</string>"
               "</dict></plist>",
               file);
    std::fclose(file);
  }
  g_pGame = new CSmGameLayer();
  g_pGame->SetUi(&g_Screens);
  gxaudio::AudioEngine::sharedEngine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size - 2 > 0xFFFFFF - NFX30::MPACK_HEADER_SIZE) return 0;
  const FuzzFrame frame;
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
