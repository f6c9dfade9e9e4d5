#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "extensions/tests/ArmatureFixture.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxTexture2D.h"
#include "gx/sprites/GxSpriteFrameCache.h"
#include "gx/testing/GxTestStage.h"

namespace gx::extension::test {

// Armatures drawn on the test program's 64 x 64 off-screen surface (opened
// once for all tests, StageEnvironment.cpp), with a 2-D projection: one point
// per pixel, origin at the bottom left.
class SkinStage : public ArmatureFixture {
 public:
  static constexpr int kSize = 64;
  static std::unique_ptr<GxTestStage>& stage() {
    static std::unique_ptr<GxTestStage> s;
    return s;
  }

 protected:
  using Pixels = std::vector<std::uint8_t>;

  void SetUp() override {
    ASSERT_TRUE(stage() && stage()->isOpen());
    ArmatureFixture::SetUp();
    GxDirector::sharedDirector()->setProjection(kGxDirectorProjection2D);
    GxSpriteFrameCache::purgeSharedSpriteFrameCache();
    GxGL::resetCounts();
  }

  // An opaque texture of one colour, autoreleased.
  static GxTexture2D* solidTexture(unsigned width, unsigned height, _gxColor4B colour) {
    Pixels rgba;
    for (unsigned i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, colour.a});
    auto* texture = new GxTexture2D();
    texture->initWithData(rgba.data(), kGxTexture2DPixelFormat_RGBA8888, width, height,
                          GxSize(static_cast<float>(width), static_cast<float>(height)));
    texture->autorelease();
    return texture;
  }
  // Registers frames (name, "{{x,y},{w,h}}") of the texture in the frame cache.
  static void addFrames(GxTexture2D* texture,
                        const std::vector<std::pair<std::string, std::string>>& frames) {
    GxDictionary* sheet = GxDictionary::create();
    GxDictionary* entries = GxDictionary::create();
    for (const auto& [name, rect] : frames) {
      GxDictionary* frame = GxDictionary::create();
      frame->setObject(GxString::create(rect.c_str()), "frame");
      frame->setObject(GxString::create("{0,0}"), "offset");
      std::string size = rect.substr(rect.find("},{") + 2);
      frame->setObject(GxString::create(size.substr(0, size.size() - 1).c_str()), "sourceSize");
      entries->setObject(frame, name);
    }
    GxDictionary* metadata = GxDictionary::create();
    metadata->setObject(GxString::create("2"), "format");
    sheet->setObject(entries, "frames");
    sheet->setObject(metadata, "metadata");
    GxSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(sheet, texture);
  }

  // Clears to transparent black, visits the node and reads the surface back.
  static Pixels render(GxNode* node) {
    GxGL::clearColor(0, 0, 0, 0);
    GxGL::clear(0x4000);
    GxGL::resetCounts();
    node->visit();
    return GxGLSurface::shared()->readPixels();
  }
  // The RGBA of the pixel at (x, y), origin at the bottom left.
  static std::vector<int> pixel(const Pixels& pixels, int x, int y) {
    const std::uint8_t* p = &pixels[((kSize - 1 - y) * kSize + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

}  // namespace gx::extension::test
