// Tile maps from downloaded packages as the map scene builds them: the map's
// object groups and objects (layer kinds, the walking rectangle, effects,
// tile pictures, corpses, figures) from whatever the map file says. The scene
// table names "fuzz.tmx"; maps may use "tiles.png" beside it.
#include "../FuzzFrame.h"

#include "audio/AudioEngine.h"
#include "game/scene/CSmScene.h"
#include "gx/platform/linux/GxGLSurface.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxDirector.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

// A 2 × 2 PNG.
const unsigned char kTiles[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72,
    0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xdf, 0xc0, 0xf0, 0x1f, 0x84, 0x19, 0x60, 0x0c, 0x00, 0x5a, 0xca, 0x09, 0xf9, 0xef, 0xae,
    0x6a, 0xa1, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

std::string g_Bundle;
std::string g_SceneFolder;
CSmScene* g_pScene = nullptr;

void WriteFile(const std::string& path, const void* data, size_t size) {
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
}

// At exit: the audio engine ends before the statics go; the scratch bundle goes.
void AtExit() {
  gxaudio::AudioEngine::end();
  std::error_code error;
  std::filesystem::remove_all(g_Bundle, error);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("LP_NUM_THREADS", "0", 0);  // llvmpipe draws in this thread
  setenv("ALSOFT_DRIVERS", "null", 0);
  if (!gx::GxGLSurface::open({32, 32, false, "fuzz"})) std::abort();
  g_Bundle = "/tmp/orlyx-fuzz-" + std::to_string(getpid()) + "-scene/";
  g_SceneFolder = g_Bundle + "Images/god_res/Scene/";
  std::filesystem::create_directories(g_SceneFolder);
  const std::string table =
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>1</key><string>fuzz.tmx</string></dict></plist>";
  WriteFile(g_SceneFolder + "scene_cfg.xml", table.data(), table.size());
  WriteFile(g_SceneFolder + "tiles.png", kTiles, sizeof kTiles);
  gx::gxSetBundleFolder(g_Bundle);
  g_pScene = new CSmScene();
  // The map's music starts the audio engine.
  gxaudio::AudioEngine::sharedEngine();
  std::atexit(&AtExit);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  WriteFile(g_SceneFolder + "fuzz.tmx", data, size);
  g_pScene->EnterMap(SCENE_ID(1, 0), 0, 0);
  g_pScene->ResetScene();
  return 0;
}
