#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "gx/render/GxGL.h"
#include "gx/render/GxQuad.h"
#include "gx/render/GxTexture2D.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxNode.h"
#include "gx/testing/GxTestStage.h"

namespace gx::test {

// Tests that draw sprites: the engine on a 64 × 64 off-screen surface with a
// 2-D projection (one point per pixel, origin at the bottom left), made anew
// for each test so that every cache starts empty.
class SpriteStage : public testing::Test {
 protected:
  static constexpr int kSize = 64;
  using Pixels = std::vector<std::uint8_t>;

  void SetUp() override {
    m_pStage = std::make_unique<GxTestStage>(kSize, kSize);
    ASSERT_TRUE(m_pStage->isOpen());
    GxDirector::sharedDirector()->setProjection(kGxDirectorProjection2D);
    GxGL::resetCounts();
  }
  void TearDown() override { m_pStage.reset(); }

  // A texture of the RGBA pixels (rows top first), autoreleased.
  static GxTexture2D* textureOf(unsigned width, unsigned height, const Pixels& rgba) {
    auto* texture = new GxTexture2D();
    texture->initWithData(rgba.data(), kGxTexture2DPixelFormat_RGBA8888, width, height,
                          GxSize(static_cast<float>(width), static_cast<float>(height)));
    texture->autorelease();
    return texture;
  }
  static GxTexture2D* solidTexture(unsigned width, unsigned height, _gxColor4B colour) {
    Pixels rgba;
    for (unsigned i = 0; i < width * height; ++i) {
      rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, colour.a});
    }
    return textureOf(width, height, rgba);
  }

  // Clears to transparent black, visits the node and reads the surface back.
  static Pixels render(GxNode* node) {
    GxGL::clearColor(0, 0, 0, 0);
    GxGL::clear(0x4000 | 0x0100);  // colour and depth
    node->visit();
    return GxGLSurface::shared()->readPixels();
  }
  // The RGBA of the pixel at (x, y) in GL coordinates (origin at the bottom
  // left).
  static std::vector<int> pixel(const Pixels& pixels, int x, int y) {
    const std::uint8_t* p = &pixels[((kSize - 1 - y) * kSize + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  static std::vector<int> rgba(const _gxColor4B& c) { return {c.r, c.g, c.b, c.a}; }

 private:
  std::unique_ptr<GxTestStage> m_pStage;
};

}  // namespace gx::test
