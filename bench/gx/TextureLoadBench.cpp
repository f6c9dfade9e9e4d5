// Loading one 1024 × 1024 picture through the texture cache, stored three
// ways: PNG (decoded by libpng, premultiplied), uncompressed PVR RGBA8888 and
// the packed raw ".ppm" (zlib). Each iteration reads, decodes and uploads,
// and ends, as a frame does, with the release of its autoreleased objects.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gx/base/GxAutoreleasePool.h"
#include "gx/platform/GxPackedRawImage.h"
#include "gx/platform/linux/GxGLSurface.h"
#include "gx/render/GxTexture2D.h"
#include "gx/render/GxTextureCache.h"
#include "gx/testing/ImageFixtures.h"

namespace {

constexpr unsigned kSide = 1024;

// A picture with smooth areas, edges and noise, half transparent in places.
std::vector<unsigned char> picture() {
  std::vector<unsigned char> rgba(kSide * kSide * 4);
  unsigned seed = 7;
  for (unsigned y = 0; y < kSide; ++y) {
    for (unsigned x = 0; x < kSide; ++x) {
      seed = seed * 1103515245 + 12345;
      unsigned char* p = &rgba[(y * kSide + x) * 4];
      p[0] = static_cast<unsigned char>(x / 4);
      p[1] = static_cast<unsigned char>(y / 4 + (seed >> 28));
      p[2] = static_cast<unsigned char>(((x / 64 + y / 64) % 2) * 200);
      p[3] = (x * x + y * y) % 65536 < 30000 ? 255 : 128;
    }
  }
  return rgba;
}

struct Files {
  std::string png, pvr, ppm;
};

void write(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

const Files& files() {
  static const Files made = [] {
    if (!gx::GxGLSurface::open({16, 16, false, "bench"})) std::abort();
    const std::vector<unsigned char> rgba = picture();
    const std::string folder = "/tmp/orlyx-bench-textures-";
    Files f{folder + "picture.pn_", folder + "picture.pvr", folder + "picture.ppm"};
    write(f.png, gx::test::pngFile(kSide, kSide, rgba));
    write(f.pvr, gx::test::pvrFile(0x12, kSide, kSide, rgba, 0xFF));
    std::vector<unsigned char> ppm;
    gx::gxEncodePackedRawImage(rgba.data(), kSide, kSide, &ppm);
    write(f.ppm, ppm);
    return f;
  }();
  return made;
}

void load(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    gx::GxTexture2D* texture = gx::GxTextureCache::sharedTextureCache()->addImage(path.c_str());
    if (!texture) std::abort();
    benchmark::DoNotOptimize(texture->getName());
    gx::GxTextureCache::purgeSharedTextureCache();
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
}

void BM_LoadPng(benchmark::State& state) { load(state, files().png); }
void BM_LoadPvrRGBA8888(benchmark::State& state) { load(state, files().pvr); }
void BM_LoadPackedRaw(benchmark::State& state) { load(state, files().ppm); }

BENCHMARK(BM_LoadPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPvrRGBA8888)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPackedRaw)->Unit(benchmark::kMillisecond);

}  // namespace
