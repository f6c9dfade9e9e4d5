#pragma once

// The map editor's own example maps and renderer (Debian's tiled package,
// installed by tools/setup.sh): the examples copied into a scratch folder with
// their compressed files unpacked, reference pictures drawn by tmxrasterizer,
// and the engine's drawing of a map compared with them.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "gx/base/GxAutoreleasePool.h"
#include "gx/maps/GxTMXTiledMap.h"
#include "gx/platform/linux/GxImageDecoder.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/TempFolder.h"
#include "gx/testing/FileBytes.h"

extern char** environ;

namespace gx::test {

inline constexpr char kTiledExamples[] = "/usr/share/doc/tiled/examples";
inline constexpr char kTmxRasterizer[] = "/usr/bin/tmxrasterizer";

inline bool tiledIsInstalled() {
  return std::filesystem::exists(std::string(kTiledExamples) + "/hexagonal-mini.tmx") &&
         std::filesystem::exists(kTmxRasterizer);
}

inline std::string gunzip(const std::string& path) {
  std::string bytes;
  gzFile in = gzopen(path.c_str(), "rb");
  if (!in) return bytes;
  char buffer[1 << 14];
  for (int read; (read = gzread(in, buffer, sizeof buffer)) > 0;) bytes.append(buffer, read);
  gzclose(in);
  return bytes;
}

// A copy of the examples in a scratch folder, where the maps the tests write
// find the examples' pictures too. Debian compresses the larger files.
class TiledExamples {
 public:
  TiledExamples() {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(kTiledExamples, error)) {
      if (!entry.is_regular_file()) continue;
      std::string relative = fs::relative(entry.path(), kTiledExamples).string();
      if (entry.path().extension() == ".gz") {
        m_folder.write(relative.substr(0, relative.size() - 3), gunzip(entry.path().string()));
      } else {
        fs::create_directories(fs::path(m_folder.file(relative)).parent_path());
        fs::copy_file(entry.path(), m_folder.file(relative), error);
      }
    }
  }
  std::string file(const std::string& name) const { return m_folder.file(name); }
  std::string write(const std::string& name, const std::string& text) const {
    return m_folder.write(name, text);
  }

 private:
  TempFolder m_folder;
};

// A picture as premultiplied RGBA rows, top row first.
struct Picture {
  unsigned width = 0;
  unsigned height = 0;
  std::vector<std::uint8_t> rgba;
  GxSize mapSize;  // the content size of the map drawn
};

// tmxrasterizer's picture of the map (empty when it fails); without smoothing,
// turned and mirrored tiles take the nearest pixels.
inline Picture rasterize(const std::string& tmx, const std::vector<std::string>& hiddenLayers = {},
                         bool smoothing = true) {
  const std::string png = tmx + ".reference.png";
  std::vector<std::string> args = {kTmxRasterizer};
  if (!smoothing) args.emplace_back("--no-smoothing");
  for (const std::string& layer : hiddenLayers) {
    args.push_back("--hide-layer");
    args.push_back(layer);
  }
  args.push_back(tmx);
  args.push_back(png);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables = {"QT_QPA_PLATFORM=offscreen"};
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int status = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0)
    waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  Picture picture;
  const std::string bytes = FileBytes(png);
  GxDecodedImage image;
  if (status != 0 ||
      !gxDecodePng(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &image))
    return picture;
  picture.width = image.width;
  picture.height = image.height;
  picture.rgba.assign(image.pixels.get(), image.pixels.get() + image.width * image.height * 4);
  return picture;
}

// The engine's picture of the map, drawn over black on a surface of the given
// size with the map's origin at (x, y) points from the bottom left, one point
// a pixel.
inline Picture drawMap(const std::string& tmx, unsigned width, unsigned height, float x = 0,
                       float y = 0) {
  Picture picture;
  GxTestStage stage(static_cast<int>(width), static_cast<int>(height));
  GxTMXTiledMap* map = stage.isOpen() ? GxTMXTiledMap::create(tmx.c_str()) : nullptr;
  if (map) {
    // Pixel for pixel: the 3D projection's 1.1566 eye distance is not exact.
    stage.director()->setProjection(kGxDirectorProjection2D);
    map->setPosition(x, y);
    GxScene* scene = GxScene::create();
    scene->addChild(map);
    stage.director()->runWithScene(scene);
    stage.frame();
    picture = {width, height, stage.pixels(), map->getContentSize()};
  }
  GxPoolManager::sharedPoolManager()->pop();
  return picture;
}

// The mean difference of the colour channels over every pixel, both pictures
// seen over black; 255 when their sizes differ.
inline double meanDifference(const Picture& reference, const Picture& drawn) {
  if (reference.width != drawn.width || reference.height != drawn.height ||
      reference.rgba.size() != drawn.rgba.size() || reference.rgba.empty())
    return 255;
  double sum = 0;
  for (std::size_t i = 0; i < reference.rgba.size(); i += 4)
    for (std::size_t c = 0; c < 3; ++c)
      sum += std::abs(int{reference.rgba[i + c]} - int{drawn.rgba[i + c]});
  return sum / (reference.rgba.size() / 4 * 3);
}

// How many pixels differ by more than the tolerance in a colour channel
// (rounding of half-transparent layers stays within 2); every pixel when the
// sizes differ.
inline std::size_t differingPixels(const Picture& reference, const Picture& drawn,
                                   int tolerance = 3) {
  if (reference.width != drawn.width || reference.height != drawn.height ||
      reference.rgba.size() != drawn.rgba.size())
    return std::max(reference.rgba.size(), drawn.rgba.size()) / 4;
  std::size_t count = 0;
  for (std::size_t i = 0; i < reference.rgba.size(); i += 4)
    for (std::size_t c = 0; c < 3; ++c)
      if (std::abs(int{reference.rgba[i + c]} - int{drawn.rgba[i + c]}) > tolerance) {
        ++count;
        break;
      }
  return count;
}

}  // namespace gx::test
