#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gx/base/GxAutoreleasePool.h"
#include "gx/platform/linux/GxGLSurface.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxGLStateCache.h"
#include "gx/render/GxShaderCache.h"
#include "gx/render/GxTextureCache.h"
#include "gx/testing/GxTestStage.h"

namespace gx::test {

// Tests that need a real GL context: an off-screen surface of 64 × 64 pixels
// for the whole suite, a fresh state cache and zeroed GL counters per test.
// A director that a test made (for its content scale, say) ends with it.
class GLFixture : public testing::Test {
 protected:
  static constexpr int kSurfaceSize = 64;
  static void SetUpTestSuite() {
    ASSERT_TRUE(GxGLSurface::open({kSurfaceSize, kSurfaceSize, false, "test"}));
  }
  static void TearDownTestSuite() { GxGLSurface::close(); }
  void SetUp() override {
    gxGLInvalidateStateCache();
    GxGL::resetCounts();
  }
  void TearDown() override {
    // What the test autoreleased goes now: no frame of a director drains it,
    // and a texture atlas left alive keeps its observer in the notification centre.
    GxPoolManager::sharedPoolManager()->pop();
    GxTestStage::endDirector();
    GxTextureCache::purgeSharedTextureCache();
    GxShaderCache::purgeSharedShaderCache();
  }

  // The RGBA bytes of the surface pixel (x, y), counted from the top left.
  static std::vector<int> pixelAt(int x, int y) {
    const std::vector<std::uint8_t> pixels = GxGLSurface::shared()->readPixels();
    const std::uint8_t* p = &pixels[(y * kSurfaceSize + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

}  // namespace gx::test
