// Per-frame cost of particle systems and tile layers on the off-screen GL
// surface: 1,000 live particles updated (and drawn), and a 100 × 100 tile
// layer drawn. Each drawn iteration ends with glFinish so the GL's work counts.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gx/base/GxAutoreleasePool.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/maps/GxTMXTiledMap.h"
#include "gx/particles/GxParticleSystemQuad.h"
#include "gx/platform/linux/GxGLSurface.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxMatrixStack.h"
#include "gx/render/GxTexture2D.h"
#include "gx/testing/ImageFixtures.h"
#include "gx/testing/PackFixture.h"

namespace {

// The static local opens the surface on the first call only, so the benchmarks here share it. A
// failed open aborts the run, since nothing can be drawn or uploaded without a GL.
void openSurface() {
  static const bool open = gx::GxGLSurface::open({256, 256, false, "bench"});
  if (!open) std::abort();
}

// A fountain that keeps 1,000 particles alive: up to 600 a second living 2 s.
gx::GxParticleSystemQuad* fountain() {
  // Must come before the texture is made, because the upload needs a current GL context.
  openSurface();
  gx::GxDictionary* description = gx::GxDictionary::create();
  // Rate times lifespan is 600 × 2 = 1200, above maxParticles, so the cap of 1000 and not the
  // emission rate limits the live count.
  const std::pair<const char*, const char*> keys[] = {
      {"maxParticles", "1000"}, {"duration", "-1"}, {"emissionRate", "600"},
      {"particleLifespan", "2"}, {"speed", "80"}, {"speedVariance", "30"},
      {"angle", "90"}, {"angleVariance", "40"}, {"gravityy", "-60"},
      {"startParticleSize", "8"}, {"finishParticleSize", "2"}, {"rotationEnd", "180"},
      {"startColorRed", "1"}, {"startColorAlpha", "1"}, {"finishColorBlue", "1"},
      {"blendFuncSource", "770"}, {"blendFuncDestination", "1"}};
  for (const auto& [key, value] : keys)
    description->setObject(gx::GxString::create(value), key);
  auto* system = new gx::GxParticleSystemQuad();
  if (!system->initWithDictionary(description)) std::abort();
  const std::vector<unsigned char> white(8 * 8 * 4, 255);
  auto* texture = new gx::GxTexture2D();
  texture->initWithData(white.data(), gx::kGxTexture2DPixelFormat_RGBA8888, 8, 8,
                        gx::GxSize(8, 8));
  system->setTexture(texture);
  texture->release();
  // 150 steps are 2.5 s, longer than the 2 s lifespan, so the first particles are already dying
  // and being replaced when timing starts.
  for (int i = 0; i < 150; ++i) system->update(1.0f / 60);  // fill up
  // One step emits at most about 600 / 60 = 10 particles, so 990 allows for one step's worth
  // missing.
  if (system->getParticleCount() < 990) std::abort();
  // Frees the autoreleased dictionary and strings. The system came from new, so it survives and
  // the caller must release it.
  gx::GxPoolManager::sharedPoolManager()->pop();
  return system;
}

void BM_Particles1000Update(benchmark::State& state) {
  gx::GxParticleSystemQuad* system = fountain();
  // The step is fixed at 1/60 s, whatever the real time, so iterations do comparable work.
  for (auto _ : state) system->update(1.0f / 60);
  system->release();
}
BENCHMARK(BM_Particles1000Update);

void BM_Particles1000UpdateAndDraw(benchmark::State& state) {
  gx::GxParticleSystemQuad* system = fountain();
  for (auto _ : state) {
    system->update(1.0f / 60);
    gx::gxMatrixFreeAll();
    system->draw();
    gx::GxGL::finish();
  }
  system->release();
}
BENCHMARK(BM_Particles1000UpdateAndDraw);

// A 100 × 100 orthogonal map of 16 × 16 tiles from a 4 × 4 tileset, every
// cell in use.
gx::GxTMXTiledMap* bigMap() {
  openSurface();
  // A file name prefix, not a directory: both files land directly in /tmp, where the map finds its
  // image by bare name.
  const std::string folder = "/tmp/orlyx-bench-map-";
  std::vector<unsigned char> pixels(64 * 64 * 4);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 37);
  const std::vector<unsigned char> png = gx::test::pngFile(64, 64, pixels);
  std::FILE* file = std::fopen((folder + "tiles.png").c_str(), "wb");
  std::fwrite(png.data(), 1, png.size(), file);
  std::fclose(file);
  std::string cells;
  for (unsigned i = 0; i < 100 * 100; ++i) {
    // Gids run from 1 to 16 and skip 0, which means an empty cell in TMX. As 100 % 16 is 4, row 1
    // starts with gid 5.
    const unsigned gid = 1 + i % 16;
    // Each cell is a 32-bit little-endian gid. The braced list appends its zero bytes too, giving
    // 40,000 bytes in all.
    cells += {static_cast<char>(gid), 0, 0, 0};
  }
  const std::string tmx =
      "<map orientation=\"orthogonal\" width=\"100\" height=\"100\" tilewidth=\"16\" "
      "tileheight=\"16\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" tileheight=\"16\">"
      "<image source=\"orlyx-bench-map-tiles.png\"/></tileset>"
      "<layer name=\"ground\" width=\"100\" height=\"100\"><data encoding=\"base64\" "
      "compression=\"zlib\">" + gx::test::base64Of(gx::test::zlibOf(cells)) +
      "</data></layer></map>";
  file = std::fopen((folder + "map.tmx").c_str(), "wb");
  std::fwrite(tmx.data(), 1, tmx.size(), file);
  std::fclose(file);
  gx::GxTMXTiledMap* map = gx::GxTMXTiledMap::create((folder + "map.tmx").c_str());
  // A map without its single layer would draw almost nothing and give a falsely low time.
  if (!map || map->getChildrenCount() != 1) std::abort();
  // Retain before the pop, which would otherwise drop the last reference to the autoreleased map.
  map->retain();
  gx::GxPoolManager::sharedPoolManager()->pop();
  return map;
}

void BM_TileLayer100x100Draw(benchmark::State& state) {
  gx::GxTMXTiledMap* map = bigMap();
  for (auto _ : state) {
    gx::gxMatrixFreeAll();
    map->visit();
    gx::GxGL::finish();
  }
  map->release();
}
BENCHMARK(BM_TileLayer100x100Draw);

}  // namespace
