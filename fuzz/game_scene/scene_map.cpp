// Tile maps from downloaded packages as the map scene builds them: the map's
// object groups and objects (layer kinds, the walking rectangle, effects,
// tile pictures, corpses, figures) from whatever the map file says. The scene
// table names "fuzz.tmx"; maps may use "tiles.png" beside it.
#include "../FuzzBundle.h"
#include "../FuzzFrame.h"
#include "../gx/FuzzTiles.h"

#include "audio/AudioEngine.h"
#include "game/scene/CSmScene.h"
#include "gx/platform/linux/GxGLSurface.h"
#include "gx/scene/GxDirector.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string g_SceneFolder;
CSmScene* g_pScene = nullptr;

void WriteFile(const std::string& path, const void* data, size_t size) {
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("LP_NUM_THREADS", "0", 0);  // llvmpipe draws in this thread
  setenv("ALSOFT_DRIVERS", "null", 0);
  if (!gx::GxGLSurface::open({32, 32, false, "fuzz"})) std::abort();
  g_SceneFolder = MakeFuzzBundle("scene") + "Images/god_res/Scene/";
  std::filesystem::create_directories(g_SceneFolder);
  const std::string table =
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>1</key><string>fuzz.tmx</string></dict></plist>";
  WriteFile(g_SceneFolder + "scene_cfg.xml", table.data(), table.size());
  WriteFile(g_SceneFolder + "tiles.png", kFuzzTilesPng, sizeof kFuzzTilesPng);
  g_pScene = new CSmScene();
  // The map's music starts the audio engine.
  gxaudio::AudioEngine::sharedEngine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  WriteFile(g_SceneFolder + "fuzz.tmx", data, size);
  g_pScene->EnterMap(SCENE_ID(1, 0), 0, 0);
  g_pScene->ResetScene();
  return 0;
}
