#pragma once

#include <gtest/gtest.h>

#include "gx/GxGL.h"
#include "gx/GxGLStateCache.h"
#include "gx/GxShaderCache.h"
#include "gx/platform/linux/GxGLSurface.h"

namespace gx::test {

// Tests that need a real GL context: an off-screen surface of 64 × 64 pixels
// for the whole suite, a fresh state cache and zeroed GL counters per test.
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
  void TearDown() override { GxShaderCache::purgeSharedShaderCache(); }
};

}  // namespace gx::test
